#pragma once

#include <QByteArray>
#include <QString>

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
