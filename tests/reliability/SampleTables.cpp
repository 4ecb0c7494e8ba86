/*
 * Builds the two fixed tables, both marked as code page 932, whose serialized bytes the save tests
 * use as old and new file contents. Units and ratios come from constants and loop counters, so
 * repeated calls build equal tables.
 */
#include "SampleTables.h"

#include "core/format/DataFileOrigin.h"

#include <gtest/gtest.h>

namespace pelvarin::test {

GroupTable largestTable()
{
    GroupTable table;
    table.origin().encoding = TextEncoding::Cp932;
    for (int k = 1; k <= GroupTable::MaxGroups; ++k) {
        // The group starts with two units, so the loop below adds numbers 3 to 50, 48 more.
        clsUnitGroup group = clsUnitGroup::fromTwoUnits(QStringLiteral("グループ%1").arg(k), QStringLiteral("単位1"),
                                                        QStringLiteral("単位2"), 1.0 + k / 7.0);
        for (int u = 3; u <= 50; ++u)
            EXPECT_TRUE(group.UnitAdd(QStringLiteral("単位%1").arg(u), 1.0 + u / 13.0, u - 1));
        table.append(group);
    }
    return table;
}

GroupTable smallTable()
{
    GroupTable table;
    table.origin().encoding = TextEncoding::Cp932;
    table.append(clsUnitGroup::fromTwoUnits(QStringLiteral("圧力"), QStringLiteral("kPa"), QStringLiteral("Pa"), 1000));
    table.append(clsUnitGroup::fromTwoUnits(QStringLiteral("長さ"), QStringLiteral("m"), QStringLiteral("cm"), 100));
    return table;
}

} // namespace pelvarin::test
