/*
 * Builds two tables from constant inputs, afresh on each call and with the same encoding, so bytes
 * made from one call can be compared with a file saved from another.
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
        // The factor varies with k: 1 + 1/7 for the first group, which has no short decimal form,
        // but exactly 2 for k = 7.
        clsUnitGroup group = clsUnitGroup::fromTwoUnits(StoredName(QStringLiteral("グループ%1").arg(k)),
                                                        StoredName(QStringLiteral("単位1")),
                                                        StoredName(QStringLiteral("単位2")), 1.0 + k / 7.0);
        // The group starts with units 1 and 2, so 48 more make 50. A refused unit fails the
        // calling test but does not stop the build.
        for (int u = 3; u <= 50; ++u)
            EXPECT_TRUE(group.UnitAdd(StoredName(QStringLiteral("単位%1").arg(u)), 1.0 + u / 13.0, u - 1));
        table.append(group);
    }
    return table;
}

GroupTable smallTable()
{
    GroupTable table;
    table.origin().encoding = TextEncoding::Cp932;
    // The factor says how many of the second unit make one of the first: 1 kPa is 1000 Pa.
    table.append(clsUnitGroup::fromTwoUnits(StoredName(QStringLiteral("圧力")), StoredName(QStringLiteral("kPa")),
                                            StoredName(QStringLiteral("Pa")), 1000));
    table.append(clsUnitGroup::fromTwoUnits(StoredName(QStringLiteral("長さ")), StoredName(QStringLiteral("m")),
                                            StoredName(QStringLiteral("cm")), 100));
    return table;
}

} // namespace pelvarin::test
