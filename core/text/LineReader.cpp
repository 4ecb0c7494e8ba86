#include "core/text/LineReader.h"

#include <algorithm>
#include <cstring>

namespace pelvarin {

namespace {

// Large enough that a read call is rare, small enough that it costs nothing to hold.
constexpr qsizetype BlockSize = 256 * 1024;

std::unique_ptr<QBuffer> bufferOf(const QString& text)
{
    auto buffer = std::make_unique<QBuffer>();
    QByteArray bytes;
    encodeText(text, TextEncoding::Utf8, bytes); // escapes become their bytes, and decode as escapes again
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

// The first line end at or after from, or end: two searches the library does many bytes at a time, the
// second only up to where the first found its byte.
const char* findLineEnd(const char* from, const char* end)
{
    const auto* cr = static_cast<const char*>(std::memchr(from, '\r', std::size_t(end - from)));
    const char* stop = cr ? cr : end;
    const auto* lf = static_cast<const char*>(std::memchr(from, '\n', std::size_t(stop - from)));
    return lf ? lf : stop;
}

} // namespace

void LineFields::clear()
{
    m_kept.clear(); // each keeps its capacity: no allocation per line
    m_text.resize(0);
    m_bytes.clear();
}

void LineFields::keepOwnCopies()
{
    for (Kept& k : m_kept) {
        if (k.data) {
            k.at = qsizetype(m_bytes.size());
            m_bytes.append(k.data, std::size_t(k.size));
            k.data = nullptr;
        }
    }
}

LineReader::LineReader(QIODevice& device, TextEncoding encoding, Progress progress)
    : m_device(device)
    , m_encoding(encoding)
    , m_progress(std::move(progress))
{}

LineReader::LineReader(const QString& text)
    : m_ownBuffer(bufferOf(text))
    , m_device(*m_ownBuffer)
    , m_encoding(TextEncoding::Utf8)
{}

LineReader::~LineReader() = default;

bool LineReader::fill()
{
    if (m_pos < m_end)
        return true;
    if (m_deviceEnded)
        return false;
    if (m_reading)
        m_reading->keepOwnCopies();
    m_consumed += m_end;
    m_pos = m_end = 0;
    m_lineEnd = -1;
    if (m_block.size() < BlockSize)
        m_block.resize(BlockSize);
    const qint64 got = m_device.read(m_block.data(), BlockSize);
    if (m_progress)
        m_progress();
    if (got <= 0) {
        m_deviceEnded = true;
        if (got < 0)
            m_error = m_device.errorString();
        return false;
    }
    m_end = qsizetype(got);
    return true;
}

bool LineReader::atEnd()
{
    return !fill();
}

// Keeps a field that is the length bytes at from, or that was gathered in m_field when it began in an
// earlier block.
void LineReader::keepField(LineFields& fields, bool tooLong, const char* from, qsizetype length)
{
    const bool gathered = !m_field.empty();
    const QByteArrayView piece =
        gathered ? QByteArrayView(m_field.data(), qsizetype(m_field.size())) : QByteArrayView(from, length);
    if (tooLong) {
        fields.m_kept.push_back({nullptr, 0, 0, true});
    } else if (m_keepAs == Keep::Bytes) {
        // Left where it lies until the block is read over (fill); gathered bytes are copied now.
        if (gathered || piece.isEmpty()) {
            fields.m_kept.push_back({nullptr, qsizetype(fields.m_bytes.size()), piece.size(), false});
            fields.m_bytes.append(piece.data(), std::size_t(piece.size()));
        } else {
            fields.m_kept.push_back({piece.data(), 0, piece.size(), false});
        }
    } else {
        const qsizetype at = fields.m_text.size();
        // Names and numbers are mostly ASCII, which is itself in both encodings.
        if (isAscii(piece))
            fields.m_text += QLatin1StringView(piece.data(), piece.size());
        else
            fields.m_text += decodeText(piece, m_encoding);
        fields.m_kept.push_back({nullptr, at, fields.m_text.size() - at, false});
    }
}

bool LineReader::readLine(LineFields* fields, Cut cut, qsizetype keep, Keep as)
{
    if (!fill())
        return false;
    m_keepAs = as;
    if (fields)
        fields->clear();
    m_reading = fields;
    const bool atCommas = cut == Cut::Fields;
    const bool bounded = cut != Cut::WholeLine;
    qsizetype kept = 0;
    bool keeping = fields && (!atCommas || keep > 0);
    bool tooLong = false;
    m_field.clear(); // keeps its capacity: no allocation per field

    for (;;) {
        if (!fill()) {
            // The file ends without a line end: still a line.
            if (keeping)
                keepField(*fields, tooLong, nullptr, 0);
            break;
        }
        const char* from = m_block.constData() + m_pos;
        const char* end = m_block.constData() + m_end;
        if (m_lineEnd < m_pos)
            m_lineEnd = findLineEnd(from, end) - m_block.constData();
        const char* lineEnd = m_block.constData() + m_lineEnd;
        if (m_keepAs == Keep::Bytes && keeping && atCommas && !tooLong && m_field.empty() && lineEnd != end) {
            // The usual case of a line read as bytes (the factor lines), made short: the line ends within
            // the block, so every field before its last comma is cut and left where it lies, with none of
            // the steps for a field or a line that goes on past the block. The rest goes on below.
            for (; kept < keep; ++kept) {
                const auto* comma = static_cast<const char*>(std::memchr(from, ',', std::size_t(lineEnd - from)));
                if (!comma)
                    break;
                const qsizetype length = comma - from;
                fields->m_kept.push_back(length > MaxFieldBytes ? LineFields::Kept{nullptr, 0, 0, true}
                                                                : LineFields::Kept{from, 0, length, false});
                from = comma + 1;
            }
            m_pos = from - m_block.constData();
            keeping = kept < keep;
        }
        const char* stop = lineEnd;
        if (keeping && atCommas) {
            const auto* comma = static_cast<const char*>(std::memchr(from, ',', std::size_t(lineEnd - from)));
            if (comma)
                stop = comma;
        }
        const qsizetype length = stop - from;
        m_pos += length;
        if (keeping && !tooLong) {
            if (bounded && qsizetype(m_field.size()) + length > MaxFieldBytes) {
                tooLong = true;
                m_field.clear();
                if (cut == Cut::BoundedLine) {
                    // A line too long to keep is of no use, and nothing after it is read.
                    keepField(*fields, true, nullptr, 0);
                    break;
                }
            } else if (stop == end || !m_field.empty()) {
                m_field.append(from, std::size_t(length));
            }
        }
        if (stop == end)
            continue; // the line goes on in the next block
        const char c = *stop;
        ++m_pos;
        if (c == ',') {
            keepField(*fields, tooLong, from, length);
            m_field.clear();
            tooLong = false;
            keeping = ++kept < keep;
            continue;
        }
        if (keeping)
            keepField(*fields, tooLong, from, length);
        // CR LF is one line end, even when a block ends between the two.
        if (c == '\r' && fill() && m_block[m_pos] == '\n')
            ++m_pos;
        break;
    }
    m_reading = nullptr;
    ++m_lineNumber;
    return true;
}

bool LineReader::skipLine()
{
    return readLine(nullptr, Cut::Fields, 0);
}

const LineFields* LineReader::nextFields(std::size_t keep)
{
    return readLine(&m_fields, Cut::Fields, qsizetype(keep)) ? &m_fields : nullptr;
}

const LineFields* LineReader::nextFieldBytes(std::size_t keep)
{
    return readLine(&m_fields, Cut::Fields, qsizetype(keep), Keep::Bytes) ? &m_fields : nullptr;
}

const LineFields* LineReader::nextLine()
{
    return readLine(&m_fields, Cut::BoundedLine, 1) ? &m_fields : nullptr;
}

std::optional<QStringView> LineReader::next()
{
    if (!readLine(&m_fields, Cut::WholeLine, 1))
        return std::nullopt;
    return m_fields.at(0);
}

} // namespace pelvarin
