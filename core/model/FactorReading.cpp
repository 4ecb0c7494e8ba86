#include "core/model/FactorReading.h"

#include "core/model/clsUnitGroup.h"

#include <charconv>
#include <cmath>

namespace pelvarin {

using FactorAnalysis = FactorReadings::Factor;

namespace {

using Integer = ExactNumber::Integer;
using Rational = ExactNumber::Rational;

constexpr int SignificantDigits = NumberTextDigits;

// A positive number A / B, or +infinity where B is 0.
struct Bound
{
    Integer num;
    Integer den;
};

// The fraction of least denominator in the interval (lo, hi) of positive numbers, each end included where
// closed, when its denominator stays below limit; else nothing. The continued fraction the two ends share,
// walked on whole numbers: x = (h1 t + h0) / (k1 t + k0), t in the interval that is left.
std::optional<Rational> leastDenominatorIn(Bound lo, bool loClosed, Bound hi, bool hiClosed, const Integer& limit)
{
    Integer h1 = 1, h0 = 0, k1 = 0, k0 = 1;
    for (;;) {
        Integer whole;
        Integer rest;
        boost::multiprecision::divide_qr(lo.num, lo.den, whole, rest);
        // The least whole number in the interval, where there is one.
        const Integer least = rest.is_zero() && loClosed ? whole : whole + 1;
        const bool fits = hi.den.is_zero() || least * hi.den < hi.num || (hiClosed && least * hi.den == hi.num);
        if (fits) {
            const Integer q = k1 * least + k0;
            if (q >= limit)
                return std::nullopt;
            return Rational(h1 * least + h0, q);
        }
        // Both ends lie in [whole, whole + 1): t = whole + 1 / t', t' between 1 / (hi - whole) and
        // 1 / (lo - whole), the ends trading places.
        Bound nextLo{hi.den, hi.num - whole * hi.den};
        Bound nextHi{lo.den, rest};
        lo = std::move(nextLo);
        hi = std::move(nextHi);
        std::swap(loClosed, hiClosed);
        Integer h = h1 * whole + h0;
        h0 = std::move(h1);
        h1 = std::move(h);
        Integer k = k1 * whole + k0;
        k0 = std::move(k1);
        k1 = std::move(k);
        if (k1 >= limit) // every denominator still to come is larger
            return std::nullopt;
    }
}

DecimalNumber decimalOfText(const char* first, const char* last)
{
    return readDecimalNumber(QLatin1StringView(first, last - first)).value_or(DecimalNumber());
}

// magnitude (positive, finite) as the rule sees it; the sign is the caller's.
void analyse(double magnitude, FactorAnalysis& a)
{
    char text[NumberTextRoom];
    char* const end = writeNumberText(magnitude, text);
    if (readNumericText(QLatin1StringView(text, end - text)) != magnitude) {
        // The shortest decimal that reads as this double: what the file wrote, where it wrote 17 digits.
        char shortest[64];
        const char* const shortestEnd = std::to_chars(shortest, shortest + sizeof shortest, magnitude).ptr;
        a.asWritten = ExactNumber::fromDecimal(decimalOfText(shortest, shortestEnd)).rational();
        return;
    }
    const DecimalNumber decimal = decimalOfText(text, end);
    a.asWritten = ExactNumber::fromDecimal(decimal).rational();

    // The text is m x 10^(E - 15), m of 15 digits; the interval m -/+ 1/2 of that unit, its ends included
    // where m is even (ties to even). Just below a power of ten the next smaller texts are ten times finer,
    // so the interval reaches only a twentieth of the unit down there.
    std::string digits = decimal.significant;
    digits.resize(SignificantDigits, '0');
    const Integer m = ExactNumber::integerFromDigits(digits);
    const long long unitExponent = decimal.exponent - SignificantDigits;
    const ExactNumber unit = ExactNumber::powerOfTen(unitExponent);
    const bool powerOfTen = m == ExactNumber::integerPowerOfTen(SignificantDigits - 1);
    a.lo = (Rational(m) - Rational(1, powerOfTen ? 20 : 2)) * unit.rational();
    a.hi = (Rational(m) + Rational(1, 2)) * unit.rational();
    a.closed = !bit_test(m, 0);
    a.hasInterval = true;

    // q^2 10^(E - 15) < 10^-2, that is q^2 < 10^(13 - E).
    const long long room = 13 - decimal.exponent;
    if (room <= 0)
        return;
    // q < limit exactly when q^2 < 10^room.
    Integer limit = boost::multiprecision::sqrt(ExactNumber::integerPowerOfTen(room));
    if (limit * limit < ExactNumber::integerPowerOfTen(room))
        ++limit;
    a.own = leastDenominatorIn(
        {boost::multiprecision::numerator(a.lo), boost::multiprecision::denominator(a.lo)}, a.closed,
        {boost::multiprecision::numerator(a.hi), boost::multiprecision::denominator(a.hi)}, a.closed, limit);
}

bool inInterval(const FactorAnalysis& a, const Rational& x)
{
    const int lo = x.compare(a.lo);
    const int hi = x.compare(a.hi);
    return (lo > 0 || (lo == 0 && a.closed)) && (hi < 0 || (hi == 0 && a.closed));
}

} // namespace

FactorReadings::FactorReadings(int units)
    : m_units(units)
    , m_factors(std::size_t(units) * std::size_t(units))
    , m_readings(std::size_t(units) * std::size_t(units))
{}

const FactorReadings::Factor& FactorReadings::factor(const clsUnitGroup& group, int i, int j)
{
    std::optional<Factor>& cell = m_factors[std::size_t(i - 1) * std::size_t(m_units) + std::size_t(j - 1)];
    if (!cell) {
        const double value = group.Get_UnitConvVal(i, j);
        cell.emplace();
        cell->sign = value > 0 ? 1 : (value < 0 ? -1 : 0);
        if (std::isfinite(value) && value != 0)
            analyse(std::fabs(value), *cell);
    }
    return *cell;
}

const ExactNumber& FactorReadings::reading(const clsUnitGroup& group, int i, int j)
{
    std::optional<ExactNumber>& cell = m_readings[std::size_t(i - 1) * std::size_t(m_units) + std::size_t(j - 1)];
    if (cell)
        return *cell;
    const Factor& f = factor(group, i, j);
    if (f.sign == 0 || !f.hasInterval) {
        cell = ExactNumber(f.asWritten) * ExactNumber(f.sign);
        return *cell;
    }
    // The own reading is the fraction of least denominator in the whole interval: no candidate beats it (two
    // fractions of one denominator q lie 1/q apart, wider than an interval with q^2 w < 10^-2).
    if (f.own) {
        cell = ExactNumber(*f.own) * ExactNumber(f.sign);
        return *cell;
    }
    std::optional<Rational> best;
    const auto consider = [&](const Rational& candidate) {
        if (inInterval(f, candidate) &&
            (!best || boost::multiprecision::denominator(candidate) < boost::multiprecision::denominator(*best)))
            best = candidate;
    };
    if (const Factor& back = factor(group, j, i); back.own)
        consider(1 / *back.own);
    for (int k = 1; k <= m_units; ++k) {
        if (k == i || k == j)
            continue;
        const Factor& first = factor(group, i, k);
        if (!first.own)
            continue;
        const Factor& second = factor(group, k, j);
        if (second.own)
            consider(*first.own * *second.own);
    }
    cell = ExactNumber(best ? *best : f.asWritten) * ExactNumber(f.sign);
    return *cell;
}

std::optional<ExactNumber> ownFactorReading(double factor)
{
    if (!std::isfinite(factor) || factor == 0)
        return std::nullopt;
    FactorAnalysis a;
    analyse(std::fabs(factor), a);
    if (!a.own)
        return std::nullopt;
    return ExactNumber(*a.own) * ExactNumber(factor < 0 ? -1 : 1);
}

} // namespace pelvarin
