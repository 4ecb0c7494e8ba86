#pragma once

#include "core/model/GroupTable.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace pelvarin {

// A factor matrix that contradicts itself: a diagonal that is not 1, a pair of factors that are not
// each other's reciprocal, or three units whose factors do not chain. The data file holds 15
// significant digits, so a consistent matrix stays within about 1.5e-14 of these rules; the default
// tolerance leaves a wide margin above that and still catches a factor typed wrong in its 10th digit.
inline constexpr double DefaultCheckTolerance = 1e-12;

struct ConsistencyFinding
{
    enum Kind {
        Diagonal, // |f(i,i) - 1| > tol; units i, i
        Pair,     // |f(i,j) * f(j,i) - 1| > tol; units i < j
        Triple    // |f(i,j) * f(j,k) - f(i,k)| > tol * |f(i,k)|; units i < j < k
    };
    Kind kind = Diagonal;
    int group = 0; // 1-based, as the units
    int i = 0;
    int j = 0;
    int k = 0;           // 0 unless a triple
    double compared = 0; // f(i,i), f(i,j)*f(j,i) or f(i,j)*f(j,k)
    double expected = 1; // 1, 1 or f(i,k)

    // The group, the two or three units and the two number texts, in that order.
    QStringList fields(const GroupTable& table) const;
};

// Every finding of every group, in file order: by group, then diagonals, pairs and triples each in
// index order. Reads the table only.
std::vector<ConsistencyFinding> checkConsistency(const GroupTable& table, double tolerance = DefaultCheckTolerance);

} // namespace pelvarin
