#pragma once

#include "core/model/ExactNumber.h"

#include <QString>
#include <QStringView>

namespace pelvarin {

// A value worked out in the value box: numbers by the value rule (ValueText.h) joined by + - * / (also
// ＋ － − × ÷ ＊ ／), parentheses ( ) （ ）, unary minus and plus, * and / before + and -, equals from the
// left. Blanks, ASCII or full-width, may stand between tokens, never inside a number or before its 万.
// Refused: a number next to a parenthesis with no operator between ("2(3)"), a power ("2^3"; ^ counts as an
// operator, so that it is told where it stands), a mark after a parenthesis ("(1+2)万"). The value is exact:
// 1/3 is one third, never 0.333333333333333. It is worked out on Boost.Multiprecision's cpp_rational, reduced
// at every step, so that its terms stay as short as its value allows.
//
// A text the value rule reads, or one with no operator and no parenthesis, is no expression: it is read as
// the value rule reads it. A sign that starts a text, or an exponent's, is no operator there: -5x is refused
// as a value is, --3 is minus minus 3. The limits below hold for every other text; with the numbers'
// exponents bounded by a double's range, they bound the work and the stack that a hostile text can ask for.

// Characters in an expression, counted as characterCount counts them.
inline constexpr qsizetype MaxExpressionCharacters = 256;
// Parentheses open at once.
inline constexpr int MaxExpressionDepth = 32;
// No result along the way may have a magnitude above 10^this, or a non-zero one below 10^-this.
inline constexpr int ExpressionMagnitudeExponent = 400;

struct ExpressionValue
{
    enum Status {
        Ok,              // value holds the expression's exact value
        NotAnExpression, // the value rule reads the text, or it holds no operator and no parenthesis
        NotNumeric, // cannot be read at position: "変換前の数値には数値を入れてください。（n 文字目）"
        NumberTooLarge, // a number beyond a double's range, at position
        NumberTooSmall, // a non-zero number below the smallest positive double, at position
        DivisionByZero, // "0 で割ることはできません。"
        OutOfRange,     // a result along the way beyond 10^±ExpressionMagnitudeExponent
        TooLong         // beyond MaxExpressionCharacters or MaxExpressionDepth: "式が長すぎます。"
    };
    Status status = NotAnExpression;
    ExactNumber value;
    // The 1-based character where reading stopped, as characterCount counts: the first that cannot be read,
    // or one past the last where the text ends too soon ("1+", "(1"). 0 where no place is meant.
    qsizetype position = 0;
};

// Whether text is an expression, not a value the value rule reads as it stands.
bool isValueExpression(QStringView text);
// Reads and works out the expression text is; NotAnExpression for a value by the value rule.
ExpressionValue readValueExpression(QStringView text);

} // namespace pelvarin
