#pragma once

#include "core/model/ExactNumber.h"

#include <optional>
#include <vector>

namespace pelvarin {

class clsUnitGroup;

// The number a stored factor stands for. A factor is kept as the 15 significant digits of its number text,
// and most of them are the rounding of a short fraction: 0.333333333333333 is 1/3, 39.3700787401575 is
// 5000/127. Multiplying by the digits themselves shows their rounding in an answer's last digit (3 ft would
// be 0.999999999999999 yd); so a conversion multiplies by the fraction the digits pin, found thus:
//
// - The factor's rounding interval I is the set of numbers whose 15-digit number text (rounded ties to even,
//   as a writer rounds) is the factor's; its unit w is 10^(e-14) for 10^e <= |factor| < 10^(e+1).
// - Its own reading is p/q, the fraction of least denominator in I, when q^2 w < 10^-2: a short fraction
//   that 15 digits cannot hold, never one that merely happens to fall into I (1.23456789012345 is no
//   10973932/8888885).
// - The candidates for factor (i, j) are its own reading, 1 / the own reading of (j, i), and
//   own (i, k) x own (k, j) for every unit k of the group, each only where it lies in I: the group's other
//   factors pin what one factor's digits alone leave open (ft to m is 0.3048 exactly, m to ft 1/0.3048).
// - The factor reads as the candidate of least denominator; with none, as its decimal exactly as written.
//
// A negative factor reads as the negation of its magnitude's reading. A factor that its number text does not
// write back (more than 15 significant digits, from a file edited by hand or another program) reads as
// itself: the shortest decimal that gives the same double. A reading lies in I always, so an answer moves
// only within the factor's own rounding.
class FactorReadings
{
public:
    explicit FactorReadings(int units);
    // The reading of factor (i, j) of group (1-based), which must be the group this was made for, unchanged
    // since: computed when first asked for and kept.
    const ExactNumber& reading(const clsUnitGroup& group, int i, int j);

    // One factor as the rule sees it: its sign, and its magnitude's rounding interval and readings alone.
    struct Factor
    {
        int sign = 0;
        bool hasInterval = false; // false: 0, or more than 15 digits, and the factor reads as itself
        ExactNumber::Rational lo, hi;
        bool closed = false; // whether lo and hi lie in the interval
        std::optional<ExactNumber::Rational> own;
        ExactNumber::Rational asWritten;
    };

private:
    const Factor& factor(const clsUnitGroup& group, int i, int j);

    int m_units;
    std::vector<std::optional<Factor>> m_factors;
    std::vector<std::optional<ExactNumber>> m_readings;
};

// The own reading of one factor alone (its sign kept), or nothing: the first of the candidates above.
std::optional<ExactNumber> ownFactorReading(double factor);

} // namespace pelvarin
