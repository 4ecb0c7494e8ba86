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

// The value rule, by which a conversion reads the value to convert. First the text is brought to numeric
// text's form (normalizedValueText): blanks around it trimmed, ASCII spaces and full-width spaces (U+3000)
// alike, as an input method leaves them; and digit grouping taken out. Grouping is allowed before any
// decimal point or exponent only: 1 to 3 digits, the first not 0, then one or more groups of a comma and
// exactly three digits, the commas all "," or all "，" (1,000; 12,345.5; 39,800万; never 1,00, 1,000,00, ,5,
// 0,001, 1.000,5 or 1,000，000). What remains is numeric text, or numeric text followed directly by one of
// 万 (10^4), 億 (10^8) and 兆 (10^12). Nothing may stand between the number and the mark ("1.5 万" and
// "1.5　万" are not values), and one mark is all ("1万万", "1万5000" and "万" are not). The data file, the
// factor boxes and numeric text itself know no marks, no grouping and no full-width blanks.
//
// The value is the number times that power of ten, read exactly, digit for digit, as a conversion multiplies
// it: "0.1" is 1/10, never the double nearest it, and "1.5万" is 15000. It must lie within a double's range: a
// value above the largest double (1e309, 1e305万) is refused as too large, and one that is not 0 but lies below
// the smallest positive double (1e-400) as too small. Both are decided from the decimal exponent
// (doubleRangeOf), before any exact number is built or any digit expanded, so that 1e-999999999 and
// 1e999999999 are refused at once.
struct ExactValue
{
    enum Status {
        Value,    // value holds it
        NotValue, // not a value by the rule: "変換前の数値には数値を入れてください。"
        TooSmall, // not 0, but below the smallest positive double: "変換前の数値が小さすぎます。"
        TooLarge  // above the largest double: "変換前の数値が大きすぎます。"
    };
    Status status = NotValue;
    ExactNumber value;
};
ExactValue readExactValueText(QStringView text);

// The same reading as the double nearest the value, or nothing where readExactValueText refuses the text.
std::optional<double> readValueText(QStringView text);
inline bool isValueText(QStringView text)
{
    return readValueText(text).has_value();
}

// The normalisation step of the value rule alone: text with the blanks around it trimmed and its digit
// grouping taken out ("　39,800万 " is "39800万"), or nothing when its grouping breaks the rule. What it
// gives is not yet known to be a value.
std::optional<QString> normalizedValueText(QStringView text);

// The blanks the value rule trims around a value: the ASCII space and the full-width space (U+3000), as an
// input method leaves them.
bool isValueBlank(QChar c);
// The commas of the value rule's digit grouping: "," or the full-width "，".
bool isGroupingComma(QChar c);

// Whether c is one of the marks the value rule allows directly after a number: 万, 億, 兆.
bool isValueMark(QChar c);

} // namespace pelvarin
