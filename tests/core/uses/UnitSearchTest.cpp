/*
 * Checks how a typed query finds units: the folding that makes spellings comparable, the readings
 * and aliases known for a unit name, and the search that lists the matching units of a table.
 * Tables are read from data lines through the ordinary file reader, so positions in the results
 * follow the order of those lines, counted from 1.
 */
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

// Returns void because ASSERT_TRUE leaves by a plain return. That ends only this helper, so
// callers should do nothing after it that needs the table.
void runSearchCases(const QStringList& dataLines, const std::vector<SearchCase>& cases)
{
    GroupTable table;
    MessageRecorder messages;
    ASSERT_TRUE(readDataBytes(crlfLines(dataLines), table, messages.notifier()).ok());
    for (const SearchCase& c : cases) {
        // Each match becomes group, tab, unit, with a further tab and the alias only if the match
        // carries one. Comparing whole lists checks the order and catches repeated matches as well
        // as missing ones.
        QStringList found;
        for (const UnitMatch& match : searchUnits(table, c.query))
            found << table.UnitGroup(match.group).GroupName.stored() + u'\t' +
                         table.UnitGroup(match.group).Get_UnitName(match.unit).stored() +
                         (match.alias.isEmpty() ? QString() : u'\t' + match.alias);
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

TEST(UnitSearchTest, UnitsAreFoundByTheNamesUsersSayBestFirst)
{
    runSearchCases(saidNameDataLines(), saidNameCases());
}

// A name has to match as a whole: 坪 has a reading, 坪数 has none. The group then chooses among the
// readings, so 分 is ふん under 時間 but ぶ under 長さ(尺貫法), and 町 gains ちょうぶ and the alias 町歩 only as an
// area. Brackets and digits may be full-width, as in 年（３６５日）.
TEST(UnitReadingsTest, AreKeyedByTheWholeNameInAnyWidthAndHoldInTheirGroupsMeasure)
{
    const struct
    {
        const char16_t* name;
        const char16_t* group;
        QStringList readings;
        QStringList aliases;
    } cases[] = {
        {u"坪", u"面積(尺貫法)", {QStringLiteral("つぼ")}, {}},
        {u"分", u"時間", {QStringLiteral("ふん")}, {}},
        {u"分", u"角度", {QStringLiteral("ふん")}, {}},
        {u"分", u"長さ(尺貫法)", {QStringLiteral("ぶ")}, {}},
        {u"分", u"質量(尺貫法)", {QStringLiteral("ふん"), QStringLiteral("ぶ")}, {}},
        {u"分", u"広さ", {QStringLiteral("ふん"), QStringLiteral("ぶ")}, {}}, // no measure word: every reading
        {u"町", u"長さ(尺貫法)", {QStringLiteral("ちょう")}, {}},
        {u"町", u"面積(尺貫法)", {QStringLiteral("ちょう"), QStringLiteral("ちょうぶ")}, {QStringLiteral("町歩")}},
        {u"畳", u"面積(尺貫法)", {QStringLiteral("じょう"), QStringLiteral("たたみ")}, {}},
        {u"年（３６５日）", u"時間", {QStringLiteral("ねん")}, {}},
        {u"段(反)", u"面積(尺貫法)", {QStringLiteral("たん")}, {QStringLiteral("反"), QStringLiteral("段")}},
        {u"m", u"長さ", {}, {QStringLiteral("メートル")}},
        {u"km", u"長さ", {}, {QStringLiteral("キロメートル"), QStringLiteral("キロ")}},
        {u"m3", u"体積", {}, {QStringLiteral("立方メートル"), QStringLiteral("立米")}},
        {u"坪数", u"面積", {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(unitReadings(c.name, c.group), c.readings) << QString::fromUtf16(c.name).toStdString();
        EXPECT_EQ(unitAliases(c.name, c.group), c.aliases) << QString::fromUtf16(c.name).toStdString();
    }
}

TEST(UnitSearchTest, AUnitMatchingByNameAndByGroupIsListedOnce)
{
    GroupTable table;
    MessageRecorder messages;
    // After the group count and an empty line come the group's name, its number of units and their
    // names, then one row of factors per source unit: 1 Pa is 0.001 kPa.
    ASSERT_TRUE(
        readDataBytes(crlfLines({" 1 ", "", "Pa,2,Pa,kPa", "1,0.001", "1000,1"}), table, messages.notifier()).ok());
    // Folded, the group's name and both unit names contain pa, so each unit qualifies twice. The
    // empty third member says that no alias was involved. The outer parentheses keep the macro
    // from splitting the list at its commas.
    EXPECT_EQ(searchUnits(table, u"pa"), (std::vector<UnitMatch>{{1, 1, {}}, {1, 2, {}}}));
}

} // namespace
} // namespace pelvarin::test
