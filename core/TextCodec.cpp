#include "TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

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

// Control codes are passed around the converter: ICU's table for code page 932 swaps 0x1A, 0x1C and
// 0x7F, where Windows keeps every byte below 0x80 as it is.
bool isControl(uint c)
{
    return c < 0x20 || c == 0x7F;
}

bool isAscii(const QByteArray& bytes)
{
    for (char c : bytes)
        if (uchar(c) >= 0x80)
            return false;
    return true;
}

// Decodes code page 932 whole. The bytes are cut into runs that hold only printable ASCII, half-width
// katakana and complete lead/trail pairs, so the converter never sees a broken sequence (a stray lead byte
// would swallow the next line's first byte) nor a control code; bytes outside every run are controls
// (kept as they are) or invalid (U+FFFD).
QString decodeCp932(const QByteArray& bytes)
{
    QStringDecoder decoder(Cp932Name, QStringConverter::Flag::Stateless);
    QString text;
    text.reserve(bytes.size());
    const qsizetype size = bytes.size();
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    qsizetype runStart = -1;

    auto flushRun = [&](qsizetype end) {
        if (runStart < 0)
            return;
        QString run = decoder.decode(QByteArrayView(data + runStart, end - runStart));
        // Inside a run there is no control byte, so U+001A can only be the converter's substitute.
        run.replace(QChar(0x1A), QChar(Replacement));
        text += run;
        runStart = -1;
    };

    qsizetype i = 0;
    while (i < size) {
        const uchar b = data[i];
        if (isControl(b)) {
            flushRun(i);
            text += QChar(b);
            ++i;
        } else if (b < 0x80 || isHalfWidthKatakana(b)) {
            if (runStart < 0)
                runStart = i;
            ++i;
        } else if (isLeadByte(b) && i + 1 < size && isTrailByte(data[i + 1])) {
            if (runStart < 0)
                runStart = i;
            i += 2;
        } else {
            flushRun(i);
            text += QChar(Replacement);
            ++i;
        }
    }
    flushRun(size);
    return text;
}

struct Cp932Encoding
{
    QByteArray bytes;
    bool complete = true; // every character was held exactly
};

Cp932Encoding encodeCp932(const QString& text)
{
    QStringEncoder encoder(Cp932Name, QStringConverter::Flag::Stateless);
    QStringDecoder decoder(Cp932Name, QStringConverter::Flag::Stateless);
    Cp932Encoding result;
    result.bytes.reserve(text.size() * 2);
    const qsizetype size = text.size();
    qsizetype runStart = -1;

    auto flushRun = [&](qsizetype end) {
        if (runStart < 0)
            return;
        const QStringView run = QStringView(text).sliced(runStart, end - runStart);
        const QByteArray bytes = encoder.encode(run);
        if (encoder.hasError() || QString(decoder.decode(bytes)) != run)
            result.complete = false;
        result.bytes += bytes;
        runStart = -1;
    };

    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (isControl(c)) {
            flushRun(i);
            result.bytes += char(c);
        } else if (c == Replacement) {
            // Bytes that were already lost when the file was read.
            flushRun(i);
            result.bytes += '?';
        } else if (runStart < 0) {
            runStart = i;
        }
    }
    flushRun(size);
    return result;
}

bool isValidUtf8(const QByteArray& bytes, QString* text)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return false;
    if (text)
        *text = std::move(decoded);
    return true;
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
    QString text;
    if (isValidUtf8(bytes, &text))
        return {text, TextEncoding::Utf8};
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
