#pragma once

#include "core/model/NumberText.h"

// Boost's cpp_int.hpp includes <iostream>, though it needs only the stream classes. With libstdc++ (before
// GCC 13) every program that includes <iostream> anywhere constructs the standard streams at start
// (std::ios_base::Init): a tenth of a millisecond that every run of the converter would spend. So the stream
// classes are included here and <iostream> is taken as included while Boost's headers are read; a file that
// includes <iostream> itself still gets it.
#include <istream>
#include <ostream>
#if defined(__GLIBCXX__) && !defined(_GLIBCXX_IOSTREAM)
#define _GLIBCXX_IOSTREAM 1
#define PELVARIN_IOSTREAM_HELD_BACK
#endif
#include <boost/multiprecision/cpp_int.hpp>
#ifdef PELVARIN_IOSTREAM_HELD_BACK
#undef _GLIBCXX_IOSTREAM
#undef PELVARIN_IOSTREAM_HELD_BACK
#endif

#include <QString>

#include <compare>
#include <optional>
#include <string_view>

namespace pelvarin {

// An exact rational number of any size: what a conversion computes with, so that binary rounding never
// reaches an answer. It is made from decimal numbers, whole numbers and fractions, computed with by + - * /,
// compared, and written once, rounded to a number text (roundedNumberText). Boost.Multiprecision's cpp_int does
// the arithmetic, header-only, on every system the program builds for.
//
// It is kept as a fraction that is not reduced: reducing takes a greatest common divisor, whose cost grows with
// the square of the digits, and a value pasted with thousands of digits must convert at once. Arithmetic and
// comparison need no reduction; numerator() and denominator() reduce (they are for small numbers, such as
// the readings of factors). A long chain of arithmetic may call reduced() now and then to keep the terms short.
//
// Its size is bounded only by what it is made from: a caller that takes a number from outside checks its
// range (doubleRangeOf, NumberText.h) before making one, so that no hostile exponent builds a huge integer.
class ExactNumber
{
public:
    using Integer = boost::multiprecision::cpp_int;
    using Rational = boost::multiprecision::cpp_rational;

    ExactNumber() = default; // 0
    explicit ExactNumber(long long whole)
        : m_numerator(whole)
    {}
    explicit ExactNumber(const Integer& whole)
        : m_numerator(whole)
    {}
    explicit ExactNumber(const Rational& value)
        : m_numerator(boost::multiprecision::numerator(value))
        , m_denominator(boost::multiprecision::denominator(value))
    {}
    // numerator / denominator; the denominator must not be 0.
    static ExactNumber fraction(const Integer& numerator, const Integer& denominator);
    // The decimal number exactly, digit for digit. Its exponent must lie within a double's range give or take
    // the digits written (doubleRangeOf says Within or Zero, or the number has at most a few thousand digits).
    static ExactNumber fromDecimal(const DecimalNumber& number);
    // The whole number written by digits (ASCII 0-9 only, any number of them).
    static Integer integerFromDigits(std::string_view digits);
    // 10^exponent, exactly; and as a whole number, for exponent >= 0.
    static ExactNumber powerOfTen(long long exponent);
    static Integer integerPowerOfTen(long long exponent);

    // The number in lowest terms, the denominator positive.
    Rational rational() const { return Rational(m_numerator, m_denominator); }
    Integer numerator() const { return boost::multiprecision::numerator(rational()); }
    Integer denominator() const { return boost::multiprecision::denominator(rational()); }
    ExactNumber reduced() const { return ExactNumber(rational()); }
    int sign() const { return m_numerator.sign(); }
    bool isZero() const { return m_numerator.is_zero(); }
    ExactNumber magnitude() const { return sign() < 0 ? -*this : *this; }

    ExactNumber operator-() const { return ExactNumber(Integer(-m_numerator), m_denominator); }
    friend ExactNumber operator+(const ExactNumber& a, const ExactNumber& b)
    {
        return ExactNumber(a.m_numerator * b.m_denominator + b.m_numerator * a.m_denominator,
                           a.m_denominator * b.m_denominator);
    }
    friend ExactNumber operator-(const ExactNumber& a, const ExactNumber& b) { return a + -b; }
    friend ExactNumber operator*(const ExactNumber& a, const ExactNumber& b)
    {
        return ExactNumber(a.m_numerator * b.m_numerator, a.m_denominator * b.m_denominator);
    }
    // b must not be 0.
    friend ExactNumber operator/(const ExactNumber& a, const ExactNumber& b)
    {
        return fraction(a.m_numerator * b.m_denominator, a.m_denominator * b.m_numerator);
    }
    friend bool operator==(const ExactNumber& a, const ExactNumber& b)
    {
        return a.m_numerator * b.m_denominator == b.m_numerator * a.m_denominator;
    }
    friend std::strong_ordering operator<=>(const ExactNumber& a, const ExactNumber& b)
    {
        const int c = Integer(a.m_numerator * b.m_denominator).compare(Integer(b.m_numerator * a.m_denominator));
        return c < 0 ? std::strong_ordering::less
                     : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
    }

    // The whole part, rounded toward minus infinity.
    Integer floor() const;

    // The number rounded once to 15 significant digits, ties half away from zero (四捨五入: 0.06250000000000005
    // is 0.0625000000000001), as a decimal number: at most 15 significant digits.
    DecimalNumber rounded() const;
    // That rounding written as number text, in the form numberText gives a double (NumberText.h): "1", "0.8",
    // "1E+15", "-2.5E-07". Nothing when the number is not 0 and its rounding lies beyond a double's range
    // (doubleRangeOf): such an answer could not be read back.
    std::optional<QString> roundedNumberText() const;

private:
    // The denominator positive.
    ExactNumber(Integer numerator, Integer denominator)
        : m_numerator(std::move(numerator))
        , m_denominator(std::move(denominator))
    {}

    Integer m_numerator;
    Integer m_denominator = 1; // always positive
};

// A decimal number of at most 15 significant digits (such as ExactNumber::rounded gives) as number text.
QString numberText(const DecimalNumber& number);

} // namespace pelvarin
