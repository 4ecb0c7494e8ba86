#include "core/uses/ConsistencyCheck.h"
#include "core/format/CommonFunction.h"
#include "core/model/NumberText.h"

#include "tests/core/GroupBuilders.h"
#include "tests/core/QtPrint.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

namespace pelvarin::test {
namespace {

GroupTable loadLines(const QStringList& lines)
{
    GroupTable table;
    MessageRecorder messages;
    EXPECT_TRUE(readDataBytes(crlfLines(lines), table, messages.notifier()).ok());
    return table;
}

QStringList findingLines(const GroupTable& table, double tolerance = DefaultCheckTolerance)
{
    QStringList lines;
    for (const ConsistencyFinding& finding : checkConsistency(table, tolerance))
        lines << finding.fields(table).join(QStringLiteral(" / "));
    return lines;
}

TEST(ConsistencyCheckTest, EachRuleNamesItsUnitsAndTheTwoNumbers)
{
    const struct
    {
        QStringList rows; // the factor lines of one group of units a, b, c
        QStringList found;
    } cases[] = {
        {{"1,10,100", "0.1,1,10", "0.01,0.1,1"}, {}},
        {{"1.5,10,100", "0.1,1,10", "0.01,0.1,1"}, {"g / a / a / 1.5 / 1"}},
        {{"1,10,100", "0.2,1,10", "0.01,0.1,1"}, {"g / a / b / 2 / 1"}},
        {{"1,10,100", "0.1,1,20", "0.01,0.05,1"}, {"g / a / b / c / 200 / 100"}},
        // a wrong a->c breaks the pair (a, c) and the chain a, b, c
        {{"1,10,99", "0.1,1,10", "0.01,0.1,1"}, {"g / a / c / 0.99 / 1", "g / a / b / c / 100 / 99"}},
        // only the upper triangle takes part in the chains; a wrong lower cell shows in its pair alone
        {{"1,10,100", "0.1,1,10", "0.01,0.11,1"}, {"g / b / c / 1.1 / 1"}},
    };
    for (const auto& c : cases) {
        const GroupTable table = loadLines(QStringList{" 1 ", "", "g,3,a,b,c"} + c.rows);
        EXPECT_EQ(findingLines(table), c.found) << c.rows.join(u' ').toStdString();
    }
}

TEST(ConsistencyCheckTest, ToleranceIsRelativeForChainsAndProductsBeyondRangeAreFindings)
{
    // 1e-13 relative: inside the default tolerance, outside a tighter one.
    const GroupTable close =
        loadLines({" 1 ", "", "g,3,a,b,c", "1,1E+200,1.0000000000001E+300", "1E-200,1,1E+100", "1E-300,1E-100,1"});
    EXPECT_EQ(findingLines(close), QStringList());
    EXPECT_EQ(findingLines(close, 1e-14).size(), 2); // the pair (a, c) and the chain
    // f(a,b) * f(b,c) overflows a double: reported, never passed as NaN.
    const GroupTable huge = loadLines({" 1 ", "", "g,3,a,b,c", "1,1E+300,1", "1E-300,1,1E+300", "1,1E-300,1"});
    EXPECT_EQ(findingLines(huge), QStringList{QStringLiteral("g / a / b / c / Infinity / 1")});
}

// The bundled data, and the same data with one factor changed in a chosen significant digit.
class BundledConsistencyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(readBundledData(table).ok());
        // The first factor off the diagonal written with all 15 digits.
        for (int g = 1; g <= table.UnitGroupNumber() && group == 0; ++g) {
            const clsUnitGroup& unitGroup = table.UnitGroup(g);
            for (int i = 1; i <= unitGroup.UnitNumber && group == 0; ++i)
                for (int j = i + 1; j <= unitGroup.UnitNumber && group == 0; ++j)
                    if (significantDigits(numberText(unitGroup.Get_UnitConvVal(i, j))) == 15 &&
                        unitGroup.UnitNumber >= 4)
                        std::tie(group, row, column) = std::tuple(g, i, j);
        }
        ASSERT_NE(group, 0);
    }

    static int significantDigits(const QString& text)
    {
        QString mantissa = text.section(u'E', 0, 0);
        mantissa.remove(u'-').remove(u'.');
        while (mantissa.startsWith(u'0'))
            mantissa.remove(0, 1);
        return int(mantissa.size());
    }

    // The factor's number text with its n-th significant digit raised by one (lowered when it is 9).
    void changeDigit(int n)
    {
        clsUnitGroup& unitGroup = table.UnitGroup(group);
        QString text = numberText(unitGroup.Get_UnitConvVal(row, column));
        int seen = 0;
        for (QChar& c : text) {
            if (!c.isDigit() || (seen == 0 && c == u'0'))
                continue;
            if (++seen == n) {
                c = c == u'9' ? u'8' : QChar(c.unicode() + 1);
                break;
            }
        }
        unitGroup.Input_UnitConvVal(row, column, text);
    }

    GroupTable table;
    int group = 0;
    int row = 0;
    int column = 0;
};

TEST_F(BundledConsistencyTest, TheBundledDataIsSilent)
{
    EXPECT_EQ(findingLines(table), QStringList());
}

TEST_F(BundledConsistencyTest, AChangeInThe15thDigitStaysUnderTheTolerance)
{
    changeDigit(15);
    EXPECT_EQ(findingLines(table), QStringList());
}

TEST_F(BundledConsistencyTest, AChangeInThe10thDigitNamesEveryCheckThatUsesTheCell)
{
    changeDigit(10);
    // The pair (row, column) and every chain through both units; nothing else.
    std::set<std::tuple<int, int, int, int>> expected{{ConsistencyFinding::Pair, row, column, 0}};
    for (int other = 1; other <= table.UnitGroup(group).UnitNumber; ++other) {
        if (other == row || other == column)
            continue;
        int units[3] = {row, column, other};
        std::sort(std::begin(units), std::end(units));
        expected.insert({ConsistencyFinding::Triple, units[0], units[1], units[2]});
    }
    std::set<std::tuple<int, int, int, int>> found;
    for (const ConsistencyFinding& finding : checkConsistency(table)) {
        EXPECT_EQ(finding.group, group);
        found.insert({finding.kind, finding.i, finding.j, finding.k});
    }
    EXPECT_EQ(found, expected);
}

} // namespace
} // namespace pelvarin::test
