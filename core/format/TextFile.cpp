/*
 * Opens text from a path or a ready device, settles its encoding before any line is decoded, and
 * leaves a LineReader at the first line. Both open() overloads end in decide(), which reads the
 * device through in blocks, then has restartAt() seek back and build the reader. m_device is a
 * plain pointer to m_file, m_ownDevice or the caller's device, so a caller's device must outlive
 * the reading.
 */
#include "core/format/TextFile.h"

#include "core/files/RegularFile.h"
#include "core/files/SystemReason.h"

#include <QBuffer>

#include <algorithm>
#include <cstring>

namespace pelvarin {

namespace {

constexpr qint64 BlockSize = 256 * 1024;

} // namespace

TextFile::TextFile(CountedPartScan::CountRule countRule)
    : m_countRule(countRule)
{}

TextFile::~TextFile() = default;

TextFile::Outcome TextFile::open(const QString& path, const Progress& progress, Hash hash)
{
    const RegularFileOpen opened = openRegularFileForReading(m_file, path);
    switch (opened.status) {
    case RegularFileOpen::Opened:
        break;
    case RegularFileOpen::Missing:
        return {Missing, {}};
    case RegularFileOpen::NotRegular:
    case RegularFileOpen::Failed:
        return {Unreadable, opened.reason};
    }
    // Only a path gives a modification time; the device overload leaves this field as it was.
    m_fingerprint.modified = opened.modified;
    m_progress = progress;
    return decide(m_file, hash);
}

TextFile::Outcome TextFile::open(QIODevice& device, const Progress& progress, Hash hash)
{
    m_progress = progress;
    if (!device.isSequential())
        return decide(device, hash);
    QByteArray bytes;
    for (;;) {
        // Each turn adds room for a full block, reads at the old end and cuts back to what
        // arrived: after a first read of 1000 bytes the next one starts at 1000.
        const qsizetype at = bytes.size();
        bytes.resize(at + qsizetype(BlockSize));
        const qint64 got = device.read(bytes.data() + at, BlockSize);
        if (got < 0)
            return {Unreadable, systemReasonOfQt(device.errorString())};
        bytes.resize(at + qsizetype(got));
        if (got == 0)
            break;
    }
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    // Kept as a member because m_device and the line reader still use the buffer after open()
    // returns.
    m_ownDevice = std::move(buffer);
    return decide(*m_ownDevice, hash);
}

// The first pass: every byte goes through the hash, and the bytes of the counted part (CountedPartScan)
// through the tally, one block at a time; then back to the start. A first line longer than any count can be ends the
// pass early: the file is bad whatever its encoding, and a huge file of anything but text (a wrong pick in the import's
// dialog) is refused at once.
TextFile::Outcome TextFile::decide(QIODevice& device, Hash hash)
{
    m_device = &device;
    const qint64 start = device.pos();
    EncodingTally tally;
    CountedPartScan counted(m_countRule);
    ContentHash hasher;
    QByteArray block(qsizetype(BlockSize), Qt::Uninitialized);
    qint64 total = 0;
    bool lineEndSeen = false;
    bool nonAscii = false;
    for (;;) {
        const qint64 got = device.read(block.data(), BlockSize);
        if (m_progress)
            m_progress();
        if (got < 0)
            return {Unreadable, systemReasonOfQt(device.errorString())};
        if (got == 0)
            break;
        const QByteArrayView view(block.constData(), qsizetype(got));
        // add() tells how many leading bytes of the block belong to the counted part. Only those
        // reach the tally; the hash, the size and the non-ASCII test take the whole block.
        if (!counted.ended())
            tally.add(view.first(counted.add(view)));
        nonAscii = nonAscii || std::any_of(view.begin(), view.end(), [](char c) { return uchar(c) >= 0x80; });
        if (hash == Hash::Yes)
            hasher.add(view);
        total += got;
        if (!lineEndSeen)
            lineEndSeen =
                std::find_if(view.begin(), view.end(), [](char c) { return c == '\r' || c == '\n'; }) != view.end();
        // After this early end the size and hash cover only the bytes read so far.
        if (!lineEndSeen && total > MaxFieldBytes + 3)
            break;
    }
    m_encoding = tally.encoding();
    // The converter is required only if a byte of 0x80 or above was read, so a pure ASCII file
    // opens without it.
    if (m_encoding == TextEncoding::Cp932 && nonAscii && !codePage932Available())
        return {Unreadable, codePage932ErrorText()};
    m_fingerprint.size = total;
    if (hash == Hash::Yes)
        m_fingerprint.hash = hasher.result();
    // Relative to where the device stood: from position 100 with a three-byte mark, the lines
    // start at 103.
    if (!restartAt(start + byteOrderMark(m_encoding).size()))
        return {Unreadable, systemReasonOfQt(device.errorString())};
    return {Opened, {}};
}

void TextFile::setProgress(const Progress& progress)
{
    m_progress = progress;
    if (m_lines)
        m_lines->setProgress(progress);
}

bool TextFile::restartAt(qint64 offset)
{
    // Dropped before the seek, so after a failure there is no reader and lines() must not be
    // called.
    m_lines.reset();
    if (!m_device || !m_device->seek(offset))
        return false;
    m_lines = std::make_unique<LineReader>(*m_device, m_encoding, m_progress);
    m_lines->setStartPosition(offset);
    return true;
}

} // namespace pelvarin
