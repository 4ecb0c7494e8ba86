#include "core/text/TextCodec.h"

#include "core/Texts.h"
#include "core/text/CodePage932.h"
#include "core/text/EscapedByte.h"
#include "core/text/PlainBytes.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace pelvarin {

namespace {

constexpr char Utf8BomBytes[] = "\xEF\xBB\xBF";
constexpr char16_t Replacement = 0xFFFD;
// About how many bytes an encoder hands on at a time.
constexpr qsizetype SliceBytes = 1 << 20;

std::u16string_view utf16(QStringView text)
{
    return {text.utf16(), std::size_t(text.size())};
}

// What a byte may start in UTF-8: how many continuation bytes follow and the range the first of them must
// lie in (which rules out overlong forms, surrogates and code points beyond U+10FFFF). need < 0: the byte
// starts nothing.
struct Utf8Start
{
    int need;
    unsigned char low;
    unsigned char high;
};

Utf8Start utf8Start(unsigned char b)
{
    if (b >= 0xC2 && b <= 0xDF)
        return {1, 0x80, 0xBF};
    if (b == 0xE0)
        return {2, 0xA0, 0xBF};
    if (b == 0xED)
        return {2, 0x80, 0x9F};
    if (b >= 0xE1 && b <= 0xEF)
        return {2, 0x80, 0xBF};
    if (b == 0xF0)
        return {3, 0x90, 0xBF};
    if (b >= 0xF1 && b <= 0xF3)
        return {3, 0x80, 0xBF};
    if (b == 0xF4)
        return {3, 0x80, 0x8F};
    return {-1, 0, 0};
}

// Decodes UTF-8 into out (room for size code units); the bytes of a sequence that breaks off, and a byte
// that starts none, become their escapes, and the byte that broke a sequence off is read afresh.
qsizetype decodeUtf8(const unsigned char* data, qsizetype size, char16_t* out)
{
    qsizetype written = 0;
    qsizetype i = 0;
    while (i < size) {
        i = copyPlainBytes(0x7F, data, i, size, out, written);
        if (i >= size)
            break;
        const Utf8Start start = utf8Start(data[i]);
        qsizetype length = 1;
        bool whole = start.need > 0;
        if (whole) {
            for (int k = 1; k <= start.need; ++k) {
                const qsizetype at = i + k;
                const unsigned char low = k == 1 ? start.low : 0x80;
                const unsigned char high = k == 1 ? start.high : 0xBF;
                if (at >= size || data[at] < low || data[at] > high) {
                    whole = false;
                    break;
                }
                ++length;
            }
        }
        if (!whole) {
            for (qsizetype k = 0; k < length; ++k)
                out[written++] = escapeOf(data[i + k]);
            i += length;
            continue;
        }
        char32_t c = data[i] & (0x3F >> start.need);
        for (int k = 1; k <= start.need; ++k)
            c = (c << 6) | (data[i + k] & 0x3F);
        if (c < 0x10000) {
            out[written++] = char16_t(c);
        } else {
            out[written++] = char16_t(0xD800 + ((c - 0x10000) >> 10));
            out[written++] = char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
        i += length;
    }
    return written;
}

void appendUtf8(char32_t c, QByteArray& out)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

void encodeUtf8(QStringView text, QByteArray& out)
{
    const char16_t* data = text.utf16();
    const qsizetype size = text.size();
    out.reserve(out.size() + size + size / 2);
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i];
        if (c < 0x80) {
            out += char(c);
        } else if (isHighSurrogate(c) && i + 1 < size && isLowSurrogate(data[i + 1])) {
            appendUtf8(0x10000 + ((char32_t(c) - 0xD800) << 10) + (data[i + 1] - 0xDC00), out);
            ++i;
        } else if (isEscape(c)) {
            out += char(escapedByte(c));
        } else if (isHighSurrogate(c) || isLowSurrogate(c)) {
            appendUtf8(Replacement, out);
        } else {
            appendUtf8(c, out);
        }
    }
}

} // namespace

void EncodingTally::addUtf8Byte(unsigned char b)
{
    if (m_need > 0) {
        if (b >= m_low && b <= m_high) {
            m_low = 0x80;
            m_high = 0xBF;
            if (--m_need == 0)
                ++m_valid;
            return;
        }
        // The sequence broke off here: its start is one invalid sequence, and this byte begins afresh.
        ++m_invalid;
        m_need = 0;
    }
    if (b < 0x80)
        return;
    const Utf8Start start = utf8Start(b);
    if (start.need < 0) {
        ++m_invalid;
        return;
    }
    m_need = start.need;
    m_low = start.low;
    m_high = start.high;
}

void EncodingTally::add(QByteArrayView chunk)
{
    const auto* data = reinterpret_cast<const unsigned char*>(chunk.data());
    const qsizetype size = chunk.size();
    qsizetype i = 0;
    while (i < size && m_bomMatched >= 0 && m_bomMatched < ByteOrderMarkSize) {
        if (data[i] == static_cast<unsigned char>(Utf8BomBytes[m_bomMatched])) {
            ++m_bomMatched;
            ++i;
            continue;
        }
        // The file began like a byte order mark and then went on otherwise: those bytes count as any others.
        const int matched = m_bomMatched;
        m_bomMatched = -1;
        for (int k = 0; k < matched; ++k)
            addUtf8Byte(static_cast<unsigned char>(Utf8BomBytes[k]));
    }
    if (m_bomMatched >= 0)
        return; // settled, or all of the chunk matched the byte order mark so far
    constexpr std::uint64_t HighBits = 0x8080808080808080ULL;
    while (i < size) {
        if (m_need == 0) {
            for (; i + 8 <= size; i += 8) {
                std::uint64_t word;
                std::memcpy(&word, data + i, sizeof word);
                if (word & HighBits)
                    break;
            }
            if (i >= size)
                break;
        }
        addUtf8Byte(data[i++]);
    }
}

TextEncoding EncodingTally::encoding() const
{
    if (settled())
        return TextEncoding::Utf8Bom;
    // A sequence cut short by the end of the file is invalid; so are leading bytes that matched only part
    // of the byte order mark (they were not counted yet).
    qint64 valid = m_valid;
    qint64 invalid = m_invalid + (m_need > 0 ? 1 : 0);
    if (m_bomMatched > 0) {
        EncodingTally rest;
        rest.m_bomMatched = -1;
        for (int k = 0; k < m_bomMatched; ++k)
            rest.addUtf8Byte(static_cast<unsigned char>(Utf8BomBytes[k]));
        valid += rest.m_valid;
        invalid += rest.m_invalid + (rest.m_need > 0 ? 1 : 0);
    }
    return valid > invalid ? TextEncoding::Utf8 : TextEncoding::Cp932;
}

TextEncoding decideEncoding(QByteArrayView bytes)
{
    EncodingTally tally;
    tally.add(bytes);
    return tally.encoding();
}

QByteArrayView byteOrderMark(TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8Bom)
        return QByteArrayView(Utf8BomBytes, EncodingTally::ByteOrderMarkSize);
    return {};
}

QString decodeText(QByteArrayView bytes, TextEncoding encoding)
{
    // Neither encoding makes more code units than there are bytes.
    QString text(bytes.size(), Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(text.data());
    qsizetype written = 0;
    if (encoding == TextEncoding::Cp932)
        written = qsizetype(cp932::decode(std::string_view(bytes.data(), std::size_t(bytes.size())), out));
    else
        written = decodeUtf8(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), out);
    text.truncate(written);
    return text;
}

bool encodeText(QStringView text, TextEncoding encoding, QByteArray& out)
{
    if (encoding != TextEncoding::Cp932) {
        encodeUtf8(text, out);
        return true;
    }
    std::string bytes;
    bytes.reserve(std::size_t(text.size()) * 2);
    if (!cp932::encode(utf16(text), bytes))
        return false;
    out.append(bytes.data(), qsizetype(bytes.size()));
    return true;
}

namespace {

// True when a reader in b decodes every byte as a reader in a does: code page 932 is alone, UTF-8 with and
// without a byte order mark decode alike.
bool decodesAlike(TextEncoding a, TextEncoding b)
{
    return (a == TextEncoding::Cp932) == (b == TextEncoding::Cp932);
}

// Kept bytes re-cut so that each piece but the last ends just after a byte below 0x40. Such a byte is a
// character of its own in both encodings and never part of another (no code page 932 lead or trail byte,
// no UTF-8 sequence byte), so each piece decodes and re-encodes as it would within the whole, as the text
// pieces do that end at a line end. A run without such a byte is held until one comes.
bool keptPieces(const KeptBytes& kept, const ByteSink& each)
{
    QByteArray carry;
    const bool read = kept.pieces([&](QByteArrayView chunk) {
        qsizetype cut = chunk.size();
        while (cut > 0 && uchar(chunk[cut - 1]) >= 0x40)
            --cut;
        if (cut == 0) {
            carry += chunk;
            return true;
        }
        bool taken = true;
        if (carry.isEmpty()) {
            taken = each(chunk.first(cut));
        } else {
            carry += chunk.first(cut);
            taken = each(carry);
            carry.resize(0);
        }
        carry += chunk.sliced(cut);
        return taken;
    });
    return read && (carry.isEmpty() || each(carry));
}

// The kept bytes' text, piece by piece.
bool keptText(const KeptBytes& kept, const TextPieceSink& each)
{
    return keptPieces(kept, [&](QByteArrayView bytes) { return each(decodeText(bytes, kept.encoding)); });
}

// True when the bytes of pieces in written, as a reader would see them in read (which is not written),
// decode to the same text.
bool readsBackAs(const TextPieces& pieces, TextEncoding written, TextEncoding read)
{
    // A reader would skip read's byte order mark, which written did not put there: text would then be
    // read from fewer bytes than it was written in. Decoding UTF-8 gives back every byte (escapes become
    // their bytes again), and no character takes fewer bytes in UTF-8 than in code page 932, so such text
    // never reads back the same.
    if (byteOrderMark(read).size() != byteOrderMark(written).size())
        return false;
    QByteArray bytes;
    return pieces([&](QStringView piece) {
        bytes.resize(0);
        return encodeText(piece, written, bytes) && decodeText(bytes, read) == piece;
    });
}

// Encodes pieces after start (a byte order mark, or nothing) and hands the bytes on in slices.
bool encodeInSlices(const TextPieces& pieces, TextEncoding encoding, QByteArrayView start, const ByteSink& sink)
{
    DataBytesWriter out(encoding, start, sink);
    return pieces([&out](QStringView piece) { return out.addText(piece); }) && out.finish();
}

} // namespace

TextEncoding dataTextEncoding(const TextPieces& pieces, TextEncoding wanted)
{
    // The encoding asked for, as long as its bytes read back as the same text. Code page 932 lacks many
    // characters; and bytes kept from the file that did not decode, once what surrounded them changed (the
    // skipped line and ignored fields are dropped, groups are imported from files of the other encoding),
    // can read otherwise or tip the choice of encoding. UTF-8 with a byte order mark holds every character
    // and is never taken for code page 932, so it is the fallback; asked for, it is the answer either way.
    if (wanted == TextEncoding::Utf8Bom)
        return wanted;
    // Each piece is checked on its own, which is the same as checking the whole text: a piece ends in LF,
    // and in both encodings the decoder reads LF as itself and afresh whatever came before it (it is never
    // a UTF-8 continuation byte nor a code page 932 trail byte, so a sequence or pair in front of it ends
    // or breaks off there, and its bytes become their escapes the same way whether the piece ends there or
    // the text goes on), and nothing after it depends on what came before. So the decoding of the whole is
    // the decodings of its pieces one after another, escapes and bytes that do not decode included. The
    // choice of encoding depends on all the bytes; the tally takes them in any slices.
    EncodingTally tally;
    tally.add(byteOrderMark(wanted));
    QByteArray bytes;
    bool same = true;
    const auto encodeAndCheck = [&](QStringView piece) {
        bytes.resize(0);
        if (!encodeText(piece, wanted, bytes))
            return false;
        tally.add(bytes);
        same = same && decodeText(bytes, wanted) == piece;
        return true;
    };
    if (!pieces(encodeAndCheck))
        return TextEncoding::Utf8Bom;
    const TextEncoding read = tally.encoding();
    if (read == wanted)
        return same ? wanted : TextEncoding::Utf8Bom;
    return readsBackAs(pieces, wanted, read) ? wanted : TextEncoding::Utf8Bom;
}

DataBytesWriter::DataBytesWriter(TextEncoding encoding, QByteArrayView start, ByteSink sink)
    : m_encoding(encoding)
    , m_sink(std::move(sink))
    , m_bytes(start.toByteArray())
{}

bool DataBytesWriter::addText(QStringView text)
{
    m_ok = m_ok && encodeText(text, m_encoding, m_bytes);
    return handOnFullSlice();
}

bool DataBytesWriter::handOnFullSlice()
{
    if (m_ok && m_bytes.size() >= SliceBytes) {
        m_ok = m_sink(m_bytes);
        m_bytes.resize(0);
    }
    return m_ok;
}

bool DataBytesWriter::finish()
{
    if (m_ok && !m_bytes.isEmpty()) {
        m_ok = m_sink(m_bytes);
        m_bytes.resize(0);
    }
    return m_ok;
}

bool encodeDataPieces(const TextPieces& pieces, TextEncoding encoding, const ByteSink& sink)
{
    return encodeInSlices(pieces, encoding, byteOrderMark(encoding), sink);
}

KeptForm keptFormIn(const KeptBytes& kept, TextEncoding encoding)
{
    if (!kept.pieces || decodesAlike(kept.encoding, encoding))
        return KeptForm::AsTheyAre;
    // Text only where the bytes are their file's encoding's text: every byte a character of it, the bytes
    // taken alone not rather the other encoding (UTF-8 bytes often make code page 932 characters too, and
    // re-encoded so they would be garbled), and encoding holds each character.
    EncodingTally tally;
    QByteArray bytes;
    const bool text = keptPieces(kept, [&](QByteArrayView raw) {
        tally.add(raw);
        const QString piece = decodeText(raw, kept.encoding);
        if (holdsEscapes(piece))
            return false;
        bytes.resize(0);
        return encodeText(piece, encoding, bytes);
    });
    return text && decodesAlike(tally.encoding(), kept.encoding) ? KeptForm::AsText : KeptForm::AsTheyAre;
}

bool encodeKeptBytes(const KeptBytes& kept, KeptForm form, TextEncoding encoding, const ByteSink& sink)
{
    if (!kept.pieces)
        return true;
    if (form == KeptForm::AsTheyAre)
        return kept.pieces(sink);
    // No byte order mark: these bytes follow the text's.
    const TextPieces text = [&kept](const TextPieceSink& each) { return keptText(kept, each); };
    return encodeInSlices(text, encoding, {}, sink);
}

bool fitsCodePage932(QStringView text)
{
    return cp932::fits(utf16(text));
}

bool codePage932Available()
{
    return cp932::available();
}

QString codePage932ErrorText()
{
    if (codePage932Available())
        return {};
    return texts::Catalogue::tr(cp932::unavailableReason());
}

bool holdsEscapes(QStringView text)
{
    const char16_t* data = text.utf16();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (isHighSurrogate(data[i]) && i + 1 < size && isLowSurrogate(data[i + 1]))
            ++i;
        else if (isHighSurrogate(data[i]) || isLowSurrogate(data[i]))
            return true;
    }
    return false;
}

QString displayText(const QString& text)
{
    if (!holdsEscapes(text))
        return text;
    QString shown = text;
    char16_t* data = reinterpret_cast<char16_t*>(shown.data());
    const qsizetype size = shown.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (isHighSurrogate(data[i]) && i + 1 < size && isLowSurrogate(data[i + 1]))
            ++i;
        else if (isHighSurrogate(data[i]) || isLowSurrogate(data[i]))
            data[i] = Replacement;
    }
    return shown;
}

} // namespace pelvarin
