/*
 * Builds unit groups from short lists and records a table's state so that a test can compare it
 * before and after an operation. snapshot and expectGroupsKept both turn a group into text with
 * groupDump, so a changed name, unit or factor shows up as a difference between two strings.
 * expectPlaces compares widget geometry with positions given in twips.
 */
#include "EntryFixture.h"
#include "tests/support/StoredNames.h"

#include "tests/support/DesignedGeometry.h"

namespace pelvarin::test {

clsUnitGroup makeGroup(const QString& name, const std::vector<std::pair<QString, double>>& units)
{
    QStringList names;
    for (const auto& unit : units)
        names << unit.first;
    // The callback gets unit numbers from 1, hence the - 1 on the vector index. In a counted group
    // of 3, factor (2, 3) is 3 / 2 = 1.5.
    return clsUnitGroup::fromNamesAndFactors(StoredName(name), test::storedNames(names), [&](int i, int j) {
        return i == j ? 1.0 : units[std::size_t(j - 1)].second / units[std::size_t(i - 1)].second;
    });
}

clsUnitGroup makeCountedGroup(const QString& name, int n)
{
    std::vector<std::pair<QString, double>> units;
    for (int k = 1; k <= n; ++k)
        units.emplace_back(QStringLiteral("u%1").arg(k), double(k));
    return makeGroup(name, units);
}

QString groupDump(const clsUnitGroup& group)
{
    QString text = group.GroupName.stored() + u'|' + QString::number(group.UnitNumber);
    for (int i = 1; i <= group.UnitNumber; ++i)
        text += u'|' + group.Get_UnitName(i).stored();
    // 17 significant digits tell two different doubles apart, so even a change in the last bit
    // alters the dump.
    for (int i = 1; i <= group.UnitNumber; ++i)
        for (int j = 1; j <= group.UnitNumber; ++j)
            text += u'|' + QString::number(group.Get_UnitConvVal(i, j), 'g', 17);
    return text;
}

TableSnapshot snapshot(const GroupTable& table)
{
    TableSnapshot s;
    for (int k = 1; k <= table.UnitGroupNumber(); ++k) {
        // The address is kept for comparison and is not followed later.
        s.objects.push_back(&table.UnitGroup(k));
        s.dumps << groupDump(table.UnitGroup(k));
    }
    return s;
}

void expectGroupsKept(const GroupTable& table, const TableSnapshot& before)
{
    // Leaves before the loop asks for groups the table lacks. Additional groups at the end are
    // allowed.
    ASSERT_GE(table.UnitGroupNumber(), int(before.objects.size()));
    for (int k = 1; k <= int(before.objects.size()); ++k) {
        EXPECT_EQ(&table.UnitGroup(k), before.objects[std::size_t(k - 1)]) << "group " << k << " is another object";
        EXPECT_EQ(groupDump(table.UnitGroup(k)), before.dumps[k - 1]) << "group " << k << " changed";
    }
}

void expectPlaces(QWidget& window, const std::vector<Place>& places)
{
    for (const Place& p : places) {
        // control has already recorded the failure for a missing name, so the remaining places are
        // still checked.
        if (auto* w = control<QWidget>(window, p.name)) {
            EXPECT_EQ(w->geometry(), twipsRect(p.left, p.top, p.width, p.height)) << p.name;
        }
    }
}

} // namespace pelvarin::test
