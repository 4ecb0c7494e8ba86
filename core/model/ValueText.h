#pragma once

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
// 万 (10^4), 億 (10^8) and 兆 (10^12). The value is the number times that power of ten, rounded once:
// "1.5万" is 15000, "1e2万" 1000000. Nothing may stand between the number and the mark ("1.5 万" and
// "1.5　万" are not values), and one mark is all ("1万万", "1万5000" and "万" are not). A value beyond a
// double's range (1e309, 1e305万) is refused as too large. The data file, the factor boxes and numeric text
// itself know no marks, no grouping and no full-width blanks.
struct ValueReading
{
    enum Status { Ok, NotAValue, TooLarge };
    Status status = NotAValue;
    double value = 0;
};
ValueReading readValue(QStringView text);
inline std::optional<double> readValueText(QStringView text)
{
    const ValueReading reading = readValue(text);
    return reading.status == ValueReading::Ok ? std::optional<double>(reading.value) : std::nullopt;
}
inline bool isValueText(QStringView text)
{
    return readValueText(text).has_value();
}

// The normalisation step of the value rule alone: text with the blanks around it trimmed and its digit
// grouping taken out ("　39,800万 " is "39800万"), or nothing when its grouping breaks the rule. What it
// gives is not yet known to be a value.
std::optional<QString> normalizedValueText(QStringView text);

} // namespace pelvarin
