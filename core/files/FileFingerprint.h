#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCryptographicHash>
#include <QDateTime>
#include <QtGlobal>

namespace pelvarin {

// What a file was when this program last read or wrote it: enough to tell later, before the file is
// written again, whether another program has changed it meanwhile. The size and times are a quick test;
// the hash of the bytes decides.
struct FileFingerprint
{
    static constexpr QCryptographicHash::Algorithm Algorithm = QCryptographicHash::Md5;

    bool known = false; // false: nothing was read from or written to the file yet
    qint64 size = -1;
    QDateTime modified; // as the reader saw it
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    quint64 device = 0;
    quint64 inode = 0;
    QByteArray hash; // of the whole contents, with Algorithm (see ContentHash, FileWrite.h)

    static QByteArray hashOf(QByteArrayView bytes) { return QCryptographicHash::hash(bytes, Algorithm); }
};

} // namespace pelvarin
