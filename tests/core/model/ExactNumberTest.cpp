/*
 * Checks the exact fractions used for values and factors: how they round to 15-digit text, how a
 * decimal's range is decided, how typed values with 万 and 億 are read, and which fraction a stored
 * double factor stands for. Expected values are built by ratio() and decimal() without passing
 * through a double, so the comparisons are exact. The factor tests go from a single factor, read
 * from its own digits, to a group, where other factors can settle what one leaves open.
 */
#include "core/model/ExactNumber.h"
#include "core/model/FactorReading.h"
#include "core/model/ValueText.h"

#include "tests/core/GroupBuilders.h"
#include "tests/core/QtPrint.h"

#include <gtest/gtest.h>

namespace pelvarin::test {
namespace {

using Integer = ExactNumber::Integer;

ExactNumber ratio(long long p, long long q)
{
    return ExactNumber::fraction(Integer(p), Integer(q));
}

// The text goes straight to a fraction: 0.06250000000000005 as a double literal would already be
// rounded, and no longer a tie. value() throws on a text that is no number, so a typing error in a
// case can't pass unseen.
ExactNumber decimal(const char* text)
{
    return ExactNumber::fromDecimal(readDecimalNumber(QString::fromLatin1(text)).value());
}

TEST(ExactNumberTest, RoundsOnceTo15DigitsHalfAwayFromZero)
{
    // The 15th digit of 1.000000000000005 is the 14th decimal, and what follows is exactly half of
    // it, so the result ends in 1. Products stay exact however large they get: 1e300 times 1e9 is
    // held as 1e309, and only its text is refused, as nothing. The largest text allowed,
    // 1.79769313486232E+308, is itself slightly above the largest double, and so the second
    // refused case lies just beyond that text and not just beyond the double.
    const struct
    {
        ExactNumber number;
        std::optional<QString> text;
    } cases[] = {
        {ratio(1, 3), QStringLiteral("0.333333333333333")},
        {ratio(-2, 3), QStringLiteral("-0.666666666666667")},
        {ratio(4, 15), QStringLiteral("0.266666666666667")},
        {ExactNumber(), QStringLiteral("0")},
        {ExactNumber(1000000), QStringLiteral("1000000")},
        // Ties go away from zero, either sign; a tie to even would give ...0 and ...2.
        {decimal("0.06250000000000005"), QStringLiteral("0.0625000000000001")},
        {decimal("-1.000000000000005"), QStringLiteral("-1.00000000000001")},
        {decimal("1.000000000000025"), QStringLiteral("1.00000000000003")},
        {decimal("9.9999999999999951"), QStringLiteral("10")},
        // Exponent form where %.15G writes it, at least two exponent digits.
        {decimal("1e15"), QStringLiteral("1E+15")},
        {decimal("999999999999999.4"), QStringLiteral("999999999999999")},
        {decimal("123456789012345678"), QStringLiteral("1.23456789012346E+17")},
        {decimal("0.0001"), QStringLiteral("0.0001")},
        {decimal("-0.00001234"), QStringLiteral("-1.234E-05")},
        {decimal("1e-300") * decimal("1e-20"), QStringLiteral("1E-320")},
        {decimal("1e300") * decimal("1e8"), QStringLiteral("1E+308")},
        // Beyond a double either way: no number text that reads back.
        {decimal("1e300") * decimal("1e9"), std::nullopt},
        {decimal("-1.79769313486232e308") * ratio(10000000000001, 10000000000000), std::nullopt},
        {decimal("1.797693134862315e308"), QStringLiteral("1.79769313486232E+308")},
        {decimal("1e-300") * decimal("1e-24"), std::nullopt},
        {decimal("4.94065645841247e-324"), QStringLiteral("4.94065645841247E-324")},
        {decimal("4.940656458412465e-324"), QStringLiteral("4.94065645841247E-324")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.number.roundedNumberText(), c.text) << c.number.rational().str();
}

TEST(ExactNumberTest, DecimalRangeIsDecidedFromTheExponent)
{
    // Within runs from 4.94065645841247E-324 to 1.79769313486232E+308, the 15-digit texts of the
    // smallest and largest double, and the cases next to them fall just outside. A zero is Zero
    // whatever its exponent. An exponent such as 99999999999999999999 doesn't fit 64 bits and must
    // still give the right side, without overflowing and without building a number of that length.
    const struct
    {
        const char* text;
        DoubleRange range;
    } cases[] = {
        {"0", DoubleRange::Zero},
        {"-0.000e-999999999999", DoubleRange::Zero},
        {"1", DoubleRange::Within},
        {"4.94065645841247E-324", DoubleRange::Within},
        {"4.94065645841246E-324", DoubleRange::BelowSmallest},
        {"-1e-330", DoubleRange::BelowSmallest},
        {"1e-999999999", DoubleRange::BelowSmallest},
        {"1e-99999999999999999999", DoubleRange::BelowSmallest},
        {"1.79769313486232E+308", DoubleRange::Within},
        {"1.797693134862321E+308", DoubleRange::AboveLargest},
        {"1e99999999999999999999", DoubleRange::AboveLargest},
    };
    for (const auto& c : cases) {
        const std::optional<DecimalNumber> d = readDecimalNumber(QString::fromLatin1(c.text));
        ASSERT_TRUE(d.has_value()) << c.text;
        EXPECT_EQ(doubleRangeOf(*d), c.range) << c.text;
    }
    // A text that is no number has no range at all; it is turned down before the range is asked
    // for.
    EXPECT_FALSE(readDecimalNumber(u"1e").has_value());
    EXPECT_FALSE(readDecimalNumber(u"1.2.3").has_value());
}

TEST(ExactNumberTest, ValueTextReadsExactlyAndRefusesValuesOutOfRange)
{
    // 万 multiplies by 10000 and 億 by 100000000, so 1.5e-3億 is 0.0015 * 100000000 = 150000. The
    // range holds for the number before the sign too: 1e-400 is TooSmall and not 0, unlike in
    // readNumericText. Blanks around the text, full-width ones included, and thousands commas are
    // accepted, but not a blank between the number and 万.
    const struct
    {
        QString text;
        ExactValue::Status status;
        ExactNumber value;
    } cases[] = {
        {QStringLiteral("0.1"), ExactValue::Value, ratio(1, 10)},
        {QStringLiteral(" -2.5万 "), ExactValue::Value, ExactNumber(-25000)},
        {QStringLiteral("0.035万"), ExactValue::Value, ExactNumber(350)},
        {QStringLiteral("1.5e-3億"), ExactValue::Value, ExactNumber(150000)},
        {QStringLiteral("-0"), ExactValue::Value, ExactNumber()},
        {QStringLiteral("0e-999999999"), ExactValue::Value, ExactNumber()},
        {QStringLiteral("1e-400"), ExactValue::TooSmall, {}},
        {QStringLiteral("-1e-330万"), ExactValue::TooSmall, {}},
        {QStringLiteral("1e-999999999"), ExactValue::TooSmall, {}},
        {QStringLiteral("1e400"), ExactValue::TooLarge, {}},
        {QStringLiteral("1e999999999万"), ExactValue::TooLarge, {}},
        {QStringLiteral("　1,000.5万 "), ExactValue::Value, ExactNumber(10005000)},
        {QStringLiteral("1.5 万"), ExactValue::NotValue, {}},
        {QStringLiteral("abc"), ExactValue::NotValue, {}},
    };
    for (const auto& c : cases) {
        const ExactValue read = readExactValueText(c.text);
        EXPECT_EQ(read.status, c.status) << c.text.toStdString();
        // For a refused text the value has to be the default ExactNumber, which is 0, and not a
        // half-read number.
        EXPECT_EQ(read.value, c.value) << c.text.toStdString();
    }
}

TEST(FactorReadingTest, OwnReadingIsAShortFractionThe15DigitsPin)
{
    // Many numbers share the same 15 digits; a fraction with a short denominator among them is
    // taken as the one meant. 5000/127 is 39.37007874015748..., which rounds to 39.3700787401575.
    // For 1e15 the 15th digit counts tens, so 1000000000000001 would round to the same digits and
    // nothing is pinned.
    const struct
    {
        double factor;
        std::optional<ExactNumber> own;
    } cases[] = {
        {0.333333333333333, ratio(1, 3)},
        {-0.333333333333333, ratio(-1, 3)},
        {0.266666666666667, ratio(4, 15)},
        {39.3700787401575, ratio(5000, 127)},
        {6076.1154855643, ratio(2315000, 381)}, // a 0 in its 15th place: still a rounding
        {0.3048, ratio(381, 1250)},
        {3, ExactNumber(3)},
        // Arbitrary digits, where a fraction in the interval would need a long denominator.
        {1.23456789012345, std::nullopt},
        {2.71828182845905, std::nullopt},
        {3.14159265358979, std::nullopt},
        // Too large for the interval to pin even a whole number.
        {1e15, std::nullopt},
        // More than 15 digits: reads as itself.
        {0.1 + 0.2, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ownFactorReading(c.factor), c.own) << c.factor;
}

TEST(FactorReadingTest, TheGroupPinsWhatOneFactorLeavesOpen)
{
    // au to 海里 is 37399467675/463, too long a denominator for its own digits; au to m and m to 海里 give it.
    clsUnitGroup group =
        makeGroup(QStringLiteral("長さ"), {QStringLiteral("m"), QStringLiteral("海里"), QStringLiteral("au")},
                  {{1, 0.000539956803455724, 6.68458712226845e-12},
                   {1852, 1, 1.23798553504412e-08},
                   {149597870700, 80776388.0669546, 1}});
    // Row and column are the units converted from and to. 3 to 1 is 149597870700 and 1 to 2 is
    // 1/1852; their product, reduced by 4, is 37399467675/463.
    EXPECT_EQ(group.factorReading(3, 2), ratio(37399467675, 463));
    EXPECT_EQ(group.factorReading(1, 2), ratio(1, 1852));
    EXPECT_EQ(group.factorReading(2, 2), ExactNumber(1));
    EXPECT_EQ(group.factorReading(3, 2).roundedNumberText(), QStringLiteral("80776388.0669546"));

    // A change to a factor drops what was read from the old one.
    group.Input_UnitConvVal(2, 1, 1853.0);
    // The reading of 1852 must not be left over from before the change. Only the factor from 2 to
    // 1 is replaced; the one from 1 to 2 keeps its old value.
    EXPECT_EQ(group.factorReading(2, 1), ExactNumber(1853));
    // Taken after 1853 was read, so the copy may hold that reading too. The next change to the
    // original must not reach it.
    const clsUnitGroup copy = group;
    group.Input_UnitConvVal(2, 1, -0.5);
    EXPECT_EQ(group.factorReading(2, 1), ratio(-1, 2));
    EXPECT_EQ(copy.factorReading(2, 1), ExactNumber(1853));

    // A user's own factor of 15 arbitrary digits reads as written.
    const clsUnitGroup own =
        clsUnitGroup::fromTwoUnits(StoredName(QStringLiteral("g")), StoredName(QStringLiteral("a")), StoredName(QStringLiteral("b")), 2.71828182845905);
    // No short fraction fits these digits, and the group has no third unit to go through, so the
    // reading is the decimal itself and not the binary value of the double.
    EXPECT_EQ(own.factorReading(1, 2), decimal("2.71828182845905"));
}

} // namespace
} // namespace pelvarin::test
