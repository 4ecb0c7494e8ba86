#include "TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <cstdint>
#include <cstring>

namespace pelvarin {

namespace {

// Qt's ICU-backed name for code page 932 as Windows has it.
constexpr char Cp932Name[] = "windows-31j";
const QByteArray Utf8Bom("\xEF\xBB\xBF", 3);
constexpr char16_t Replacement = u'\uFFFD';

bool isLeadByte(uchar b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool isTrailByte(uchar b)
{
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

bool isHalfWidthKatakana(uchar b)
{
    return b >= 0xA1 && b <= 0xDF;
}

// The index of the first byte at or after from that is not ASCII (size when there is none). Eight bytes
// at a time: a data file is mostly digits and commas.
qsizetype firstNonAscii(const uchar* data, qsizetype from, qsizetype size)
{
    constexpr std::uint64_t HighBits = 0x8080808080808080ULL;
    qsizetype i = from;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, sizeof word);
        if (word & HighBits)
            break;
    }
    while (i < size && data[i] < 0x80)
        ++i;
    return i;
}

// Decodes code page 932 whole. Bytes below 0x80 are themselves, as Windows keeps them, and are copied in
// bulk: a data file is mostly digits and commas. The rest is cut into runs that hold only half-width
// katakana and complete lead/trail pairs, so the converter never sees a broken sequence (a stray lead byte
// would swallow the next line's first byte) nor a control code (ICU's table for code page 932 swaps 0x1A,
// 0x1C and 0x7F); a byte that fits neither is invalid and becomes U+FFFD.
void appendCp932(QString& text, QByteArrayView bytes, QStringDecoder& decoder)
{
    text.reserve(text.size() + bytes.size());
    const qsizetype size = bytes.size();
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());

    qsizetype i = 0;
    while (i < size) {
        const qsizetype start = i;
        i = firstNonAscii(data, i, size);
        if (i > start)
            text += QLatin1StringView(bytes.constData() + start, i - start);

        const qsizetype runStart = i;
        while (i < size) {
            if (isHalfWidthKatakana(data[i]))
                ++i;
            else if (isLeadByte(data[i]) && i + 1 < size && isTrailByte(data[i + 1]))
                i += 2;
            else
                break;
        }
        if (i > runStart) {
            QString run = decoder.decode(QByteArrayView(data + runStart, i - runStart));
            // The run holds no control byte, so U+001A can only be the converter's substitute.
            run.replace(QChar(0x1A), QChar(Replacement));
            text += run;
        }

        if (i < size && data[i] >= 0x80 && !isHalfWidthKatakana(data[i]) &&
            !(isLeadByte(data[i]) && i + 1 < size && isTrailByte(data[i + 1]))) {
            text += QChar(Replacement);
            ++i;
        }
    }
}

struct Cp932Encoding
{
    QByteArray bytes;
    bool complete = true; // every character was held exactly
};

// Characters below U+0080 are written as the byte of the same value, as Windows does (ICU would move the
// control codes 0x1A, 0x1C and 0x7F), and copied in bulk. Only the runs of other characters meet the
// converter, and each run must decode back to itself: a character code page 932 lacks, or one the converter
// only approximates (U+00A5 as a backslash), makes the text incomplete.
Cp932Encoding encodeCp932(const QString& text)
{
    QStringEncoder encoder(Cp932Name, QStringConverter::Flag::Stateless);
    QStringDecoder decoder(Cp932Name, QStringConverter::Flag::Stateless);
    Cp932Encoding result;
    result.bytes.reserve(text.size() + text.size() / 4);
    const qsizetype size = text.size();
    const QChar* data = text.constData();

    qsizetype i = 0;
    while (i < size) {
        const qsizetype start = i;
        while (i < size && data[i].unicode() < 0x80)
            ++i;
        if (i > start) {
            const qsizetype at = result.bytes.size();
            result.bytes.resize(at + (i - start));
            char* out = result.bytes.data() + at;
            for (qsizetype k = start; k < i; ++k)
                *out++ = char(data[k].unicode());
        }

        const qsizetype runStart = i;
        while (i < size && data[i].unicode() >= 0x80 && data[i] != QChar(Replacement))
            ++i;
        if (i > runStart) {
            const QStringView run(data + runStart, i - runStart);
            const QByteArray bytes = encoder.encode(run);
            if (encoder.hasError() || QString(decoder.decode(bytes)) != run) {
                result.complete = false;
                return result;
            }
            result.bytes += bytes;
        }

        if (i < size && data[i] == QChar(Replacement)) {
            // Bytes that were already lost when the file was read.
            result.bytes += '?';
            ++i;
        }
    }
    return result;
}

} // namespace

void EncodingTally::feed(QByteArrayView block)
{
    const auto* data = reinterpret_cast<const uchar*>(block.data());
    const qsizetype size = block.size();
    qsizetype i = 0;
    // The byte order mark counts only as the file's first three bytes, whatever the blocks.
    while (m_fed < Utf8Bom.size() && i < size) {
        if (m_fed == 0)
            m_bom = true;
        m_bom = m_bom && data[i] == uchar(Utf8Bom[m_fed]);
        feedByte(data[i]);
        ++m_fed;
        ++i;
    }
    while (i < size) {
        if (m_need == 0) {
            // ASCII between characters, eight bytes at a time: a data file is mostly digits and commas.
            const qsizetype next = firstNonAscii(data, i, size);
            m_fed += next - i;
            i = next;
            if (i == size)
                break;
        }
        feedByte(data[i]);
        ++m_fed;
        ++i;
    }
}

void EncodingTally::feedByte(uchar b)
{
    if (m_need > 0) {
        if (b >= m_low && b <= m_high) {
            m_low = 0x80;
            m_high = 0xBF;
            if (--m_need == 0)
                ++m_valid;
            return;
        }
        // The open sequence is broken; this byte starts afresh.
        ++m_invalid;
        m_need = 0;
        m_low = 0x80;
        m_high = 0xBF;
    }
    if (b < 0x80)
        return;
    // The first byte fixes the length and the range of the second byte, which rules out overlong forms,
    // surrogates and code points beyond U+10FFFF.
    if (b >= 0xC2 && b <= 0xDF) {
        m_need = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
        m_need = 2;
        if (b == 0xE0)
            m_low = 0xA0;
        else if (b == 0xED)
            m_high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        m_need = 3;
        if (b == 0xF0)
            m_low = 0x90;
        else if (b == 0xF4)
            m_high = 0x8F;
    } else {
        ++m_invalid;
    }
}

TextEncoding EncodingTally::encoding() const
{
    if (m_bom && m_fed >= Utf8Bom.size())
        return TextEncoding::Utf8Bom;
    // A sequence still open at the end of the file is broken too.
    const qint64 invalid = m_invalid + (m_need > 0 ? 1 : 0);
    if (invalid == 0 && m_valid > 0)
        return TextEncoding::Utf8;
    return TextEncoding::Cp932;
}

qsizetype EncodingTally::bomSize() const
{
    return encoding() == TextEncoding::Utf8Bom ? Utf8Bom.size() : 0;
}

PieceDecoder::PieceDecoder(TextEncoding encoding)
    : m_encoding(encoding)
    , m_decoder(encoding == TextEncoding::Cp932
                    ? QStringDecoder(Cp932Name, QStringConverter::Flag::Stateless)
                    : QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless))
{}

void PieceDecoder::appendTo(QString& text, QByteArrayView piece)
{
    const auto* data = reinterpret_cast<const uchar*>(piece.data());
    if (firstNonAscii(data, 0, piece.size()) == piece.size()) {
        text += QLatin1StringView(piece.data(), piece.size());
        return;
    }
    if (m_encoding == TextEncoding::Cp932) {
        appendCp932(text, piece, m_decoder);
        return;
    }
    // Invalid sequences (possible only after a byte order mark) come out as U+FFFD.
    text += m_decoder.decode(piece);
}

DecodedText decodeDataText(const QByteArray& bytes)
{
    EncodingTally tally;
    tally.feed(bytes);
    const TextEncoding encoding = tally.encoding();
    PieceDecoder decoder(encoding);
    return {decoder.decode(QByteArrayView(bytes).sliced(tally.bomSize())), encoding};
}

QByteArray encodeDataText(const QString& text, TextEncoding wanted, TextEncoding* usedEncoding)
{
    TextEncoding used = wanted;
    QByteArray bytes;
    if (wanted == TextEncoding::Cp932) {
        Cp932Encoding cp932 = encodeCp932(text);
        if (cp932.complete)
            bytes = std::move(cp932.bytes);
        else
            used = TextEncoding::Utf8Bom; // rather than lose the characters code page 932 cannot hold
    }
    if (used == TextEncoding::Utf8)
        bytes = text.toUtf8();
    else if (used == TextEncoding::Utf8Bom)
        bytes = Utf8Bom + text.toUtf8();
    if (usedEncoding)
        *usedEncoding = used;
    return bytes;
}

bool fitsCodePage932(const QString& text)
{
    if (text.contains(QChar(Replacement)))
        return false;
    return encodeCp932(text).complete;
}

bool codePage932Available()
{
    return QStringEncoder(Cp932Name).isValid() && QStringDecoder(Cp932Name).isValid();
}

QString codePage932ErrorText()
{
    if (codePage932Available())
        return {};
    return QStringLiteral("この Qt には code page 932 (windows-31j) の変換器がありません。ICU 対応の Qt が必要です。");
}

} // namespace pelvarin
