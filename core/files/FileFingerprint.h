#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QtGlobal>

#include <cstddef>

namespace pelvarin {

// What a file was when this program last read or wrote it: enough to tell later, before the file is
// written again, whether another program has changed it meanwhile. The size and times are a quick test;
// the hash of the bytes decides.
struct FileFingerprint
{
    bool known = false; // false: nothing was read from or written to the file yet
    qint64 size = -1;
    QDateTime modified; // as the reader saw it
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    quint64 device = 0;
    quint64 inode = 0;
    QByteArray hash; // of the whole contents (ContentHash)
};

// The hash that fingerprints a file's bytes, fed piece by piece as they are read or written: the same bytes
// give the same result however they were cut into pieces. It only ever compares bytes this process read or
// wrote with the bytes on disk now, so it need not be a digest that other programs know: it is Qt's keyed
// hash (qHashBits, keyed afresh in every process unless QT_HASH_SEED fixes the key, so no file can be made
// to collide with another on purpose) over stretches of 64 KiB, each stretch's hash keying the next. It
// runs at several GB/s; a digest such as MD5 took longer than reading and parsing the largest table.
class ContentHash
{
public:
    void add(QByteArrayView piece);
    QByteArray result() const;

private:
    static constexpr qsizetype Stretch = 64 * 1024;
    static std::size_t next(std::size_t key, QByteArrayView stretch);

    std::size_t m_key = 0x9E3779B97F4A7C15u; // any constant but 0, which qHashBits takes for "no key"
    QByteArray m_pending;                    // the start of the next stretch, shorter than Stretch
};

} // namespace pelvarin
