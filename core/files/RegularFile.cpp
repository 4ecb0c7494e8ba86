/*
 * Rules out missing and non-regular paths by name before handing over to the platform's open.
 */
#include "core/files/RegularFile.h"

#include "core/Texts.h"

#include <QFileInfo>

namespace pelvarin {

RegularFileOpen openRegularFileForReading(QFile& file, const QString& path)
{
    const QFileInfo info(path);
    // Tested first, since isFile() is false for a missing path too.
    if (!info.exists())
        return {RegularFileOpen::Missing, {}, {}};
    if (!info.isFile())
        return {RegularFileOpen::NotRegular, texts::reasonNotRegularFile(), {}};
    return openFoundRegularFile(file, path);
}

} // namespace pelvarin
