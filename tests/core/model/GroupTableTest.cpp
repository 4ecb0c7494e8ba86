/*
 * Checks that a table numbers its groups from 1 without gaps and that a group stays the same
 * object in memory while others are added or removed. Each test starts from threeGroups(), which
 * holds 長さ, 圧力 and 質量 in that order. Addresses are compared rather than contents, since a group
 * that had been moved or copied would still look equal.
 */
#include "core/model/GroupTable.h"

#include "tests/core/GroupBuilders.h"
#include "tests/core/QtPrint.h"

#include <gtest/gtest.h>

namespace pelvarin {
namespace {

GroupTable threeGroups()
{
    GroupTable table;
    table.append(test::metreGroup());
    table.append(test::pressureGroup());
    table.append(
        test::makeGroup(QStringLiteral("質量"), {QStringLiteral("kg"), QStringLiteral("g")}, {{1, 1000}, {0.001, 1}}));
    return table;
}

TEST(GroupTable, ClearEmptiesIt)
{
    GroupTable table = threeGroups();
    ASSERT_EQ(table.UnitGroupNumber(), 3);
    table.clear();
    EXPECT_EQ(table.UnitGroupNumber(), 0);
}

TEST(GroupTable, AppendKeepsEveryGroupsIndexAndObject)
{
    GroupTable table = threeGroups();
    const clsUnitGroup* before[] = {&table.UnitGroup(1), &table.UnitGroup(2), &table.UnitGroup(3)};
    // Enough appends that a vector of groups would have moved them.
    for (int k = 4; k <= 50; ++k) {
        // The returned reference is the stored group itself, so a caller can go on editing it
        // without looking it up.
        clsUnitGroup& added = table.append(test::metreGroup());
        EXPECT_EQ(&added, &table.UnitGroup(k));
        EXPECT_EQ(table.UnitGroupNumber(), k);
    }
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(&table.UnitGroup(k), before[k - 1]) << k;
    EXPECT_EQ(table.UnitGroup(2).GroupName, QStringLiteral("圧力"));
}

TEST(GroupTable, AppendTakesTheObjectGiven)
{
    GroupTable table = threeGroups();
    auto group = std::make_unique<clsUnitGroup>(test::pressureGroup());
    // Taken before the move, because group is empty once the table owns the object.
    clsUnitGroup* object = group.get();
    EXPECT_EQ(&table.append(std::move(group)), object);
    EXPECT_EQ(&table.UnitGroup(4), object);

    // The copying append stores a copy: changing the original later changes nothing in the table.
    clsUnitGroup original = test::metreGroup();
    // This becomes group 5: three from the start, and the one handed over above.
    table.append(original);
    original.GroupName = StoredName(QStringLiteral("changed"));
    EXPECT_EQ(table.UnitGroup(5).GroupName, QStringLiteral("長さ"));
}

TEST(GroupTable, RemoveMovesLaterGroupsDownKeepingTheirObjects)
{
    const struct
    {
        int remove;
        QStringList names;
    } cases[] = {
        {1, {QStringLiteral("圧力"), QStringLiteral("質量")}},
        {2, {QStringLiteral("長さ"), QStringLiteral("質量")}},
        {3, {QStringLiteral("長さ"), QStringLiteral("圧力")}},
    };
    for (const auto& c : cases) {
        GroupTable table = threeGroups();
        // Holds the groups that stay, in their old order, so kept[k - 1] is the one expected at
        // number k. After removing 2, the old groups 1 and 3 are expected as 1 and 2. The removed
        // group is left out, so no pointer to it is used later.
        std::vector<const clsUnitGroup*> kept;
        for (int k = 1; k <= 3; ++k)
            if (k != c.remove)
                kept.push_back(&table.UnitGroup(k));
        table.remove(c.remove);
        ASSERT_EQ(table.UnitGroupNumber(), 2) << c.remove;
        QStringList names;
        for (int k = 1; k <= 2; ++k) {
            names << table.UnitGroup(k).GroupName.stored();
            EXPECT_EQ(&table.UnitGroup(k), kept[std::size_t(k - 1)]) << c.remove;
        }
        EXPECT_EQ(names, c.names);
    }
}

} // namespace
} // namespace pelvarin
