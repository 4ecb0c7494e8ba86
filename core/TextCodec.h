#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

namespace pelvarin {

enum class TextEncoding {
    Cp932,  // code page 932 (Shift_JIS as Windows has it), no byte order mark
    Utf8,   // UTF-8 without a byte order mark
    Utf8Bom // UTF-8 with a byte order mark
};

struct DecodedText
{
    QString text;
    TextEncoding encoding = TextEncoding::Cp932;
};

// Decides a file's encoding and decodes it whole: a UTF-8 byte order mark, or non-ASCII bytes
// that are all valid UTF-8, mean UTF-8; anything else is code page 932. Bytes valid in neither
// become U+FFFD.
DecodedText decodeDataText(const QByteArray& bytes);

// Decides a file's encoding from its bytes, fed in blocks of any size and in file order, so that a file
// need never be held whole: the same rule as decodeDataText.
class EncodingTally
{
public:
    void feed(QByteArrayView block);
    TextEncoding encoding() const;
    // Bytes of the byte order mark that start the file (3 or 0); they are not part of the text.
    qsizetype bomSize() const;
    // True when a byte of 0x80 or above was fed (a byte order mark counts too).
    bool hasNonAscii() const { return m_valid + m_invalid + (m_need > 0 ? 1 : 0) > 0; }

private:
    void feedByte(uchar b);

    qint64 m_fed = 0;
    bool m_bom = false;
    qint64 m_valid = 0;   // complete UTF-8 sequences of non-ASCII characters
    qint64 m_invalid = 0; // bytes or broken sequences that are not UTF-8
    int m_need = 0;       // continuation bytes the open sequence still needs
    uchar m_low = 0x80;   // the range its next continuation byte must lie in
    uchar m_high = 0xBF;
};

// Decodes pieces of a file (a line, or a field of one) in the file's encoding, the same way decodeDataText
// decodes the whole: line ends and commas are ASCII in both encodings and never inside a character, so a
// file cut at them decodes piece by piece as it does whole. One decoder serves a whole file.
class PieceDecoder
{
public:
    explicit PieceDecoder(TextEncoding encoding);
    void appendTo(QString& text, QByteArrayView piece);
    QString decode(QByteArrayView piece)
    {
        QString text;
        appendTo(text, piece);
        return text;
    }

private:
    TextEncoding m_encoding;
    QStringDecoder m_decoder;
};

// Encodes text in the encoding asked for. Text bound for code page 932 that it cannot hold is
// written as UTF-8 with a byte order mark instead, so no character is lost; usedEncoding (when
// given) tells which encoding was written. U+FFFD (bytes that were already lost) goes to "?" in
// code page 932.
QByteArray encodeDataText(const QString& text, TextEncoding wanted, TextEncoding* usedEncoding = nullptr);

// True when every character of text survives a round trip through code page 932.
bool fitsCodePage932(const QString& text);

// False where this Qt build has no code page 932 converter; errorText() then explains.
bool codePage932Available();
QString codePage932ErrorText();

} // namespace pelvarin
