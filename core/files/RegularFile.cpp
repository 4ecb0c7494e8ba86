#include "core/files/RegularFile.h"

#include "core/Texts.h"
#include "core/files/FileSystem.h"
#include "core/files/FileWrite.h"
#include "core/files/SystemReason.h"

namespace pelvarin {

RegularFileOpen openRegularFileForReading(QFile& file, const QString& path)
{
    // The system's own look at the path, so that its reason is the one shown: only "no such file" is a
    // missing file (a folder that may not be entered, a loop of links or a name too long is not).
    fs::FileStatus status;
    if (const std::error_code error = fs::statusOf(nativePath(path), status))
        return {RegularFileOpen::Failed, systemReason(error), {}};
    if (!status.exists)
        return {RegularFileOpen::Missing, {}, {}};
    if (!status.regular)
        return {RegularFileOpen::NotRegular, texts::reasonNotRegularFile(), {}};
    return openFoundRegularFile(file, path);
}

} // namespace pelvarin
