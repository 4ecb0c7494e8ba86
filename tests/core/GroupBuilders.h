#pragma once

#include "core/clsUnitGroup.h"

#include <QStringList>

#include <initializer_list>
#include <vector>

namespace pelvarin::test {

// A complete group built the way the new-group dialog builds one: name, count, sized arrays, every
// name and every factor filled. factors holds the rows of the matrix.
inline clsUnitGroup makeGroup(const QString& name, const QStringList& units,
                              std::initializer_list<std::initializer_list<double>> factors)
{
    clsUnitGroup group;
    group.GroupName = name;
    group.UnitNumber = qint16(units.size());
    group.Redim_UnitName(int(units.size()));
    group.Redim_UnitConvVal(int(units.size()), int(units.size()));
    for (int i = 1; i <= units.size(); ++i)
        group.Input_UnitName(i, units[i - 1]);
    int i = 1;
    for (const auto& row : factors) {
        int j = 1;
        for (double factor : row)
            group.Input_UnitConvVal(i, j++, factor);
        ++i;
    }
    return group;
}

// The group of the data file's worked example: 圧力 with kPa and Pa.
inline clsUnitGroup pressureGroup()
{
    return makeGroup(QStringLiteral("圧力"), {QStringLiteral("kPa"), QStringLiteral("Pa")}, {{1, 1000}, {0.001, 1}});
}

inline clsUnitGroup metreGroup()
{
    return makeGroup(QStringLiteral("長さ"), {QStringLiteral("m"), QStringLiteral("cm")}, {{1, 100}, {0.01, 1}});
}

inline std::vector<std::vector<double>> factorsOf(const clsUnitGroup& group)
{
    std::vector<std::vector<double>> rows;
    for (int i = 1; i <= group.UnitNumber; ++i) {
        rows.emplace_back();
        for (int j = 1; j <= group.UnitNumber; ++j)
            rows.back().push_back(group.Get_UnitConvVal(i, j));
    }
    return rows;
}

inline QStringList namesOf(const clsUnitGroup& group)
{
    QStringList names;
    for (int i = 1; i <= group.UnitNumber; ++i)
        names << group.Get_UnitName(i);
    return names;
}

} // namespace pelvarin::test
