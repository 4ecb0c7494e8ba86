/*
 * Checks the pair of functions that read numeric text into a double and write a double as text of
 * 15 significant digits, and beside them the storable-factor test, the trimming of blanks and the
 * counting of characters. The rule that ties the pair together is that the text of a finite double
 * reads back and is then written as the same text again. The reader is held against tables of
 * cases and against a regular expression with strtod, the writer against a table and printf. The
 * random values come from fixed seeds.
 */
#include "core/model/NumberText.h"

#include "tests/core/QtPrint.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace pelvarin {
namespace {

// Its 15-digit text, 1.79769313486232E+308, is greater than the double itself, which is
// 1.7976931348623157e308. The tests at the upper end turn on that.
constexpr double Largest = std::numeric_limits<double>::max();
// The smallest subnormal, not numeric_limits::min(), which is the smallest normal double.
constexpr double Smallest = std::numeric_limits<double>::denorm_min();

struct NumericCase
{
    // UTF-16, so that cases can hold full-width digits and blanks. It is read up to the first
    // null, so a text with a null inside can't be given here.
    const char16_t* text;
    std::optional<double> value; // nothing: not numeric text
};

// The quotes make blanks at either end of the text visible in a failure message.
void PrintTo(const NumericCase& c, std::ostream* os)
{
    *os << '"' << QString::fromUtf16(c.text).toStdString() << '"';
}

class NumericTextTest : public ::testing::TestWithParam<NumericCase>
{
};

TEST_P(NumericTextTest, ReadsOnlyTheDefinedForms)
{
    const NumericCase& c = GetParam();
    const std::optional<double> value = readNumericText(QString::fromUtf16(c.text));
    ASSERT_EQ(value.has_value(), c.value.has_value());
    if (c.value) {
        EXPECT_EQ(*value, *c.value);
        // -0.0 equals 0.0, so the sign has to be compared separately.
        EXPECT_EQ(std::signbit(*value), std::signbit(*c.value));
    }
    EXPECT_EQ(isNumericText(QString::fromUtf16(c.text)), c.value.has_value());
    // The factors of a file are read from their bytes as Latin-1 text, by the same rule.
    const QString text = QString::fromUtf16(c.text);
    // Texts with characters above U+00FF have no Latin-1 form and are skipped. The no-break space
    // and the yen sign do have one, so bytes above 0x7F are tried as well.
    if (std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() < 0x100; })) {
        const QByteArray latin1 = text.toLatin1();
        // The view doesn't own its bytes, so the array has to be a named variable that outlives
        // it.
        const std::optional<double> fromBytes = readNumericText(QLatin1StringView(latin1));
        ASSERT_EQ(fromBytes.has_value(), c.value.has_value());
        if (c.value) {
            EXPECT_EQ(std::signbit(*fromBytes), std::signbit(*c.value));
        }
        if (c.value) {
            EXPECT_EQ(*fromBytes, *c.value);
        }
    }
}

// The reader leaves the grammar to from_chars once it has checked the sign and the first character after
// it. Every text of up to five characters drawn from the ones that matter (digits, point, exponent letters,
// signs, the blank, and letters that begin "inf", "nan" and hexadecimal numbers) reads, in both widths,
// exactly when it matches the grammar, as the number the C library's correctly rounded strtod gives it;
// "9e999" and its like match but are beyond the largest double.
TEST(NumericText, FromCharsReadsExactlyTheGrammar)
{
    // Digits are needed before the point or after it, so 1. and .5 match but a lone point doesn't.
    // \z is used rather than $, which would also match before a final newline.
    const QRegularExpression grammar(QStringLiteral("\\A *[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)? *\\z"));
    constexpr char Alphabet[] = "019.eE+- xinfa";
    // The - 1 leaves out the terminating null, which makes 14 letters. Lengths 0 to 5 then give 1
    // + 14 + 196 + 2744 + 38416 + 537824 = 579195 texts.
    constexpr int Letters = sizeof Alphabet - 1;
    std::string text;
    int numeric = 0;
    for (int length = 0; length <= 5; ++length) {
        int combinations = 1;
        for (int k = 0; k < length; ++k)
            combinations *= Letters;
        // n is read as a number in base 14, lowest digit first, so each text of this length comes
        // up exactly once. For length 2, n = 17 gives 17 % 14 = 3, the point, then 1, the digit 1:
        // the text is .1. Length 0 has one combination, the empty text.
        for (int n = 0; n < combinations; ++n) {
            text.clear();
            for (int k = 0, rest = n; k < length; ++k, rest /= Letters)
                text += Alphabet[rest % Letters];
            const QString wide = QString::fromLatin1(text);
            std::optional<double> expected;
            if (grammar.match(wide).hasMatch()) {
                // Called only after a match, because strtod by itself also takes inf, nan and
                // hexadecimal numbers and stops quietly at the first character it can't use.
                const double value = std::strtod(text.c_str(), nullptr);
                if (std::isfinite(value))
                    expected = value;
            }
            const std::optional<double> fromText = readNumericText(wide);
            const std::optional<double> fromBytes =
                readNumericText(QLatin1StringView(text.data(), qsizetype(text.size())));
            // Asserted, so the run stops at the first text that goes wrong and the values further
            // down are there to be read.
            ASSERT_EQ(fromText.has_value(), expected.has_value()) << text;
            ASSERT_EQ(fromBytes.has_value(), expected.has_value()) << text;
            if (expected) {
                ++numeric;
                EXPECT_EQ(*fromText, *expected) << text;
                EXPECT_EQ(*fromBytes, *expected) << text;
            }
        }
    }
    EXPECT_GT(numeric, 1000); // the alphabet does reach the numbers
}

INSTANTIATE_TEST_SUITE_P(
    Forms, NumericTextTest,
    ::testing::Values(
        // digits, sign, one decimal point, exponent
        NumericCase{u"0", 0.0}, NumericCase{u"5", 5.0}, NumericCase{u"+5", 5.0}, NumericCase{u"-2", -2.0},
        NumericCase{u"-2.5", -2.5}, NumericCase{u"00012", 12.0}, NumericCase{u"1.", 1.0}, NumericCase{u".5", 0.5},
        NumericCase{u"-.5", -0.5}, NumericCase{u"+.5", 0.5}, NumericCase{u"1e3", 1000.0}, NumericCase{u"1E3", 1000.0},
        NumericCase{u"1e+3", 1000.0}, NumericCase{u"1e-3", 0.001}, NumericCase{u"1.5E-07", 1.5e-7},
        NumericCase{u"2.e2", 200.0}, NumericCase{u".5e1", 5.0}, NumericCase{u"1e0003", 1000.0},
        NumericCase{u"0.333333333333333", 0.333333333333333},
        // ASCII blanks around the number are removed, nothing else is
        NumericCase{u" 5 ", 5.0}, NumericCase{u"   -2.5   ", -2.5}, NumericCase{u"\t5", std::nullopt},
        NumericCase{u"5\t", std::nullopt}, NumericCase{u"\u30005", std::nullopt}, NumericCase{u"5\u00a0", std::nullopt},
        NumericCase{u"5\r", std::nullopt},
        // nothing that is not a number
        NumericCase{u"", std::nullopt}, NumericCase{u" ", std::nullopt}, NumericCase{u"   ", std::nullopt},
        NumericCase{u".", std::nullopt}, NumericCase{u"+", std::nullopt}, NumericCase{u"-", std::nullopt},
        NumericCase{u"+.", std::nullopt}, NumericCase{u"e3", std::nullopt}, NumericCase{u"E", std::nullopt},
        NumericCase{u".e3", std::nullopt},
        // an exponent needs digits (from_chars alone would stop at "1e")
        NumericCase{u"1e", std::nullopt}, NumericCase{u"1e+", std::nullopt}, NumericCase{u"1e-", std::nullopt},
        NumericCase{u"1 e3", std::nullopt}, NumericCase{u"1e 3", std::nullopt}, NumericCase{u"1e3.5", std::nullopt},
        NumericCase{u"1e3e3", std::nullopt}, NumericCase{u"1e--3", std::nullopt},
        // one sign, one point
        NumericCase{u"--1", std::nullopt}, NumericCase{u"+-1", std::nullopt}, NumericCase{u"1-", std::nullopt},
        NumericCase{u"1.2.3", std::nullopt}, NumericCase{u"1..2", std::nullopt}, NumericCase{u"1 2", std::nullopt},
        // forms that other number readers take
        NumericCase{u"inf", std::nullopt}, NumericCase{u"-inf", std::nullopt}, NumericCase{u"infinity", std::nullopt},
        NumericCase{u"Infinity", std::nullopt}, NumericCase{u"nan", std::nullopt}, NumericCase{u"NaN", std::nullopt},
        NumericCase{u"0x10", std::nullopt}, NumericCase{u"0x1p3", std::nullopt}, NumericCase{u"1d3", std::nullopt},
        NumericCase{u"1D3", std::nullopt}, NumericCase{u"1,000", std::nullopt}, NumericCase{u"1,5", std::nullopt},
        NumericCase{u"1_000", std::nullopt}, NumericCase{u"\u00a51", std::nullopt}, NumericCase{u"$1", std::nullopt},
        NumericCase{u"1f", std::nullopt}, NumericCase{u"\uff11", std::nullopt}, NumericCase{u"\u0663", std::nullopt}));

TEST(NumericText, ControlCharactersAreNotBlanks)
{
    // The null is added as a QChar because it would end a literal. A reader that took the text as
    // null-terminated would see a plain 1 here.
    EXPECT_FALSE(readNumericText(QStringLiteral("1") + QChar(0)));
    EXPECT_FALSE(readNumericText(QChar(0) + QStringLiteral("1")));
    EXPECT_FALSE(readNumericText(QStringLiteral("1\n")));
}

TEST(NumericText, NegativeZeroIsZero)
{
    for (const char* text : {"-0", "-0.0", "-0e5", "+0"}) {
        const std::optional<double> value = readNumericText(QString::fromLatin1(text));
        ASSERT_TRUE(value) << text;
        EXPECT_EQ(*value, 0.0) << text;
        // The reader keeps the sign of a negative zero, but the writer drops it, so -0 never
        // appears in written text.
        EXPECT_EQ(numberText(*value), QStringLiteral("0")) << text;
    }
}

// Magnitudes beyond the largest double are not numeric, so no infinity ever enters a group, except up to
// the number text of the largest double, which must read back for the round trip to stay whole.
TEST(NumericText, LargestDoubleAndBeyond)
{
    // 15 digits followed by 294 zeros make a whole number of 309 digits, which is
    // 1.79769313486232E+308 without an exponent.
    const QString zeros294(294, u'0');
    // Ordinary rounding would take 1.79769313486232E+308 to infinity, so the reader has to let it
    // through as Largest. The limit is one of value, not of spelling: a shifted point, written-out
    // zeros or trailing zeros change nothing, but a single 1 in the 21st digit goes beyond it and
    // is refused.
    const struct
    {
        QString text;
        std::optional<double> value;
    } cases[] = {
        {QStringLiteral("1.79769313486232E+308"), Largest},
        {QStringLiteral("-1.79769313486232E+308"), -Largest},
        {QStringLiteral("1.7976931348623157e308"), Largest},
        {QStringLiteral("0.179769313486232e309"), Largest},
        {QStringLiteral("179769313486232") + zeros294, Largest},
        {QStringLiteral("1.797693134862320000E+308"), Largest},
        {QStringLiteral("1.79769313486232000001E+308"), std::nullopt},
        {QStringLiteral("1.79769313486233E+308"), std::nullopt},
        {QStringLiteral("179769313486233") + zeros294, std::nullopt},
        {QStringLiteral("1.8e308"), std::nullopt},
        {QStringLiteral("1e309"), std::nullopt},
        {QStringLiteral("-1e400"), std::nullopt},
        {QStringLiteral("1e99999999999999999999"), std::nullopt},
        {QStringLiteral("1") + QString(400, u'0'), std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<double> value = readNumericText(c.text);
        ASSERT_EQ(value.has_value(), c.value.has_value()) << c.text.toStdString();
        if (c.value) {
            EXPECT_EQ(*value, *c.value) << c.text.toStdString();
        }
    }
}

// A magnitude too small rounds to the nearest double: a subnormal, or 0.
TEST(NumericText, TinyMagnitudesRoundToNearest)
{
    // from_chars reports the same error for too large and too small, so the reader must tell them
    // apart: the first is no number, the second is a 0 that keeps its sign. Half of Smallest is
    // about 2.47e-324, so 3e-324 rounds up to Smallest and 2e-324 down to 0. A zero with a huge
    // exponent is still 0, whichever sign the exponent has.
    const struct
    {
        QString text;
        double value;
    } cases[] = {
        {QStringLiteral("1E-310"), 1e-310},
        {QStringLiteral("-1E-310"), -1e-310},
        {QStringLiteral("4.94065645841247E-324"), Smallest},
        {QStringLiteral("3e-324"), Smallest},
        {QStringLiteral("2.2250738585072014e-308"), std::numeric_limits<double>::min()},
        {QStringLiteral("2e-324"), 0.0},
        {QStringLiteral("1e-400"), 0.0},
        {QStringLiteral("-1e-400"), -0.0},
        {QStringLiteral("1e-99999999999999999999"), 0.0},
        {QStringLiteral("0.") + QString(400, u'0') + u'1', 0.0},
        {QStringLiteral("0e999999"), 0.0},
        {QStringLiteral("0e99999999999999999999"), 0.0},
        {QStringLiteral("-0.0e-99999999999999999999"), -0.0},
        {QStringLiteral("0.000e-99999"), 0.0},
    };
    for (const auto& c : cases) {
        const std::optional<double> value = readNumericText(c.text);
        ASSERT_TRUE(value) << c.text.toStdString();
        EXPECT_EQ(*value, c.value) << c.text.toStdString();
        EXPECT_EQ(std::signbit(*value), std::signbit(c.value)) << c.text.toStdString();
    }
}

TEST(NumericText, LongDigitStrings)
{
    // Far more digits than a double can hold. They must neither be cut off in a way that shifts
    // the result nor be refused for their length.
    const QString third = QStringLiteral("0.") + QString(2000, u'3');
    ASSERT_TRUE(readNumericText(third));
    EXPECT_EQ(*readNumericText(third), 1.0 / 3.0);
    // 309 nines are just under 1e309 and so beyond the largest double, while 308 nines are just
    // under 1e308 and round to it.
    EXPECT_FALSE(readNumericText(QString(309, u'9')));
    ASSERT_TRUE(readNumericText(QString(308, u'9')));
    EXPECT_EQ(*readNumericText(QString(308, u'9')), 1e308);
}

struct NumberTextCase
{
    double value;
    const char* text;
};

class NumberTextTest : public ::testing::TestWithParam<NumberTextCase>
{
};

TEST_P(NumberTextTest, WritesFifteenSignificantDigits)
{
    EXPECT_EQ(numberText(GetParam().value), QString::fromLatin1(GetParam().text));
}

// The form is chosen after rounding to 15 digits. 999999999999999.5 rounds up to 1000000000000000,
// which has 16 digits, and so becomes 1E+15, while 999999999999999 stays plain. At the low end
// 0.0001 is the last power of ten in plain form. Trailing zeros are dropped, which is why 0.1 +
// 0.2 gives 0.3.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextTest,
    ::testing::Values(
        NumberTextCase{0.0, "0"}, NumberTextCase{-0.0, "0"}, NumberTextCase{1.0, "1"}, NumberTextCase{100.0, "100"},
        NumberTextCase{0.001, "0.001"}, NumberTextCase{0.01, "0.01"}, NumberTextCase{-2.5, "-2.5"},
        NumberTextCase{1.0 / 3.0, "0.333333333333333"}, NumberTextCase{2.0 / 3.0, "0.666666666666667"},
        NumberTextCase{0.1 + 0.2, "0.3"}, NumberTextCase{1000.0 * 0.001, "1"},
        NumberTextCase{123456789012345.0, "123456789012345"}, NumberTextCase{100000000000000.0, "100000000000000"},
        NumberTextCase{999999999999999.0, "999999999999999"}, NumberTextCase{1e15, "1E+15"},
        NumberTextCase{999999999999999.5, "1E+15"}, NumberTextCase{1234567890123456.0, "1.23456789012346E+15"},
        NumberTextCase{1e21, "1E+21"}, NumberTextCase{1e100, "1E+100"}, NumberTextCase{-1e100, "-1E+100"},
        NumberTextCase{0.0001, "0.0001"}, NumberTextCase{0.00001, "1E-05"}, NumberTextCase{1.5e-7, "1.5E-07"},
        NumberTextCase{1e-7, "1E-07"}, NumberTextCase{1e-100, "1E-100"},
        NumberTextCase{Largest, "1.79769313486232E+308"}, NumberTextCase{-Largest, "-1.79769313486232E+308"},
        NumberTextCase{Smallest, "4.94065645841247E-324"},
        NumberTextCase{std::numeric_limits<double>::min(), "2.2250738585072E-308"}));

std::string printf15G(double value)
{
    // The longest result has 22 characters: a sign, 15 digits, a point and an exponent such as
    // E-324.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    return buffer;
}

// Doubles spread over every exponent: random sign and mantissa bits, exponent field uniform, so
// subnormals, the largest magnitudes and every switch of form are met.
std::vector<double> randomDoubles(std::size_t count, std::uint64_t seed)
{
    // The standard fixes the output of this generator, so a seed gives the same bit patterns with
    // every library.
    std::mt19937_64 random(seed);
    std::vector<double> values;
    while (values.size() < count) {
        const std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        // An exponent field of all ones means infinity or NaN. These are dropped and drawn again,
        // so the result still has count values.
        if (std::isfinite(value))
            values.push_back(value);
    }
    return values;
}

// The exponent form switches where C's %.15G switches (after rounding to 15 digits), with the same
// digits; only -0 differs.
TEST(NumberText, SwitchesFormWherePrintfDoes)
{
    std::vector<double> values = randomDoubles(20000, 20240601);
    // Runs past both ends of the double range on purpose. There p is 0 or infinity and is filtered
    // out, but nextafter turns it into the smallest or largest double, so both ends are tested
    // too.
    for (int e = -330; e <= 310; ++e) {
        const double p = std::pow(10.0, e);
        // The factors just under 10 lie around the point where the 15th digit rounds up and
        // carries into the next power of ten, which can change the form as well as the digits.
        for (double v : {p, std::nextafter(p, 0.0), std::nextafter(p, HUGE_VAL), 9.999999999999995 * p,
                         9.99999999999999 * p, 9.9999999999999949 * p, 1.5 * p})
            if (std::isfinite(v) && v != 0)
                values.push_back(v);
    }
    for (double v : values)
        ASSERT_EQ(numberText(v).toStdString(), printf15G(v)) << "bits of " << v;
}

TEST(NumberText, RandomDoublesRoundTrip)
{
    std::vector<double> values = randomDoubles(50000, 7);
    std::mt19937_64 random(11);
    // Numbers of everyday size, which are rare among random bit patterns. Unlike the generator,
    // the distribution isn't fixed by the standard, so these values can differ between libraries.
    std::uniform_real_distribution<double> ordinary(-1e6, 1e6);
    for (int i = 0; i < 20000; ++i)
        values.push_back(ordinary(random));
    for (double v : {Largest, -Largest, std::nextafter(Largest, 0.0), Smallest, -Smallest, 1e-310, 0.1, 1.0 / 3.0})
        values.push_back(v);

    for (double v : values) {
        const QString text = numberText(v);
        const std::optional<double> back = readNumericText(text);
        ASSERT_TRUE(back) << text.toStdString();
        ASSERT_TRUE(std::isfinite(*back)) << text.toStdString();
        // Texts are compared, not doubles: the value read back may differ from v in its last bits,
        // but it has to lead to the same text, or a file would change with every save.
        ASSERT_EQ(numberText(*back), text) << "bits of " << v;
        // 15 significant digits keep a value to within half a unit of the 15th digit.
        if (std::fabs(v) >= std::numeric_limits<double>::min()) {
            // The loss is greatest just above a power of ten: near 1 the 15th digit counts 1e-14,
            // and half of that is 5e-15 of the value. The extra 0.1 is room for the rounding on
            // reading back. Subnormals are left out because they have fewer significant bits, so
            // their neighbours lie further apart for their size.
            ASSERT_LE(std::fabs(*back - v), std::fabs(v) * 5.1e-15) << text.toStdString();
        }
    }
}

TEST(NumberText, StorableFactors)
{
    // A factor has to be finite and not 0; its sign and size don't matter. NaN needs its own case
    // because it compares unequal to 0 and would pass a test for that alone.
    const struct
    {
        double value;
        bool storable;
    } cases[] = {
        {1.0, true},
        {-2.5, true},
        {Largest, true},
        {-Largest, true},
        {Smallest, true},
        {1e-320, true},
        {0.0, false},
        {-0.0, false},
        {HUGE_VAL, false},
        {-HUGE_VAL, false},
        {std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isStorableFactor(c.value), c.storable) << c.value;
}

TEST(Blanks, OnlyTheAsciiSpaceIsTrimmed)
{
    // QString::trimmed() would take away tabs, newlines and the full-width blank as well, so it
    // can't stand in for these functions. In the sixth case the full-width blank is all that is
    // left between two ASCII ones. Both functions must give the same result for each text.
    const struct
    {
        const char16_t* text;
        const char16_t* trimmed;
    } cases[] = {
        {u"", u""},
        {u"   ", u""},
        {u"  a b  ", u"a b"},
        {u"\ta\t", u"\ta\t"},
        {u"\u3000a\u3000", u"\u3000a\u3000"},
        {u" \u3000 ", u"\u3000"},
        {u"\na\n", u"\na\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trimBlanks(QString::fromUtf16(c.text)), QString::fromUtf16(c.trimmed));
        EXPECT_EQ(trimmedBlanks(QString::fromUtf16(c.text)), QString::fromUtf16(c.trimmed));
    }
}

TEST(Characters, CountsCodePoints)
{
    // size() counts UTF-16 units and gives 4 for the text with a, an emoji and b, where 3 is
    // expected. Nothing is composed or normalized, so e with a separate accent stays 2.
    const struct
    {
        const char16_t* text;
        qsizetype count;
    } cases[] = {
        {u"", 0},
        {u"abc", 3},
        {u"圧力", 2},
        {u"ｷﾛ", 2},
        {u"\U0001F600", 1},
        {u"a\U0001F600b", 3},
        {u"\U00020B9F\U00020B9F", 2}, // kanji outside the basic plane
        {u"e\u0301", 2},              // a combining accent is a character of its own
    };
    for (const auto& c : cases)
        EXPECT_EQ(characterCount(QString::fromUtf16(c.text)), c.count) << QString::fromUtf16(c.text).toStdString();

    // A lone surrogate (a broken pair) still counts as one character.
    EXPECT_EQ(characterCount(QString(QChar(0xD800))), 1);
    // The two halves in the wrong order form no pair, so each counts by itself.
    EXPECT_EQ(characterCount(QString(QChar(0xDC00)) + QChar(0xD800)), 2);
}

} // namespace
} // namespace pelvarin
