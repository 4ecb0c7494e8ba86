/*
 * Tests the splitting of a converted value into compound units, such as 1.8 m into yards, feet and
 * inches. The fixture builds one table from the bundled data and two extra groups read through the
 * ordinary data reader. Both tests look up groups and units by name in that table and pass the
 * numbers found to the conversion together with the value as text. One test compares the compounds
 * themselves, chain and text; the other compares the finished result lines.
 */
#include "core/uses/Compounds.h"
#include "core/format/CommonFunction.h"
#include "core/uses/ConvertResultText.h"

#include "tests/core/GroupBuilders.h"
#include "tests/core/QtPrint.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace pelvarin {

// Lets googletest print a failed comparison as chain and text instead of raw bytes. It is found
// through the namespace of its argument, so it has to stay outside the test namespace.
void PrintTo(const Compound& compound, std::ostream* os)
{
    *os << compound.chain.toStdString() << ' ' << compound.text.toStdString();
}

namespace test {
namespace {

// The bundled data's groups, with the factors people convert with, and two groups of a user's own.
class CompoundsTest : public ::testing::Test
{
protected:
    // A failed ASSERT here makes googletest skip the test body, so no case runs against a
    // half-built table.
    void SetUp() override
    {
        ASSERT_TRUE(readBundledData(table).ok());
        MessageRecorder messages;
        GroupTable own;
        // In the second group the later 分 carries the same factors as 時間. A chain that took it
        // would see a ratio of 1 instead of 60, and 1.5 時間 would no longer come out as 1時間30分.
        ASSERT_TRUE(readDataBytes(crlfLines({QStringLiteral(" 2 "), QString(),
                                             // 1 ft is 12.5 in here: no whole-number ratio, no chain
                                             QStringLiteral("長さ(独自),3,yd,ft,in"), QStringLiteral("1,3,37.5"),
                                             QStringLiteral("0.333333333333333,1,12.5"),
                                             QStringLiteral("0.0266666666666667,0.08,1"), QString(),
                                             // 分 twice: the chain takes the first
                                             QStringLiteral("時刻,4,時間,分,秒,分"), QStringLiteral("1,60,3600,1"),
                                             QStringLiteral("0.0166666666666667,1,60,0.0166666666666667"),
                                             QStringLiteral("0.000277777777777778,0.0166666666666667,1,"
                                                            "0.000277777777777778"),
                                             QStringLiteral("1,60,3600,1")}),
                                  own, messages.notifier())
                        .ok());
        // Group numbers start at 1. The appended groups get new numbers behind the bundled ones,
        // which is why the tests find them by name.
        for (int g = 1; g <= own.UnitGroupNumber(); ++g)
            table.append(own.UnitGroup(g));
    }

    // googletest makes a new fixture for each test, so a change to the table in one test can't
    // reach another.
    GroupTable table;
};

// Take 1.8 m: it is 1.9685 yd, so 1 yd; the remaining 0.9685 yd is 2.9055 ft, so 2 ft; the
// remaining 0.9055 ft is 10.866 in. The chain without yards starts again from 5.9055 ft and gives
// 5 ft with the same inches.
TEST_F(CompoundsTest, Cases)
{
    const struct
    {
        const char* what;
        QString group;
        QString unit;
        // Kept as text, because a double would already round 4.99999999999999999 to 5 and the
        // carry would go untested.
        QString value;
        // Compared in order, longer chain first; empty means that no compound is expected. For
        // 47.999999999999996 in, 1 yd leaves 11.999999999999996 in, which rounds to 12 at 15
        // digits and becomes 1 ft. The ft・in chain carries to 4 ft, a single part, so it is
        // absent.
        std::vector<Compound> compounds;
    } cases[] = {
        {"two chains, one text: shown once",
         QStringLiteral("長さ(尺貫法)"),
         QStringLiteral("m"),
         QStringLiteral("1"),
         {{QStringLiteral("間・尺・寸"), QStringLiteral("3尺3寸")}}},
        {"two chains, two texts",
         QStringLiteral("長さ"),
         QStringLiteral("m"),
         QStringLiteral("1.8"),
         {{QStringLiteral("yd・ft・in"), QStringLiteral("1 yd 2 ft 10.8661417322835 in")},
          {QStringLiteral("ft・in"), QStringLiteral("5 ft 10.8661417322835 in")}}},
        {"a zero part left out",
         QStringLiteral("時間"),
         QStringLiteral("時間"),
         QStringLiteral("1.5"),
         {{QStringLiteral("時間・分・秒"), QStringLiteral("1時間30分")}}},
        {"split exactly, only the last part rounded to 15 digits",
         QStringLiteral("質量(尺貫法)"),
         QStringLiteral("kg"),
         QStringLiteral("4"),
         {{QStringLiteral("貫・匁"), QStringLiteral("1貫66.6666666666667匁")}}},
        {"a whole number of the last unit",
         QStringLiteral("質量(尺貫法)"),
         QStringLiteral("kg"),
         QStringLiteral("29.4"),
         {{QStringLiteral("貫・匁"), QStringLiteral("7貫840匁")}}},
        {"whole inches",
         QStringLiteral("長さ"),
         QStringLiteral("m"),
         QStringLiteral("2.286"),
         {{QStringLiteral("yd・ft・in"), QStringLiteral("2 yd 1 ft 6 in")},
          {QStringLiteral("ft・in"), QStringLiteral("7 ft 6 in")}}},
        {"a whole number of the first unit: one part, none",
         QStringLiteral("質量(尺貫法)"),
         QStringLiteral("kg"),
         QStringLiteral("15"),
         {}},
        {"the carry reaches the first unit",
         QStringLiteral("長さ"),
         QStringLiteral("ft"),
         QStringLiteral("4.99999999999999999"),
         {{QStringLiteral("yd・ft・in"), QStringLiteral("1 yd 2 ft")}}},
        {"a last part that needs an exponent: none",
         QStringLiteral("時間"),
         QStringLiteral("時間"),
         QStringLiteral("1.00000000001"),
         {}},
        {"one part: none", QStringLiteral("質量(尺貫法)"), QStringLiteral("kg"), QStringLiteral("1"), {}},
        {"zero: none", QStringLiteral("長さ(尺貫法)"), QStringLiteral("m"), QStringLiteral("0"), {}},
        {"one leading minus",
         QStringLiteral("時間"),
         QStringLiteral("時間"),
         QStringLiteral("-1.5"),
         {{QStringLiteral("時間・分・秒"), QStringLiteral("-1時間30分")}}},
        {"the last part's rounding carries",
         QStringLiteral("長さ"),
         QStringLiteral("in"),
         QStringLiteral("47.999999999999996"),
         {{QStringLiteral("yd・ft・in"), QStringLiteral("1 yd 1 ft")}}},
        {"the value rule",
         QStringLiteral("質量"),
         QStringLiteral("kg"),
         QStringLiteral("1万"),
         {{QStringLiteral("lb・oz"), QStringLiteral("22046 lb 3.61949580412916 oz")}}},
        {"whole digits only below 10^15", QStringLiteral("時間"), QStringLiteral("時間"), QStringLiteral("1e12"), {}},
        {"factors that are no whole-number ratio",
         QStringLiteral("長さ(独自)"),
         QStringLiteral("yd"),
         QStringLiteral("1.5"),
         {}},
        {"a repeated name: the first",
         QStringLiteral("時刻"),
         QStringLiteral("時間"),
         QStringLiteral("1.5"),
         {{QStringLiteral("時間・分・秒"), QStringLiteral("1時間30分")}}},
        {"not a value", QStringLiteral("時間"), QStringLiteral("時間"), QStringLiteral("1.5 万"), {}},
    };
    for (const auto& c : cases) {
        const int g = table.groupNamed(c.group);
        // 0 means that the name was not found. The ASSERT ends the whole test, before 0 could be
        // used as a group number.
        ASSERT_NE(g, 0) << c.what;
        const int s = table.UnitGroup(g).unitNamed(c.unit);
        ASSERT_NE(s, 0) << c.what;
        // EXPECT lets the remaining cases run after a mismatch.
        EXPECT_EQ(ConvertCompounds(table, g, s, c.value), c.compounds) << c.what;
    }
}

// Each compound becomes one line, in the order of the compounds, with the value and its unit in
// front.
TEST_F(CompoundsTest, LinesTakeTheResultLinesForm)
{
    const int g = table.groupNamed(QStringLiteral("長さ"));
    const int s = table.UnitGroup(g).unitNamed(QStringLiteral("m"));
    EXPECT_EQ(ConvertCompoundLines(table, g, s, QStringLiteral(" 1.8")),
              (QStringList{QStringLiteral("  1.8 [m] = 1 yd 2 ft 10.8661417322835 in"),
                           QStringLiteral("  1.8 [m] = 5 ft 10.8661417322835 in")}));
    // Text that is no value gives an empty list, not a line with an error.
    EXPECT_EQ(ConvertCompoundLines(table, g, s, QStringLiteral("x")), QStringList());
}

} // namespace
} // namespace test
} // namespace pelvarin
