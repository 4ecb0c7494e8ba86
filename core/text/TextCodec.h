#pragma once

#include "core/ByteSink.h"
#include "core/StoredName.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <functional>

// The text of the files the program reads and writes (data file, import and export files), losslessly:
// a byte that does not decode is kept as an escape code point (U+DC00 + byte, see EscapedByte.h), written
// back as that byte in either encoding, and shown as U+FFFD (displayText). Code page 932 itself is
// CodePage932.h; this adds UTF-8, the choice between the two and the Qt types.
//
// A streaming reader feeds the file to an EncodingTally, chunk by chunk, then decodes each line's bytes
// with decodeText in the encoding it decided; a writer encodes line by line with encodeText in the same
// encoding, after byteOrderMark(). Lines and fields can be cut from the bytes first: in both encodings a
// line end or a comma is never part of another character.

namespace pelvarin {

enum class TextEncoding {
    Cp932,  // code page 932 (Shift_JIS as Windows has it), no byte order mark
    Utf8,   // UTF-8 without a byte order mark
    Utf8Bom // UTF-8 with a byte order mark
};

// Decides a file's encoding from its bytes, fed in order in chunks of any size: UTF-8 with a byte order
// mark when the file starts with one; UTF-8 when its non-ASCII bytes form more valid UTF-8 sequences than
// invalid ones; code page 932 otherwise (a file of ASCII alone included). An invalid sequence is a byte that
// cannot start one, or the longest start of a sequence that breaks off.
class EncodingTally
{
public:
    void add(QByteArrayView chunk);
    // True once the byte order mark has decided; the rest of the file changes nothing.
    bool settled() const { return m_bomMatched == ByteOrderMarkSize; }
    // The decision for the bytes added so far, as if the file ended there.
    TextEncoding encoding() const;

    static constexpr int ByteOrderMarkSize = 3;

private:
    void addUtf8Byte(unsigned char b);

    int m_bomMatched = 0; // leading bytes that match the byte order mark; -1 once one does not
    int m_need = 0;       // continuation bytes the current sequence still needs
    unsigned char m_low = 0x80;
    unsigned char m_high = 0xBF;
    qint64 m_valid = 0;
    qint64 m_invalid = 0;
};

TextEncoding decideEncoding(QByteArrayView bytes);

// The bytes a file in encoding starts with: the byte order mark for Utf8Bom, none otherwise. A reader skips
// them before the first line; they are not part of the text.
QByteArrayView byteOrderMark(TextEncoding encoding);

// Decodes bytes (a line, or whole lines) losslessly: each byte that does not decode becomes its escape.
// Utf8Bom decodes as Utf8; a byte order mark in bytes is text (U+FEFF), so strip it first.
QString decodeText(QByteArrayView bytes, TextEncoding encoding);

// Appends the bytes of text to out: escapes become their bytes again. In UTF-8 every character is held (a
// lone surrogate that is no escape is written as U+FFFD); in code page 932 the result is false when a
// character has no code of its own, and out is then of no use.
bool encodeText(QStringView text, TextEncoding encoding, QByteArray& out);

// A file's text handed over in pieces, in order: pieces calls each with every piece and returns false as
// soon as each does. Every piece but the last ends at a line end (LF), so that the pieces can be encoded
// and checked one at a time (see dataTextEncoding). Running it again gives the same pieces.
using TextPieceSink = std::function<bool(QStringView piece)>;
using TextPieces = std::function<bool(const TextPieceSink& each)>;

// The encoding a file's text is written in: the one asked for, as long as its bytes (the byte order mark
// included) read back as the same text, that is decideEncoding gives an encoding in which they decode to
// it; otherwise (code page 932 cannot hold a character, or kept bytes would read back as something else)
// UTF-8 with a byte order mark, so no character is lost. Goes over the pieces once, or twice in the rare
// case that the bytes would be read in another encoding than the one asked for; holds one piece at a time.
// Lines of ASCII alone may be left out of the pieces given here: both encodings write and read such a
// line as itself, and after a line end the choice passes over it.
TextEncoding dataTextEncoding(const TextPieces& pieces, TextEncoding wanted);

// Bytes that follow a file's text unread (the data file's tail). The reader decides the encoding without
// them, so they never decide the writer's either: they go back as they are, whatever encoding they are in.
// Only where the file's encoding changes (code page 932 to UTF-8 or back) are they written as their text in
// the new one, and only when they are text of the file's encoding (every byte decodes in it, and taken
// alone they would not be read in the other) that the new one holds.
struct KeptBytes
{
    TextEncoding encoding = TextEncoding::Cp932; // the encoding of the file they lie in
    // Hands the bytes to a sink in pieces of any size; false when they could not all be read. Empty: none.
    std::function<bool(const ByteSink& sink)> pieces;
};
enum class KeptForm { AsTheyAre, AsText };
// How kept go after text in encoding; reads them once where the encoding changes.
KeptForm keptFormIn(const KeptBytes& kept, TextEncoding encoding);

// Makes a file's bytes in one encoding from text and from bytes of ASCII added in order, after start (the
// byte order mark, or nothing for bytes that follow others), and hands them to sink in slices of about
// 1 MiB. Every add is false once sink refused a slice or a character had no code in the encoding
// (dataTextEncoding rules that out); the bytes are then of no use. finish() hands over the last slice.
class DataBytesWriter
{
public:
    DataBytesWriter(TextEncoding encoding, QByteArrayView start, ByteSink sink);
    bool addText(QStringView text);
    // append(QByteArray&) appends ASCII alone, which is the same bytes in either encoding: a writer that
    // has it as bytes already (the numbers of a factor line) need not make text of it to be encoded.
    template<typename Append> bool addAscii(Append&& append)
    {
        append(m_bytes);
        return handOnFullSlice();
    }
    bool finish();

private:
    bool handOnFullSlice();

    TextEncoding m_encoding;
    ByteSink m_sink;
    QByteArray m_bytes;
    bool m_ok = true;
};

// Hands the bytes of the text in encoding, the byte order mark first, to sink in slices of about 1 MiB;
// false when sink refused a slice or a character has no code in encoding (dataTextEncoding rules it out).
bool encodeDataPieces(const TextPieces& pieces, TextEncoding encoding, const ByteSink& sink);
// Then the bytes of kept in form (keptFormIn): as they are, or their text in encoding; false when they could
// not be read or sink refused a piece.
bool encodeKeptBytes(const KeptBytes& kept, KeptForm form, TextEncoding encoding, const ByteSink& sink);

// True when code page 932 holds every character of text (escapes included: they are bytes).
bool fitsCodePage932(QStringView text);

// False where this system has no code page 932 converter; codePage932ErrorText() then explains.
bool codePage932Available();
QString codePage932ErrorText();

// True when text holds an escape code point, or any other surrogate that is not half of a pair.
bool holdsEscapes(QStringView text);
// Text as the user sees it: every escape code point (and every other lone surrogate) is U+FFFD. Every
// name that reaches a window or the converter's output goes through it.
QString displayText(const QString& text);
// A stored name as the user sees it: the one way from a name to a control's text (core/StoredName.h).
inline QString displayText(const StoredName& name)
{
    return displayText(name.stored());
}

} // namespace pelvarin
