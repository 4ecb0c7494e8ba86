#include "core/files/Paths.h"

#include <QFile>

namespace pelvarin::paths {

OutsideName nameFromBytes(const QByteArray& bytes)
{
    // QFile names files by these bytes: a text that encodes back to them names the same file.
    const QString text = QFile::decodeName(bytes);
    return {text, QFile::encodeName(text) == bytes};
}

} // namespace pelvarin::paths
