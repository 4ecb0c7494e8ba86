#include "core/files/RegularFile.h"

#include "core/Texts.h"
#include "core/files/SystemReason.h"

#include <QDateTime>

namespace pelvarin {

RegularFileOpen openFoundRegularFile(QFile& file, const QString& path)
{
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return {RegularFileOpen::Failed, systemReasonOfQt(file.errorString()), {}};
    // Names such as CON or NUL open a device whatever the folder holds.
    if (file.isSequential()) {
        file.close();
        return {RegularFileOpen::NotRegular, texts::reasonNotRegularFile(), {}};
    }
    const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
    return {RegularFileOpen::Opened, {}, modified};
}

} // namespace pelvarin
