#include "core/text/CodePage932.h"

#include "core/text/CodePage932Backend.h"
#include "core/text/EscapedByte.h"
#include "core/text/PlainBytes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

namespace pelvarin::cp932 {

namespace {

// Longest run handed to the converter at once: keeps every count within an int for the Win32 calls.
constexpr std::size_t MaxRunUnits = std::size_t(1) << 16;

bool isLeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool isTrailByte(unsigned char b)
{
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

bool isHalfWidthKatakana(unsigned char b)
{
    return b >= 0xA1 && b <= 0xDF;
}

// Characters that go to the converter when encoding; everything below is its own byte, and surrogates are
// escapes or cannot be held.
bool isConverted(char16_t c)
{
    return c > 0x80 && !(c >= 0xD800 && c <= 0xDFFF);
}

// U+F8F0..U+F8F3: Windows gives them the bytes 0xA0 and 0xFD..0xFF, which no converter reads back.
bool isUnreadableOnWindows(char16_t c)
{
    return c >= 0xF8F0 && c <= 0xF8F3;
}

using Code = std::array<char, 2>;

// True when a reader that meets lead (a lead byte) before first reads the two as one character.
bool pairsWith(unsigned char lead, unsigned char first)
{
    if (!isTrailByte(first))
        return false;
    const char pair[2] = {char(lead), char(first)};
    char16_t c = 0;
    std::size_t got = 0;
    return backend::decodeUnits(std::string_view(pair, 2), &c, got) && got == 1;
}

// The other codes of each character code page 932 holds twice or three times (NEC's row 13, NEC's selection
// of IBM's extensions, IBM's extensions): the codes the converter decodes but does not encode to.
const std::map<char16_t, std::vector<Code>>& otherCodes()
{
    static const std::map<char16_t, std::vector<Code>> table = [] {
        std::map<char16_t, std::vector<Code>> codes;
        for (const unsigned lead : {0x87u, 0xEDu, 0xEEu, 0xFAu, 0xFBu, 0xFCu}) {
            for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
                if (!isTrailByte(static_cast<unsigned char>(trail)))
                    continue;
                const Code code = {char(lead), char(trail)};
                char16_t c = 0;
                std::size_t got = 0;
                if (!backend::decodeUnits(std::string_view(code.data(), 2), &c, got) || got != 1)
                    continue;
                std::string preferred;
                if (backend::encodeCharacters(std::u16string_view(&c, 1), preferred) &&
                    preferred != std::string_view(code.data(), 2))
                    codes[c].push_back(code);
            }
        }
        return codes;
    }();
    return table;
}

// Appends c, the character after the escape of the lead byte lead. Its preferred code may start with a
// byte that pairs with lead into another character; the file it was read from then held another of its
// codes, one that did not pair (that is why lead did not decode). That code keeps the text and the bytes.
bool encodeAfterLeadEscape(unsigned char lead, char16_t c, std::string& out)
{
    std::string preferred;
    if (!backend::encodeCharacters(std::u16string_view(&c, 1), preferred))
        return false;
    if (pairsWith(lead, static_cast<unsigned char>(preferred[0]))) {
        const auto others = otherCodes().find(c);
        if (others != otherCodes().end()) {
            for (const Code& code : others->second) {
                if (!pairsWith(lead, static_cast<unsigned char>(code[0]))) {
                    out.append(code.data(), 2);
                    return true;
                }
            }
        }
    }
    out += preferred;
    return true;
}

} // namespace

bool available()
{
    return backend::available();
}

const char* unavailableReason()
{
    return backend::unavailableReason();
}

std::size_t decode(std::string_view bytes, char16_t* out)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t written = 0;
    // How many characters the next run may hold. A run that holds a pair mapping to nothing fails as a
    // whole, so the limit halves until the failing pair stands alone and then grows back: a file with many
    // such pairs still costs a bounded number of calls per byte.
    std::size_t limit = MaxRunUnits;

    std::size_t i = 0;
    while (i < size) {
        i = copyPlainBytes(0x80, data, i, size, out, written);
        const std::size_t runStart = i;
        std::size_t units = 0;
        while (i < size && units < limit) {
            if (isHalfWidthKatakana(data[i]))
                i += 1;
            else if (isLeadByte(data[i]) && i + 1 < size && isTrailByte(data[i + 1]))
                i += 2;
            else
                break;
            ++units;
        }
        if (units > 0) {
            std::size_t got = 0;
            const std::string_view run(bytes.data() + runStart, i - runStart);
            if (backend::decodeUnits(run, out + written, got) && got == units) {
                written += got;
                limit = std::min(limit * 2, MaxRunUnits);
            } else if (units == 1) {
                // This pair maps to nothing: its lead byte does not decode, and its trail byte is read afresh.
                out[written++] = escapeOf(data[runStart]);
                i = runStart + 1;
            } else {
                limit = units / 2;
                i = runStart;
            }
            continue;
        }
        if (i < size) {
            // 0xA0, 0xFD..0xFF, or a lead byte with no trail byte after it.
            out[written++] = escapeOf(data[i]);
            ++i;
        }
    }
    return written;
}

std::u16string decode(std::string_view bytes)
{
    std::u16string text(bytes.size(), u'\0');
    text.resize(decode(bytes, text.data()));
    return text;
}

bool encode(std::u16string_view text, std::string& out)
{
    const std::size_t size = text.size();
    std::size_t i = 0;
    // The escape of a lead byte was the last thing written: the next character must not pair with it.
    bool afterLeadEscape = false;
    while (i < size) {
        const char16_t c = text[i];
        const bool leadEscaped = std::exchange(afterLeadEscape, false);
        if (c <= 0x80) {
            out += char(c);
            ++i;
            continue;
        }
        if (!isConverted(c)) {
            // A high surrogate starts a character beyond the BMP, which code page 932 lacks; a low surrogate
            // seen here stands alone and is either an escape or nothing code page 932 holds.
            if (!isEscape(c))
                return false;
            out += char(escapedByte(c));
            afterLeadEscape = isLeadByte(escapedByte(c));
            ++i;
            continue;
        }
        if (leadEscaped) {
            if (isUnreadableOnWindows(c) || !encodeAfterLeadEscape(static_cast<unsigned char>(out.back()), c, out))
                return false;
            ++i;
            continue;
        }
        const std::size_t runStart = i;
        while (i < size && i - runStart < MaxRunUnits && isConverted(text[i])) {
            if (isUnreadableOnWindows(text[i]))
                return false;
            ++i;
        }
        if (!backend::encodeCharacters(text.substr(runStart, i - runStart), out))
            return false;
    }
    return true;
}

bool fits(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size() * 2);
    return encode(text, bytes);
}

} // namespace pelvarin::cp932
