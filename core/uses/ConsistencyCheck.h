#pragma once

#include "core/model/GroupTable.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace pelvarin {

// A factor matrix that contradicts itself: a diagonal that is not 1, a pair of factors that are not
// each other's reciprocal, or three units whose factors do not chain. And, before them, a data file that
// holds lines after its counted groups, which no reader reads (DataFileTail). The data file holds 15
// significant digits, so a consistent matrix stays within about 1.5e-14 of these rules; the default
// tolerance leaves a wide margin above that and still catches a factor typed wrong in its 10th digit.
inline constexpr double DefaultCheckTolerance = 1e-12;

struct ConsistencyFinding
{
    enum Kind {
        Diagonal, // |f(i,i) - 1| > tol; units i, i
        Pair,     // |f(i,j) * f(j,i) - 1| > tol; units i < j
        Triple,   // |f(i,j) * f(j,k) - f(i,k)| > tol * |f(i,k)|; units i < j < k
        Tail      // the data file goes on after its counted groups, from line on; no group, no units
    };
    Kind kind = Diagonal;
    int group = 0; // 1-based, as the units
    int i = 0;
    int j = 0;
    int k = 0;           // 0 unless a triple
    double compared = 0; // f(i,i), f(i,j)*f(j,i) or f(i,j)*f(j,k)
    double expected = 1; // 1, 1 or f(i,k)
    int line = 0;        // Tail: the tail's first line

    // The group, the two or three units and the two number texts, in that order; for Tail, the one sentence
    // that says so.
    QStringList fields(const GroupTable& table) const;
};

// The tail first, when the table's data file has one; then every finding of every group, in file order: by
// group, then diagonals, pairs and triples each in index order. Reads the table only.
std::vector<ConsistencyFinding> checkConsistency(const GroupTable& table, double tolerance = DefaultCheckTolerance);

} // namespace pelvarin
