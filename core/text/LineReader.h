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
#include <vector>

namespace pelvarin {

// The longest field a reader keeps, in bytes. No valid name (14 characters at most) or number needs
// anywhere near as many; a longer field is read past and makes its line fail the check it meets.
inline constexpr qsizetype MaxFieldBytes = 64 * 1024;

// The fields a reader kept of one line: the first few, decoded. The rest of the line was read past.
class LineFields
{
public:
    // Field i (0-based); a field the line lacks reads as empty text.
    QStringView at(std::size_t i) const
    {
        return i < m_count ? QStringView(m_text).sliced(m_start[i], m_start[i + 1] - m_start[i]) : QStringView();
    }
    // True when field i was longer than MaxFieldBytes: it was not kept, and is no name and no number.
    bool tooLong(std::size_t i) const { return i < m_count && m_tooLong[i]; }
    std::size_t size() const { return m_count; }

private:
    friend class LineReader;
    void clear();

    QString m_text; // the kept fields one after another
    std::vector<qsizetype> m_start{0};
    std::vector<bool> m_tooLong;
    std::size_t m_count = 0;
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
    bool readLine(LineFields* fields, Cut cut, qsizetype keep);
    void keepField(LineFields& fields, bool tooLong, QByteArrayView piece);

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
    QByteArray m_field; // the raw bytes of the field being read
    LineFields m_fields;
};

} // namespace pelvarin
