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

bool isAscii(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    return firstNonAscii(data, 0, bytes.size()) == bytes.size();
}

// Decodes code page 932 whole. Bytes below 0x80 are themselves, as Windows keeps them, and are copied in
// bulk: a data file is mostly digits and commas. The rest is cut into runs that hold only half-width
// katakana and complete lead/trail pairs, so the converter never sees a broken sequence (a stray lead byte
// would swallow the next line's first byte) nor a control code (ICU's table for code page 932 swaps 0x1A,
// 0x1C and 0x7F); a byte that fits neither is invalid and becomes U+FFFD.
QString decodeCp932(const QByteArray& bytes)
{
    QStringDecoder decoder(Cp932Name, QStringConverter::Flag::Stateless);
    QString text;
    text.reserve(bytes.size());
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
    return text;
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

DecodedText decodeDataText(const QByteArray& bytes)
{
    if (bytes.startsWith(Utf8Bom)) {
        // Invalid sequences come out as U+FFFD; the byte order mark itself is not part of the text.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        return {decoder.decode(QByteArrayView(bytes).sliced(Utf8Bom.size())), TextEncoding::Utf8Bom};
    }
    if (isAscii(bytes))
        return {QString::fromLatin1(bytes), TextEncoding::Cp932};
    if (bytes.isValidUtf8())
        return {QString::fromUtf8(bytes), TextEncoding::Utf8};
    return {decodeCp932(bytes), TextEncoding::Cp932};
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
