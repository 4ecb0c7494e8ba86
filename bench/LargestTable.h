#pragma once

#include "core/model/GroupTable.h"
#include "core/model/clsUnitGroup.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace pelvarin::bench {

// The largest table the editor allows: 50 groups of 50 units. Each unit's size is drawn over 18 orders of
// magnitude (the same sequence every run), and every factor is the exact ratio of two sizes, so the factors
// come out with 15 significant digits in both plain and exponent forms. unitName(i) names unit i (1-based).
inline GroupTable largestTable(const std::function<QString(int i)>& unitName)
{
    constexpr int Groups = 50;
    std::mt19937_64 random(1);
    std::uniform_real_distribution<double> exponent(-9, 9);
    GroupTable table;
    for (int k = 1; k <= Groups; ++k) {
        QList<StoredName> names;
        std::vector<double> size(clsUnitGroup::MaxUnits);
        for (int i = 1; i <= clsUnitGroup::MaxUnits; ++i) {
            names << StoredName(unitName(i));
            size[std::size_t(i - 1)] = std::pow(10.0, exponent(random));
        }
        table.append(clsUnitGroup::fromNamesAndFactors(
            StoredName(QStringLiteral("単位グループ%1番").arg(k)), names,
            [&size](int i, int j) { return i == j ? 1.0 : size[std::size_t(i - 1)] / size[std::size_t(j - 1)]; }));
    }
    return table;
}

} // namespace pelvarin::bench
