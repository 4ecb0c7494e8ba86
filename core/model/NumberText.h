#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>
#include <optional>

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

// True when text is of numeric text's grammar but stands for a magnitude beyond what it reads (above
// 1.79769313486232E+308). Decided from the decimal exponent and, at that edge, the leading digits, before any
// digit is expanded: 1e309 and 1e999999999999 are, 0e999 is not. The one place that knows where numeric text
// leaves a double's range.
bool isBeyondLargestNumber(QStringView text);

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
