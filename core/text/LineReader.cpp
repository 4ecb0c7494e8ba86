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
    m_text.resize(0); // keeps its capacity: no allocation per line
    m_start.assign(1, 0);
    m_tooLong.clear();
    m_count = 0;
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

void LineReader::keepField(LineFields& fields, bool tooLong, QByteArrayView piece)
{
    if (!tooLong) {
        // Names and numbers are mostly ASCII, which is itself in both encodings.
        if (isAscii(piece))
            fields.m_text += QLatin1StringView(piece.data(), piece.size());
        else
            fields.m_text += decodeText(piece, m_encoding);
    }
    fields.m_start.push_back(fields.m_text.size());
    fields.m_tooLong.push_back(tooLong);
    ++fields.m_count;
}

bool LineReader::readLine(LineFields* fields, Cut cut, qsizetype keep)
{
    if (!fill())
        return false;
    if (fields)
        fields->clear();
    const bool atCommas = cut == Cut::Fields;
    const bool bounded = cut != Cut::WholeLine;
    qsizetype kept = 0;
    bool keeping = fields && (!atCommas || keep > 0);
    bool tooLong = false;
    m_field.resize(0); // keeps its capacity: no allocation per field

    for (;;) {
        if (!fill()) {
            // The file ends without a line end: still a line.
            if (keeping)
                keepField(*fields, tooLong, m_field);
            break;
        }
        const char* from = m_block.constData() + m_pos;
        const char* end = m_block.constData() + m_end;
        if (m_lineEnd < m_pos)
            m_lineEnd = findLineEnd(from, end) - m_block.constData();
        const char* lineEnd = m_block.constData() + m_lineEnd;
        const char* stop = lineEnd;
        if (keeping && atCommas) {
            const auto* comma = static_cast<const char*>(std::memchr(from, ',', std::size_t(lineEnd - from)));
            if (comma)
                stop = comma;
        }
        const qsizetype length = stop - from;
        m_pos += length;
        if (keeping && !tooLong) {
            if (bounded && m_field.size() + length > MaxFieldBytes) {
                tooLong = true;
                m_field.resize(0);
                if (cut == Cut::BoundedLine) {
                    // A line too long to keep is of no use, and nothing after it is read.
                    keepField(*fields, true, {});
                    break;
                }
            } else if (stop == end || !m_field.isEmpty()) {
                m_field.append(from, length);
            }
        }
        if (stop == end)
            continue; // the line goes on in the next block
        const char c = *stop;
        ++m_pos;
        if (c == ',') {
            // A field that lies within the block is decoded where it lies.
            keepField(*fields, tooLong, m_field.isEmpty() ? QByteArrayView(from, length) : QByteArrayView(m_field));
            m_field.resize(0);
            tooLong = false;
            keeping = ++kept < keep;
            continue;
        }
        if (keeping)
            keepField(*fields, tooLong, m_field.isEmpty() ? QByteArrayView(from, length) : QByteArrayView(m_field));
        // CR LF is one line end, even when a block ends between the two.
        if (c == '\r' && fill() && m_block[m_pos] == '\n')
            ++m_pos;
        break;
    }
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
