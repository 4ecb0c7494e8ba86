#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace pelvarin {

// What a file was when this program last read or wrote it: enough to tell later, before the file is
// written again, whether another program has changed it meanwhile. The size and times are a quick test;
// the hash of the bytes decides.
struct FileFingerprint
{
    bool known = false; // false: nothing was read from or written to the file yet
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    quint64 device = 0;
    quint64 inode = 0;
    QByteArray hash; // of the whole contents, see ContentHash (FileWrite.h)
};

} // namespace pelvarin
