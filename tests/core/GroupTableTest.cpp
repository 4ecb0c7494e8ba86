/*
 * Checks a table of unit groups whose indices start at 1, looking at the identity of the objects
 * as well as at names and counts. Appending and removing must leave the surviving groups where
 * they are in memory, so addresses taken before a change are compared with those found after it.
 * Resizing is the opposite case: it discards the contents and leaves blank slots.
 */
#include "core/model/GroupTable.h"

#include "GroupBuilders.h"
#include "QtPrint.h"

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

TEST(GroupTable, EmptyAndFreshSlots)
{
    GroupTable table;
    EXPECT_EQ(table.UnitGroupNumber(), 0);
    table.resize(3);
    ASSERT_EQ(table.UnitGroupNumber(), 3);
    // Slot 2 is first read through a const reference, before any non-const access could have put
    // an object there.
    const GroupTable& constTable = table;
    EXPECT_TRUE(constTable.UnitGroup(2).GroupName.isEmpty());
    EXPECT_EQ(constTable.UnitGroup(2).UnitNumber, 0);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(table.UnitGroup(k).GroupName.isEmpty());
        EXPECT_EQ(table.UnitGroup(k).UnitNumber, 0);
        EXPECT_EQ(&table.UnitGroup(k), &table.UnitGroup(k)); // a slot's object, once there, stays
    }
    // A write through the table must show through the const reference too, so a filled slot may
    // not go on reading as a blank group.
    table.UnitGroup(2).GroupName = QStringLiteral("x");
    EXPECT_EQ(constTable.UnitGroup(2).GroupName, QStringLiteral("x"));
}

TEST(GroupTable, AppendKeepsEveryGroupsIndexAndObject)
{
    GroupTable table = threeGroups();
    const clsUnitGroup* before[] = {&table.UnitGroup(1), &table.UnitGroup(2), &table.UnitGroup(3)};
    // Enough appends that a vector of groups would have moved them.
    for (int k = 4; k <= 50; ++k) {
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
    clsUnitGroup* object = group.get();
    EXPECT_EQ(&table.append(std::move(group)), object);
    EXPECT_EQ(&table.UnitGroup(4), object);

    // The copying append stores a copy: changing the original later changes nothing in the table.
    clsUnitGroup original = test::metreGroup();
    // This becomes group 5: three come from threeGroups() and the moved one is at 4.
    table.append(original);
    original.GroupName = QStringLiteral("changed");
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
        // Each case needs its own table, because the removal changes it.
        GroupTable table = threeGroups();
        // Holds the survivors' addresses in order. Removing 2 keeps the objects of 1 and 3, and
        // the latter must then be found at index 2. The vector counts from 0 and the table from 1,
        // hence k - 1 below.
        std::vector<const clsUnitGroup*> kept;
        for (int k = 1; k <= 3; ++k)
            if (k != c.remove)
                kept.push_back(&table.UnitGroup(k));
        table.remove(c.remove);
        ASSERT_EQ(table.UnitGroupNumber(), 2) << c.remove;
        QStringList names;
        for (int k = 1; k <= 2; ++k) {
            names << table.UnitGroup(k).GroupName;
            EXPECT_EQ(&table.UnitGroup(k), kept[std::size_t(k - 1)]) << c.remove;
        }
        EXPECT_EQ(names, c.names);
    }
}

TEST(GroupTable, ResizeEmptiesEverySlot)
{
    GroupTable table = threeGroups();
    // Shrinking keeps no contents either: slot 1 held 長さ and is blank afterwards, unlike an
    // element kept by std::vector's resize.
    table.resize(2);
    ASSERT_EQ(table.UnitGroupNumber(), 2);
    EXPECT_TRUE(table.UnitGroup(1).GroupName.isEmpty());
    table.clear();
    EXPECT_EQ(table.UnitGroupNumber(), 0);
}

} // namespace
} // namespace pelvarin
