#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>
#include <optional>
#include <string>

namespace pelvarin {

// Removes leading and trailing ASCII spaces (U+0020) only; tabs and full-width spaces stay.
QStringView trimBlanks(QStringView text);
QString trimmedBlanks(const QString& text);

// The full-width forms of the ASCII characters (U+FF01 to U+FF5E: ｍ, ２, ／, （) as those characters; every
// other character stays. A name the input method gave (ｋｍ, 年（３６５日）) so compares with the name a
// file holds.
QString foldFullWidthForms(QStringView text);

// Number of Unicode characters (code points): a kanji, a kana or a surrogate pair counts 1.
qsizetype characterCount(QStringView text);

// Numeric text: after trimming blanks, [+|-] digits with at most one '.', at least one digit,
// then optionally [E|e][+|-]digits. Returns its value as a double, or nothing when the text is
// not numeric. A magnitude beyond the largest double is not numeric, except up to
// 1.79769313486232E+308 (the number text of the largest double), which reads as the largest double.
// A magnitude too small rounds to the nearest double (a subnormal or 0).
std::optional<double> readNumericText(QStringView text);
// The same for text of Latin-1 characters (one byte each): the numbers of a factor line, read where they lie.
std::optional<double> readNumericText(QLatin1StringView text);
inline bool isNumericText(QStringView text)
{
    return readNumericText(text).has_value();
}

// Numeric text as the decimal number it writes, digit for digit: the value is
// (negative ? -1 : 1) x 0.d1d2d3... x 10^exponent, d1d2d3... being significant (no leading or trailing zeros;
// empty for 0). An exponent written beyond a billion either way saturates there: far beyond any double, it
// still compares as beyond one.
struct DecimalNumber
{
    bool negative = false;
    std::string significant;
    long long exponent = 0;
    bool isZero() const { return significant.empty(); }
};
// The decimal number of numeric text (blanks trimmed), or nothing when the text is not numeric text by its
// grammar. Unlike readNumericText it keeps every digit and knows no range: 1e-999999 and 1e999999 read.
std::optional<DecimalNumber> readDecimalNumber(QStringView text);
// The same for text already in bytes (the number texts the program writes itself).
std::optional<DecimalNumber> readDecimalNumber(QLatin1StringView text);

// Where a decimal number's magnitude lies against a double's range, whose ends are taken as their number
// texts, 4.94065645841247E-324 and 1.79769313486232E+308 (as numeric text itself reads the largest). Decided
// from the exponent, and from the digits only at the exponent of an end; so a hostile 1e-999999999 is placed
// at once, before any digit of it becomes a number. The one place that knows where a number leaves a double's
// range: numeric text's own reading, the value rule's too-small and too-large refusals and an answer's range.
enum class DoubleRange {
    Zero,
    BelowSmallest, // not 0, but below the smallest positive double
    Within,
    AboveLargest
};
DoubleRange doubleRangeOf(const DecimalNumber& number);

// The significant digits of a number text.
inline constexpr int NumberTextDigits = 15;

// Number text: 15 significant digits, trailing zeros removed, '.' as the decimal point, exponent
// form (upper-case E, sign, at least two digits) where %.15G switches to it. Zero is "0", never "-0".
QString numberText(double value);
// Room for any number text, with some to spare: a sign, 15 digits, a point, "E-" and three exponent digits.
inline constexpr std::size_t NumberTextRoom = 32;
// The same written as ASCII at out, which has room for NumberTextRoom characters; returns its end. For a
// writer that makes bytes, which then needs no QString for the numbers.
char* writeNumberText(double value, char* out);

// True when the number text of value reads back as a finite, non-zero double: the test every
// place that creates a factor must pass, so the data file always reads back.
bool isStorableFactor(double value);

} // namespace pelvarin
