#pragma once

#include "core/model/ExactNumber.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace pelvarin {

// The full-width digits, signs, full stop and E that a Japanese input method commits, as the ASCII
// characters the number rules read (１２３ becomes 123); every other character stays as it is. The value
// boxes fold what is committed to them, and the converter its VALUE argument, so both read the same text.
QString foldFullWidthNumber(const QString& text);

// The value rule, by which a conversion reads the value to convert: after trimming blanks as numeric
// text trims them, numeric text, or numeric text followed directly by one of 万 (10^4), 億 (10^8) and
// 兆 (10^12). The value is the number times that power of ten, rounded once: "1.5万" is 15000, "1e2万"
// 1000000. Nothing may stand between the number and the mark ("1.5 万" and "1.5　万" are not values), and
// one mark is all ("1万万", "1万5000" and "万" are not). A product beyond a double's range is not a value.
// The data file, the factor boxes and numeric text itself know no such marks.
std::optional<double> readValueText(QStringView text);
inline bool isValueText(QStringView text)
{
    return readValueText(text).has_value();
}

// The same rule, the value read exactly, digit for digit, as a conversion multiplies it: "0.1" is 1/10, never
// the double nearest it. A value that is not 0 but lies below the smallest positive double is refused as too
// small, as one above the largest is no value; both are decided from the decimal exponent (doubleRangeOf),
// before any exact number is built, so that 1e-999999999 is refused at once.
struct ExactValue
{
    enum Status {
        Value,    // value holds it
        NotValue, // not a value by the rule: "変換前の数値には数値を入れてください。"
        TooSmall, // not 0, but below the smallest positive double: "変換前の数値が小さすぎます。"
        TooLarge  // above the largest double
    };
    Status status = NotValue;
    ExactNumber value;
};
ExactValue readExactValueText(QStringView text);

// Whether c is one of the marks the value rule allows directly after a number: 万, 億, 兆.
bool isValueMark(QChar c);

} // namespace pelvarin
