#include "core/model/ValueText.h"

#include "core/model/NumberText.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace pelvarin {

namespace {

struct PowerMark
{
    char16_t mark;
    int exponent;
};

constexpr PowerMark PowerMarks[] = {{u'万', 4}, {u'億', 8}, {u'兆', 12}};

} // namespace

bool isValueBlank(QChar c)
{
    constexpr char16_t FullWidthSpace = 0x3000;
    return c == u' ' || c == FullWidthSpace;
}

bool isGroupingComma(QChar c)
{
    return c == u',' || c == u'，';
}

QString foldFullWidthNumber(const QString& text)
{
    QString folded = text;
    for (QChar& c : folded) {
        const char16_t code = c.unicode();
        if (code >= u'０' && code <= u'９')
            c = QChar(char16_t(u'0' + (code - u'０')));
        else if (code == u'＋')
            c = u'+';
        else if (code == u'－' || code == u'−')
            c = u'-';
        else if (code == u'．')
            c = u'.';
        else if (code == u'Ｅ')
            c = u'E';
        else if (code == u'ｅ')
            c = u'e';
    }
    return folded;
}

namespace {

QStringView trimValueBlanks(QStringView text)
{
    while (!text.isEmpty() && isValueBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isValueBlank(text.back()))
        text.chop(1);
    return text;
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// text without the digit grouping of its integer part, or nothing when the grouping breaks the rule.
std::optional<QString> withoutGrouping(QStringView text)
{
    qsizetype start = 0;
    if (start < text.size() && (text[start] == u'+' || text[start] == u'-'))
        ++start;
    qsizetype end = start;
    while (end < text.size() && (isAsciiDigit(text[end]) || isGroupingComma(text[end])))
        ++end;
    const QStringView integer = text.sliced(start, end - start);
    const qsizetype firstComma = std::find_if(integer.begin(), integer.end(), isGroupingComma) - integer.begin();
    if (firstComma == integer.size())
        return text.toString();
    // The first group: 1 to 3 digits, not starting with 0; then each comma (the same one) and three digits.
    if (firstComma < 1 || firstComma > 3 || integer[0] == u'0')
        return std::nullopt;
    const QChar comma = integer[firstComma];
    QString digits = integer.first(firstComma).toString();
    for (qsizetype i = firstComma; i < integer.size(); i += 4) {
        if (integer[i] != comma || i + 4 > integer.size())
            return std::nullopt;
        const QStringView group = integer.sliced(i + 1, 3);
        if (!std::all_of(group.begin(), group.end(), isAsciiDigit))
            return std::nullopt;
        digits += group;
    }
    return text.first(start).toString() + digits + text.sliced(end).toString();
}

// A value text read as the decimal number it stands for, its mark's power taken into the exponent, and where
// that number lies against a double's range; status Value, TooSmall or TooLarge, or NotValue when the text
// breaks the rule.
struct ValueDecimal
{
    ExactValue::Status status = ExactValue::NotValue;
    DecimalNumber decimal;
};

ValueDecimal valueDecimalOf(QStringView text)
{
    const std::optional<QString> normalized = normalizedValueText(text);
    if (!normalized || normalized->isEmpty())
        return {};
    QStringView number = *normalized;
    int exponent = 0;
    for (const PowerMark& power : PowerMarks) {
        if (number.back() != power.mark)
            continue;
        number.chop(1);
        // Numeric text would trim a blank before the mark away; the rule allows none.
        if (number.isEmpty() || trimValueBlanks(number).size() != number.size())
            return {};
        exponent = power.exponent;
        break;
    }
    std::optional<DecimalNumber> decimal = readDecimalNumber(number);
    if (!decimal)
        return {};
    if (!decimal->isZero())
        decimal->exponent += exponent; // a saturated exponent stays far beyond any double
    switch (doubleRangeOf(*decimal)) {
    case DoubleRange::Zero:
    case DoubleRange::Within:
        return {ExactValue::Value, std::move(*decimal)};
    case DoubleRange::BelowSmallest:
        return {ExactValue::TooSmall, {}};
    case DoubleRange::AboveLargest:
        return {ExactValue::TooLarge, {}};
    }
    return {ExactValue::TooLarge, {}};
}

} // namespace

std::optional<QString> normalizedValueText(QStringView text)
{
    return withoutGrouping(trimValueBlanks(text));
}

bool isValueMark(QChar c)
{
    return std::any_of(std::begin(PowerMarks), std::end(PowerMarks),
                       [c](const PowerMark& power) { return c == power.mark; });
}

ExactValue readExactValueText(QStringView text)
{
    ValueDecimal read = valueDecimalOf(text);
    if (read.status != ExactValue::Value)
        return {read.status, {}};
    return {ExactValue::Value, ExactNumber::fromDecimal(read.decimal)};
}

std::optional<double> readValueText(QStringView text)
{
    const ValueDecimal read = valueDecimalOf(text);
    if (read.status != ExactValue::Value)
        return std::nullopt;
    if (read.decimal.isZero())
        return 0.0;
    // Numeric text of the decimal, 0.d1d2... x 10^exponent, rounded once to the nearest double as numeric text
    // reads it.
    std::string ascii = read.decimal.negative ? "-0." : "0.";
    ascii += read.decimal.significant;
    ascii += 'E';
    ascii += std::to_string(read.decimal.exponent);
    return readNumericText(QLatin1StringView(ascii.data(), qsizetype(ascii.size())));
}

} // namespace pelvarin
