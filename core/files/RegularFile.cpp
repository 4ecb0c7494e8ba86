#include "core/files/RegularFile.h"

#include <QFileInfo>

namespace pelvarin {

RegularFileOpen openRegularFileForReading(QFile& file, const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {RegularFileOpen::Missing, {}, {}};
    if (!info.isFile())
        return {RegularFileOpen::NotRegular, QString::fromUtf8(NotRegularFileReason), {}};
    return openFoundRegularFile(file, path);
}

} // namespace pelvarin
