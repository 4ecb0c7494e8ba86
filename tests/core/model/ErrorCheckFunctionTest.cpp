/*
 * Checks which texts are accepted as a group name, a unit name or a conversion factor. Each case
 * names a rule, a text and the expected answer; check() passes the text to the function for that
 * rule, and one parameterized test runs all three lists. The cases sit on both sides of each
 * limit: 14 characters for a group name, 8 for a unit name, and for a factor any numeric text
 * whose value is finite and not 0.
 */
#include "core/model/ErrorCheckFunction.h"

#include "tests/core/QtPrint.h"

#include <gtest/gtest.h>

namespace pelvarin {
namespace {

enum class Rule { GroupName, UnitName, ConvVal };

struct RuleCase
{
    Rule rule;
    QString value;
    bool passes;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RuleCase. Without it a failed case would be shown as raw bytes.
void PrintTo(const RuleCase& c, std::ostream* os)
{
    // Indexed by the value of Rule, so the names must keep the order of the enumerators.
    static const char* const names[] = {"GroupNameCheck", "UnitNameCheck", "ConvValCheck"};
    *os << names[int(c.rule)] << "(\"" << c.value.toStdString() << "\")";
}

bool check(Rule rule, const QString& value)
{
    switch (rule) {
    case Rule::GroupName:
        return GroupNameCheck(value);
    case Rule::UnitName:
        return UnitNameCheck(value);
    case Rule::ConvVal:
        return ConvValCheck(value);
    }
    // Reached only by a value that is no enumerator. With no default in the switch, a compiler can
    // warn when a new Rule has no case.
    return false;
}

class ValidityRuleTest : public ::testing::TestWithParam<RuleCase>
{
};

TEST_P(ValidityRuleTest, AcceptsOrRejects)
{
    EXPECT_EQ(check(GetParam().rule, GetParam().value), GetParam().passes);
}

// Exactly at the limit: three times the four characters 単位変換, then 単位, makes 14.
const QString Kanji14 = QStringLiteral("単位変換単位変換単位変換単位");
// One character outside the basic plane, held as two UTF-16 units. Repeated 14 times it has a
// size() of 28 and must still pass, so the rule can't be a plain test of size().
const QString Emoji = QStringLiteral("\U0001F600");

// Blanks are neither trimmed nor ignored: one blank alone is a name, and 長さ with seven blanks on
// each side counts 7 + 2 + 7 = 16 and fails. Only the ASCII comma is refused, which is the one
// that separates the fields of the data file.
INSTANTIATE_TEST_SUITE_P(
    GroupNames, ValidityRuleTest,
    ::testing::Values(RuleCase{Rule::GroupName, Kanji14, true},         // 14 characters
                      RuleCase{Rule::GroupName, Kanji14 + u'a', false}, // 15
                      RuleCase{Rule::GroupName, QString(14, u'a'), true},
                      RuleCase{Rule::GroupName, QString(15, u'a'), false},
                      RuleCase{Rule::GroupName, Emoji.repeated(14), true}, // 28 UTF-16 units
                      RuleCase{Rule::GroupName, Emoji.repeated(15), false}, RuleCase{Rule::GroupName, QString(), false},
                      RuleCase{Rule::GroupName, QStringLiteral(" "), true}, // blanks count and are kept
                      RuleCase{Rule::GroupName, QStringLiteral("       長さ       "), false}, // 16 with blanks
                      RuleCase{Rule::GroupName, QStringLiteral("長,さ"), false},
                      RuleCase{Rule::GroupName, QStringLiteral(","), false},
                      RuleCase{Rule::GroupName, QStringLiteral("長，さ"), true})); // full-width comma

// The same rules with a limit of 8. キロメートル毎時 is 8 characters, so full-width characters count no
// more than ASCII ones.
INSTANTIATE_TEST_SUITE_P(UnitNames, ValidityRuleTest,
                         ::testing::Values(RuleCase{Rule::UnitName, QStringLiteral("abcdefgh"), true},
                                           RuleCase{Rule::UnitName, QStringLiteral("abcdefghi"), false},
                                           RuleCase{Rule::UnitName, QStringLiteral("キロメートル毎時"), true},
                                           RuleCase{Rule::UnitName, QStringLiteral("キロメートル毎時x"), false},
                                           RuleCase{Rule::UnitName, Emoji.repeated(8), true},
                                           RuleCase{Rule::UnitName, Emoji.repeated(9), false},
                                           RuleCase{Rule::UnitName, QStringLiteral("µm"), true},
                                           RuleCase{Rule::UnitName, QString(), false},
                                           RuleCase{Rule::UnitName, QStringLiteral("k,m"), false},
                                           RuleCase{Rule::UnitName, QStringLiteral("k，m"), true}));

// The value decides, not the spelling: 0e10 is 0, and 1e-400 becomes 0 when read, so both fail
// like a plain 0. A comma is refused even as a thousands separator, while blanks around the number
// are allowed.
INSTANTIATE_TEST_SUITE_P(
    Factors, ValidityRuleTest,
    ::testing::Values(
        RuleCase{Rule::ConvVal, QStringLiteral("0"), false}, RuleCase{Rule::ConvVal, QStringLiteral("0.0"), false},
        RuleCase{Rule::ConvVal, QStringLiteral("-0"), false}, RuleCase{Rule::ConvVal, QStringLiteral("0e10"), false},
        RuleCase{Rule::ConvVal, QStringLiteral("1e-400"), false}, // rounds to 0
        RuleCase{Rule::ConvVal, QString(), false}, RuleCase{Rule::ConvVal, QStringLiteral("   "), false},
        RuleCase{Rule::ConvVal, QStringLiteral("abc"), false}, RuleCase{Rule::ConvVal, QStringLiteral("1e400"), false},
        RuleCase{Rule::ConvVal, QStringLiteral("-2"), true}, RuleCase{Rule::ConvVal, QStringLiteral("1e3"), true},
        RuleCase{Rule::ConvVal, QStringLiteral("  5  "), true},
        RuleCase{Rule::ConvVal, QStringLiteral("1E-310"), true}, // a subnormal is not 0
        RuleCase{Rule::ConvVal, QStringLiteral("1,000"), false}, RuleCase{Rule::ConvVal, QStringLiteral("1,"), false}));

// The overload for a double. -0.0 compares equal to 0.0 and so is refused too, while a subnormal
// differs from 0 and passes.
TEST(ConvValCheck, Numbers)
{
    EXPECT_FALSE(ConvValCheck(0.0));
    EXPECT_FALSE(ConvValCheck(-0.0));
    EXPECT_TRUE(ConvValCheck(-2.0));
    EXPECT_TRUE(ConvValCheck(1e-310));
}

} // namespace
} // namespace pelvarin
