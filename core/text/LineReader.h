#pragma once

#include "core/Notify.h"
#include "core/text/TextCodec.h"

#include <QBuffer>
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pelvarin {

// The longest field a reader keeps, in bytes. No valid name (14 characters at most) or number needs
// anywhere near as many; a longer field is read past and makes its line fail the check it meets.
inline constexpr qsizetype MaxFieldBytes = 64 * 1024;

// The fields a reader kept of one line: the first few, decoded, or as the file holds them. The rest of the
// line was read past.
class LineFields
{
public:
    // Field i (0-based) of a line read as text; a field the line lacks reads as empty text.
    QStringView at(std::size_t i) const
    {
        return i < m_kept.size() ? QStringView(m_text).sliced(m_kept[i].at, m_kept[i].size) : QStringView();
    }
    // Field i (0-based) of a line read as bytes (nextFieldBytes), undecoded; a field the line lacks is empty.
    QByteArrayView bytesAt(std::size_t i) const
    {
        if (i >= m_kept.size())
            return {};
        const Kept& k = m_kept[i];
        return QByteArrayView(k.data ? k.data : m_bytes.data() + k.at, k.size);
    }
    // True when field i was longer than MaxFieldBytes: it was not kept, and is no name and no number.
    bool tooLong(std::size_t i) const { return i < m_kept.size() && m_kept[i].tooLong; }
    std::size_t size() const { return m_kept.size(); }

private:
    friend class LineReader;
    void clear();
    // Copies the fields that still lie in the reader's block into m_bytes, before the block is read over.
    void keepOwnCopies();

    // A field of a line read as text lies in m_text; one read as bytes lies in the reader's block (data),
    // where it is left until the block is read over, or else in m_bytes.
    struct Kept
    {
        const char* data;
        qsizetype at;
        qsizetype size;
        bool tooLong;
    };
    std::vector<Kept> m_kept;
    QString m_text;
    std::string m_bytes;
};

// Reads the lines of a file in the data file's layout from a device, one at a time, holding no more than
// a block of the file and the fields it keeps of the current line. A line ends at CR LF, a lone CR or a
// lone LF; a final line without a line end is still a line. Lines and fields are cut on the bytes, before
// decoding (line ends and commas are ASCII in both encodings), and only the kept fields are decoded.
class LineReader
{
public:
    // Reads device from its current position, decoding as encoding says. The device must stay open while
    // the reader reads.
    LineReader(QIODevice& device, TextEncoding encoding, Progress progress = {});
    // Reads text that is already decoded (a group's own text read back, say).
    explicit LineReader(const QString& text);
    ~LineReader();

    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Reads past the next line without keeping any of it; false at the end of the file.
    bool skipLine();
    // The next line's first keep fields; nullptr at the end of the file. Valid until the next read.
    const LineFields* nextFields(std::size_t keep);
    // The same, each field kept as the file holds it (LineFields::bytesAt): for fields whose rule admits
    // ASCII alone, such as numbers, where decoding a factor line would only be undone.
    const LineFields* nextFieldBytes(std::size_t keep);
    // The next line as one field, commas and all (a count line). A line longer than MaxFieldBytes comes
    // back tooLong, and the rest of it stays unread: such a line ends the reading.
    const LineFields* nextLine();
    // The next line whole, however long, as the file holds it (for showing a line as it is); nothing at
    // the end of the file. Valid until the next read.
    std::optional<QStringView> next();

    // 1-based number of the line read last (0 before the first).
    int lineNumber() const { return m_lineNumber; }
    bool atEnd();
    // Byte offset in the device where the next line begins.
    qint64 position() const { return m_consumed + m_pos; }
    void setProgress(Progress progress) { m_progress = std::move(progress); }
    // Where in the device the reader starts, for position() (0 unless told); before the first read.
    void setStartPosition(qint64 offset) { m_consumed = offset; }
    // A read of the device failed part-way; the reader then ends as at the end of the file.
    bool failed() const { return !m_error.isEmpty(); }
    QString errorString() const { return m_error; }

private:
    bool fill();
    enum class Cut {
        Fields,      // the first keep fields, each at most MaxFieldBytes
        BoundedLine, // the line as one field of at most MaxFieldBytes
        WholeLine    // the line as one field, however long
    };
    enum class Keep { Text, Bytes };
    bool readLine(LineFields* fields, Cut cut, qsizetype keep, Keep as = Keep::Text);
    void keepField(LineFields& fields, bool tooLong, const char* from, qsizetype length);

    std::unique_ptr<QBuffer> m_ownBuffer; // the encoded text of the text constructor
    QIODevice& m_device;
    TextEncoding m_encoding;
    Progress m_progress;
    QByteArray m_block;
    qsizetype m_pos = 0;
    qsizetype m_end = 0;
    qsizetype m_lineEnd = -1; // in the block: where the current line ends (its CR or LF, or m_end)
    qint64 m_consumed = 0;    // bytes of the device before the block
    bool m_deviceEnded = false;
    QString m_error;
    int m_lineNumber = 0;
    std::string m_field; // the raw bytes of the field being read, when it goes on past a block
    Keep m_keepAs = Keep::Text;
    LineFields* m_reading = nullptr; // the fields of the line being read, whose bytes may lie in m_block
    LineFields m_fields;
};

} // namespace pelvarin
