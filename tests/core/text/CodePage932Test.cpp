// Code page 932 against the system's converter. This file needs neither Qt nor ICU: the same cases run
// against whichever back end the build chose (ICU on Linux, the Win32 code page API on Windows), and
// both must give the same text and the same bytes.
#include "core/text/CodePage932.h"
#include "core/text/EscapedByte.h"

#include <cstdio>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace pelvarin {
namespace {

std::string hex(std::string_view bytes)
{
    std::string text;
    char piece[4];
    for (unsigned char b : bytes) {
        std::snprintf(piece, sizeof piece, "%02X ", b);
        text += piece;
    }
    return text;
}

std::string hex(std::u16string_view units)
{
    std::string text;
    char piece[6];
    for (char16_t u : units) {
        std::snprintf(piece, sizeof piece, "%04X ", unsigned(u));
        text += piece;
    }
    return text;
}

constexpr char16_t esc(unsigned char b)
{
    return escapeOf(b);
}

// Fingerprints of the whole code page as the ICU back end converts it (see BothBackEndsAgreeEverywhere).
constexpr unsigned long long DecodeFingerprint = 15397682006767126077ULL;
constexpr unsigned long long EncodeFingerprint = 3876278178227980848ULL;
constexpr int HeldCharacters = 9526;

struct DecodeCase
{
    const char* what;
    std::string bytes;
    std::u16string text;
    // The bytes the text is written back as: the same bytes unless told (a character held twice).
    std::string written = {};
};

void PrintTo(const DecodeCase& c, std::ostream* os)
{
    *os << c.what;
}

const DecodeCase DecodeCases[] = {
    {"kanji", "\x88\xB3\x97\xCD", u"圧力"},
    {"hiragana and katakana", "\x82\xA0\x83\x41", u"あア"},
    {"half-width katakana", "\xB7\xDB\xD2\xB0\xC4\xD9", u"ｷﾛﾒｰﾄﾙ"},
    {"symbols with 0x80 as trail byte", "\x81\x80\x81\x93\x81\x8B", u"÷％°"},
    {"backslash and tilde as Windows keeps them", "\x5C\x7E", u"\\~"},
    {"a trail byte in the ASCII range", "\x95\x5C\x83\x5C", u"表ソ"},
    {"control codes are themselves",
     std::string("a\x1A"
                 "b\x1C"
                 "c\x7F"
                 "d\x01\x00",
                 9),
     std::u16string(u"a\u001Ab\u001Cc\u007Fd\u0001\u0000", 9)},
    {"0x80 is U+0080", "\x80", u"\u0080"},
    {"0x80 between kanji", "\x88\xB3\x80\x97\xCD", u"圧\u0080力"},
    {"NEC row 13", "\x87\x40\x87\x54\x87\x82", u"①Ⅰ№"},
    {"IBM extensions", "\xFA\x40\xFA\x5C\xFB\xFC", u"ⅰ纊髙"},
    {"user-defined area", "\xF0\x40\xF9\xFC", u"\uE000\uE757"},
    // Characters held twice read as one character and are written with its preferred code.
    {"≒ from NEC row 13", "\x87\x90", u"≒", "\x81\xE0"},
    {"≒ from JIS X 0208", "\x81\xE0", u"≒"},
    {"ⅰ from the NEC-selected IBM extensions", "\xEE\xEF", u"ⅰ", "\xFA\x40"},
    {"¬ from the NEC-selected IBM extensions", "\xEE\xF9", u"￢", "\x81\xCA"},
    {"Ⅰ from the IBM extensions", "\xFA\x4A", u"Ⅰ", "\x87\x54"},
    {"纊 from the NEC-selected IBM extensions", "\xED\x40", u"纊", "\xFA\x5C"},
    // Bytes that do not decode are kept as escapes, one each, and take nothing around them.
    {"0xA0",
     "a\xA0"
     "b",
     {u'a', esc(0xA0), u'b'}},
    {"0xFD, 0xFE, 0xFF", "\xFD\xFE\xFF", {esc(0xFD), esc(0xFE), esc(0xFF)}},
    {"lead byte cut short by a line end", "\x88\xB3\x88\r\nab", {u'圧', esc(0x88), u'\r', u'\n', u'a', u'b'}},
    {"lead byte cut short by a lone CR", "\x88\r\x88\xB3", {esc(0x88), u'\r', u'圧'}},
    {"lead byte cut short by a comma", "\x88,\x97\xCD", {esc(0x88), u',', u'力'}},
    {"lead byte cut short by the end", "\x88\xB3\x97", {u'圧', esc(0x97)}},
    {"lead byte cut short by 0x7F", "\xE0\x7F", {esc(0xE0), u'\u007F'}},
    {"lead byte before 0xFD", "\x81\xFD", {esc(0x81), esc(0xFD)}},
    {"unassigned pair: its trail byte reads afresh", "\x85\x40z", {esc(0x85), u'@', u'z'}},
    {"unassigned pair whose trail byte is katakana", "\xEB\xB1", {esc(0xEB), u'ｱ'}},
    {"unassigned pair whose trail byte starts a pair", "\x85\x88\xB3", {esc(0x85), u'圧'}},
    {"unassigned pairs among kanji",
     "\x88\xB3\x85\x40\x97\xCD\xEA\xA5\x88\xB3",
     {u'圧', esc(0x85), u'@', u'力', esc(0xEA), u'･', u'圧'}},
};

class CodePage932Decode : public ::testing::TestWithParam<DecodeCase>
{
};

TEST_P(CodePage932Decode, ReadsAndWritesBack)
{
    ASSERT_TRUE(cp932::available()) << cp932::unavailableReason();
    const DecodeCase& c = GetParam();
    const std::u16string text = cp932::decode(c.bytes);
    EXPECT_EQ(hex(text), hex(c.text));
    std::string written;
    ASSERT_TRUE(cp932::encode(text, written)) << hex(text);
    EXPECT_EQ(hex(written), hex(c.written.empty() ? c.bytes : c.written));
    EXPECT_TRUE(cp932::fits(text));
}

// Named by number and the ASCII of their description, which alone would not tell some apart.
INSTANTIATE_TEST_SUITE_P(Cases, CodePage932Decode, ::testing::ValuesIn(DecodeCases),
                         [](const ::testing::TestParamInfo<DecodeCase>& test) {
                             std::string name = std::to_string(test.index);
                             for (const char* p = test.param.what; *p; ++p) {
                                 const char c = *p;
                                 if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
                                     name += c;
                                 else if (name.back() != '_')
                                     name += '_';
                             }
                             return name;
                         });

// Characters code page 932 has no code of its own for: encode refuses them whole.
TEST(CodePage932, CharactersItCannotHoldDoNotFit)
{
    const std::u16string cases[] = {
        u"µm",
        u"m²",
        u"€",
        u"\u00A5",
        u"\u00A0",
        u"é",
        u"가",
        u"\U0001F600",
        u"\uF8F0",
        u"\uF8F1",
        u"\uF8F2",
        u"\uF8F3",
        u"\uFFFD",
        // A lone surrogate that is no escape, and a high surrogate alone.
        std::u16string(1, char16_t(0xDC41)),
        std::u16string(1, char16_t(0xD800)),
        // In the middle of characters it holds.
        u"圧µ力",
        u"a\uF8F0b",
    };
    for (const std::u16string& text : cases) {
        std::string bytes;
        EXPECT_FALSE(cp932::encode(text, bytes)) << hex(text);
        EXPECT_FALSE(cp932::fits(text)) << hex(text);
    }
}

// Every byte from 0x80 up that does not decode comes back as itself, alone and after a character.
TEST(CodePage932, EscapesAreWrittenAsTheirBytes)
{
    for (int b = 0x80; b <= 0xFF; ++b) {
        const std::u16string text{u'圧', esc(static_cast<unsigned char>(b)), u'a'};
        std::string bytes;
        ASSERT_TRUE(cp932::encode(text, bytes)) << b;
        EXPECT_EQ(hex(bytes), hex(std::string("\x88\xB3") + char(b) + "a")) << b;
    }
}

// Every single byte and every lead/trail pair: what decodes to a character is written back as a code that
// decodes to the same character, and what does not decode is written back as itself.
TEST(CodePage932, EveryPairComesBack)
{
    int characters = 0;
    for (int lead = 0x00; lead <= 0xFF; ++lead) {
        for (int trail = -1; trail <= 0xFF; ++trail) {
            std::string bytes(1, char(lead));
            if (trail >= 0)
                bytes += char(trail);
            const std::u16string text = cp932::decode(bytes);
            std::string written;
            ASSERT_TRUE(cp932::encode(text, written)) << hex(bytes);
            EXPECT_EQ(hex(cp932::decode(written)), hex(text)) << hex(bytes);
            if (written != bytes) {
                // Only a pair that is a character held twice may change, to that character's other code.
                EXPECT_TRUE(trail >= 0 && text.size() == 1 && !isEscape(text[0]) && written.size() == 2)
                    << hex(bytes) << "-> " << hex(written);
            }
            if (trail < 0 && text.size() == 1 && !isEscape(text[0]))
                ++characters;
        }
    }
    // 0x00..0x80 and the 63 half-width katakana.
    EXPECT_EQ(characters, 0x81 + 63);
}

// A long run of pairs that map to nothing, between characters that do: every byte comes back, and the
// run still decodes in time.
TEST(CodePage932, LongRunsOfUnassignedPairs)
{
    std::string bytes;
    for (int k = 0; k < 20000; ++k)
        bytes += k % 3 == 0 ? "\x88\xB3" : "\x85\x85";
    const std::u16string text = cp932::decode(bytes);
    std::string written;
    ASSERT_TRUE(cp932::encode(text, written));
    EXPECT_EQ(written, bytes);
}

// FNV-1a over a sequence of 16-bit values, for the fingerprints below.
struct Fingerprint
{
    unsigned long long value = 1469598103934665603ULL;
    void add(unsigned v)
    {
        for (int k = 0; k < 2; ++k) {
            value ^= (v >> (8 * k)) & 0xFF;
            value *= 1099511628211ULL;
        }
    }
};

// Both back ends give the same text for every single byte and every pair of bytes, and the same bytes for
// every character of the BMP: the fingerprints are those of the ICU back end, checked on Windows against
// the Win32 one.
TEST(CodePage932, BothBackEndsAgreeEverywhere)
{
    Fingerprint decoded;
    for (int lead = 0x00; lead <= 0xFF; ++lead) {
        for (int trail = -1; trail <= 0xFF; ++trail) {
            std::string bytes(1, char(lead));
            if (trail >= 0)
                bytes += char(trail);
            for (char16_t u : cp932::decode(bytes))
                decoded.add(u);
            decoded.add(0xFFFF); // between inputs
        }
    }
    Fingerprint encoded;
    int held = 0;
    for (unsigned c = 0; c <= 0xFFFF; ++c) {
        std::string bytes;
        if (cp932::encode(std::u16string(1, char16_t(c)), bytes)) {
            ++held;
            for (unsigned char b : bytes)
                encoded.add(b);
        } else {
            encoded.add(0xFFFF);
        }
    }
    EXPECT_EQ(decoded.value, DecodeFingerprint);
    EXPECT_EQ(encoded.value, EncodeFingerprint);
    EXPECT_EQ(held, HeldCharacters);
}

} // namespace
} // namespace pelvarin
