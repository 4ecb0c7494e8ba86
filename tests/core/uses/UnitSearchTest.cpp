#include "core/uses/UnitSearch.h"
#include "core/format/CommonFunction.h"
#include "core/uses/UnitReadings.h"

#include "tests/core/QtPrint.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SearchCases.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace pelvarin::test {
namespace {

TEST(SearchFoldTest, UnifiesWidthCaseAndKana)
{
    const struct
    {
        QString text;
        QString folded;
    } cases[] = {
        {QStringLiteral("ｋｍ"), QStringLiteral("km")},
        {QStringLiteral("KPa"), QStringLiteral("kpa")},
        {QStringLiteral("ﾏｲﾙ"), QStringLiteral("まいる")},
        {QStringLiteral("ガロン"), QStringLiteral("がろん")},
        {QStringLiteral("ｶﾞﾛﾝ"), QStringLiteral("がろん")}, // half-width voiced kana compose first
        {QStringLiteral("ヽヾ"), QStringLiteral("ゝゞ")},
        {QStringLiteral("ヷー"), QStringLiteral("ヷー")}, // no hiragana of its own: kept
        {QStringLiteral("㎞"), QStringLiteral("km")},     // a squared unit sign is its letters
        {QStringLiteral("ＫＭ"), QStringLiteral("km")},
        {QStringLiteral("長さ"), QStringLiteral("長さ")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(searchFold(c.text), c.folded) << c.text.toStdString();
}

void runSearchCases(const QStringList& dataLines, const std::vector<SearchCase>& cases)
{
    GroupTable table;
    MessageRecorder messages;
    ASSERT_TRUE(readDataBytes(crlfLines(dataLines), table, messages.notifier()).ok());
    for (const SearchCase& c : cases) {
        QStringList found;
        for (const UnitMatch& match : searchUnits(table, c.query))
            found << table.UnitGroup(match.group).GroupName.stored() + u'\t' +
                         table.UnitGroup(match.group).Get_UnitName(match.unit).stored();
        EXPECT_EQ(found, c.found) << '"' << c.query.toStdString() << '"';
    }
}

TEST(UnitSearchTest, SharedCases)
{
    runSearchCases(searchDataLines(), searchCases());
}

TEST(UnitSearchTest, UnitsAreFoundByTheirReadings)
{
    runSearchCases(readingDataLines(), readingCases());
}

TEST(UnitReadingsTest, AreKeyedByTheWholeNameInAnyWidthAndGiveEveryReading)
{
    EXPECT_EQ(unitReadings(u"坪"), QStringList{QStringLiteral("つぼ")});
    EXPECT_EQ(unitReadings(u"分"), (QStringList{QStringLiteral("ふん"), QStringLiteral("ぶ")}));
    EXPECT_EQ(unitReadings(u"年（３６５日）"), QStringList{QStringLiteral("ねん")});
    EXPECT_EQ(unitReadings(u"坪数"), QStringList());
    EXPECT_EQ(unitReadings(u"m"), QStringList());
}

TEST(UnitSearchTest, AUnitMatchingByNameAndByGroupIsListedOnce)
{
    GroupTable table;
    MessageRecorder messages;
    ASSERT_TRUE(
        readDataBytes(crlfLines({" 1 ", "", "Pa,2,Pa,kPa", "1,0.001", "1000,1"}), table, messages.notifier()).ok());
    EXPECT_EQ(searchUnits(table, u"pa"), (std::vector<UnitMatch>{{1, 1}, {1, 2}}));
}

} // namespace
} // namespace pelvarin::test
