#include "core/model/ExactNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace pelvarin {

namespace {

using Integer = ExactNumber::Integer;
using Rational = ExactNumber::Rational;

constexpr int SignificantDigits = NumberTextDigits;

Integer tenTo(long long exponent)
{
    return ExactNumber::integerPowerOfTen(exponent);
}

// Whether p / q >= 10^exponent, for p, q > 0.
bool atLeastPowerOfTen(const Integer& p, const Integer& q, long long exponent)
{
    return exponent >= 0 ? p >= q * tenTo(exponent) : p * tenTo(-exponent) >= q;
}

} // namespace

ExactNumber ExactNumber::fraction(const Integer& numerator, const Integer& denominator)
{
    ExactNumber number(numerator, denominator);
    if (denominator.sign() < 0) {
        // Negated in place: GCC 12 takes the temporaries of a negating expression for uninitialised limbs.
        number.m_numerator.backend().negate();
        number.m_denominator.backend().negate();
    }
    return number;
}

ExactNumber ExactNumber::fromDecimal(const DecimalNumber& number)
{
    if (number.isZero())
        return ExactNumber();
    Integer digits = integerFromDigits(number.significant);
    if (number.negative)
        digits = -digits;
    const long long shift = number.exponent - (long long)number.significant.size();
    if (shift >= 0)
        return ExactNumber(Integer(digits * tenTo(shift)), Integer(1));
    return ExactNumber(std::move(digits), tenTo(-shift));
}

// Boost reads and writes digits through the stream library, whose locale costs more than the arithmetic of a
// whole conversion; 18 digits at a time fit a 64-bit integer.
ExactNumber::Integer ExactNumber::integerFromDigits(std::string_view digits)
{
    constexpr std::size_t Chunk = 18;
    Integer value;
    std::size_t first = 0;
    while (first < digits.size()) {
        const std::size_t count = std::min(Chunk, digits.size() - first);
        unsigned long long chunk = 0;
        std::from_chars(digits.data() + first, digits.data() + first + count, chunk);
        value *= tenTo((long long)count);
        value += chunk;
        first += count;
    }
    return value;
}

ExactNumber::Integer ExactNumber::integerPowerOfTen(long long exponent)
{
    return boost::multiprecision::pow(Integer(10), unsigned(exponent));
}

ExactNumber ExactNumber::powerOfTen(long long exponent)
{
    return exponent >= 0 ? ExactNumber(tenTo(exponent), Integer(1)) : ExactNumber(Integer(1), tenTo(-exponent));
}

ExactNumber::Integer ExactNumber::floor() const
{
    Integer quotient;
    Integer remainder;
    boost::multiprecision::divide_qr(m_numerator, m_denominator, quotient, remainder);
    if (remainder.sign() < 0)
        --quotient;
    return quotient;
}

DecimalNumber ExactNumber::rounded() const
{
    DecimalNumber result;
    if (isZero())
        return result;
    result.negative = sign() < 0;
    const Integer p = boost::multiprecision::abs(m_numerator);
    const Integer& q = m_denominator;

    // The exponent E of 0.d1d2... x 10^E, 10^(E-1) <= p/q < 10^E: first from the bit lengths, which put it
    // within one or two, then exactly.
    const long long bits = (long long)boost::multiprecision::msb(p) - (long long)boost::multiprecision::msb(q);
    long long exponent = (long long)std::floor(double(bits) * 0.30102999566398120) + 1;
    while (atLeastPowerOfTen(p, q, exponent))
        ++exponent;
    while (!atLeastPowerOfTen(p, q, exponent - 1))
        --exponent;

    // n = p/q x 10^(15 - E) rounded half up: floor((2 num + den) / (2 den)).
    const long long shift = SignificantDigits - exponent;
    Integer num = p;
    Integer den = q;
    if (shift >= 0)
        num *= tenTo(shift);
    else
        den *= tenTo(-shift);
    Integer n = (2 * num + den) / (2 * den);
    if (n == tenTo(SignificantDigits)) { // 9.999...95 rounds up to 10
        n = tenTo(SignificantDigits - 1);
        ++exponent;
    }
    char digits[24];
    result.significant.assign(digits,
                              std::to_chars(digits, digits + sizeof digits, n.convert_to<unsigned long long>()).ptr);
    while (!result.significant.empty() && result.significant.back() == '0')
        result.significant.pop_back();
    result.exponent = exponent;
    return result;
}

std::optional<QString> ExactNumber::roundedNumberText() const
{
    const DecimalNumber r = rounded();
    switch (doubleRangeOf(r)) {
    case DoubleRange::Zero:
    case DoubleRange::Within:
        return numberText(r);
    case DoubleRange::BelowSmallest:
    case DoubleRange::AboveLargest:
        break;
    }
    return std::nullopt;
}

QString numberText(const DecimalNumber& number)
{
    if (number.isZero())
        return QStringLiteral("0");
    const QString digits = QString::fromLatin1(number.significant.data(), qsizetype(number.significant.size()));
    // As %.15G writes: d.ddd x 10^x, in exponent form where x < -4 or x >= 15.
    const long long x = number.exponent - 1;
    QString text = number.negative ? QStringLiteral("-") : QString();
    if (x < -4 || x >= SignificantDigits) {
        text += digits[0];
        if (digits.size() > 1)
            text += u'.' + digits.mid(1);
        const QString power = QString::number(std::llabs(x));
        text += (x < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) +
                (power.size() < 2 ? QStringLiteral("0") : QString()) + power;
    } else if (x >= 0) {
        const qsizetype whole = qsizetype(x) + 1;
        if (digits.size() <= whole)
            text += digits + QString(whole - digits.size(), u'0');
        else
            text += digits.first(whole) + u'.' + digits.mid(whole);
    } else {
        text += QStringLiteral("0.") + QString(qsizetype(-x - 1), u'0') + digits;
    }
    return text;
}

} // namespace pelvarin
