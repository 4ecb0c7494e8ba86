/*
 * Checks each group's factor matrix against itself and collects what contradicts it as findings.
 * checkConsistency records a data file tail first, then runs checkGroup on each group, where
 * beyond judges every comparison. A finding keeps indices and numbers but no names, so fields must
 * get the table that was checked, with its groups and units unchanged.
 */
#include "core/uses/ConsistencyCheck.h"

#include "core/Texts.h"
#include "core/format/DataFileOrigin.h"
#include "core/model/NumberText.h"

#include <cmath>

namespace pelvarin {

namespace {

// Written so that a NaN or an infinite product (factors near the ends of a double's range) counts as a
// finding instead of slipping through a comparison that is false for it.
bool beyond(double difference, double limit)
{
    return !(std::fabs(difference) <= limit);
}

void checkGroup(const GroupTable& table, int g, double tol, std::vector<ConsistencyFinding>& found)
{
    const clsUnitGroup& group = table.UnitGroup(g);
    const int n = group.UnitNumber;
    const auto f = [&group](int a, int b) { return group.Get_UnitConvVal(a, b); };
    for (int i = 1; i <= n; ++i) {
        if (beyond(f(i, i) - 1, tol))
            found.push_back({ConsistencyFinding::Diagonal, g, i, i, 0, f(i, i), 1});
    }
    for (int i = 1; i <= n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            // The stored factors are rounded, so exact 1 cannot be asked for: 3 and
            // 0.333333333333333 give 0.999999999999999, which is within 1e-12.
            const double product = f(i, j) * f(j, i);
            if (beyond(product - 1, tol))
                found.push_back({ConsistencyFinding::Pair, g, i, j, 0, product, 1});
        }
    }
    for (int i = 1; i <= n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            const double fij = f(i, j);
            for (int k = j + 1; k <= n; ++k) {
                const double chained = fij * f(j, k);
                const double direct = f(i, k);
                // The limit grows with the direct factor, since factors can be of any size: for
                // 1000000 and a tolerance of 1e-12 the chain may differ by 1e-6.
                if (beyond(chained - direct, tol * std::fabs(direct)))
                    found.push_back({ConsistencyFinding::Triple, g, i, j, k, chained, direct});
            }
        }
    }
}

} // namespace

QStringList ConsistencyFinding::fields(const GroupTable& table) const
{
    // Must come before the group is looked up: a tail finding leaves group at 0, which is no
    // group.
    if (kind == Tail)
        return {texts::tailNotRead(line)};
    const clsUnitGroup& unitGroup = table.UnitGroup(group);
    QStringList texts{unitGroup.GroupName.stored(), unitGroup.Get_UnitName(i).stored(),
                      unitGroup.Get_UnitName(j).stored()};
    if (kind == Triple)
        texts << unitGroup.Get_UnitName(k).stored();
    texts << numberText(compared) << numberText(expected);
    return texts;
}

std::vector<ConsistencyFinding> checkConsistency(const GroupTable& table, double tolerance)
{
    std::vector<ConsistencyFinding> found;
    if (const DataFileTail& tail = table.origin().tail; tail.present) {
        ConsistencyFinding finding;
        finding.kind = ConsistencyFinding::Tail;
        finding.line = tail.firstLine;
        found.push_back(finding);
    }
    for (int g = 1; g <= table.UnitGroupNumber(); ++g)
        checkGroup(table, g, tolerance, found);
    return found;
}

} // namespace pelvarin
