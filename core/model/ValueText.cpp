#include "core/model/ValueText.h"

#include "core/model/NumberText.h"

#include <algorithm>

namespace pelvarin {

namespace {

struct PowerMark
{
    char16_t mark;
    int exponent;
};

constexpr PowerMark PowerMarks[] = {{u'万', 4}, {u'億', 8}, {u'兆', 12}};

// An exponent this far out is far beyond any double either way; adding a mark's power to it can then
// neither overflow nor bring it back into range.
constexpr long long ExponentLimit = 1'000'000'000;

// number (numeric text, no blanks around it) with its decimal exponent raised by exponent, as numeric
// text again: "1.5" and 4 give "1.5E4", "1e2" and 4 "1E6". The number is so read once, exactly, as the
// product it stands for; multiplying the double read from number by 10^4 would round twice.
QString withExponentRaised(QStringView number, int exponent)
{
    qsizetype e = number.indexOf(u'e', 0, Qt::CaseInsensitive);
    if (e < 0)
        return number.toString() + u'E' + QString::number(exponent);
    qsizetype i = e + 1;
    bool negative = false;
    if (number[i] == u'+' || number[i] == u'-')
        negative = number[i++] == u'-';
    long long written = 0;
    for (; i < number.size() && written < ExponentLimit; ++i)
        written = written * 10 + (number[i].unicode() - u'0');
    return number.first(e).toString() + u'E' + QString::number((negative ? -written : written) + exponent);
}

} // namespace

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

constexpr char16_t FullWidthSpace = 0x3000;

bool isBlank(QChar c)
{
    return c == u' ' || c == FullWidthSpace;
}

QStringView trimValueBlanks(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Grouping commas in the integer part of a number: "," or the full-width "，".
bool isGroupingComma(QChar c)
{
    return c == u',' || c == u'，';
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

} // namespace

std::optional<QString> normalizedValueText(QStringView text)
{
    return withoutGrouping(trimValueBlanks(text));
}

ValueReading readValue(QStringView text)
{
    const std::optional<QString> normalized = normalizedValueText(text);
    if (!normalized || normalized->isEmpty())
        return {};
    QString number = *normalized;
    for (const PowerMark& power : PowerMarks) {
        if (normalized->back() != power.mark)
            continue;
        const QStringView digits = QStringView(*normalized).chopped(1);
        // Numeric text would trim a blank before the mark away; the rule allows none. A number already
        // beyond range before its mark is of the grammar still, and too large after it.
        if (digits.isEmpty() || trimValueBlanks(digits).size() != digits.size() ||
            !(isNumericText(digits) || isBeyondLargestNumber(digits)))
            return {};
        number = withExponentRaised(digits, power.exponent);
        break;
    }
    if (const std::optional<double> value = readNumericText(number))
        return {ValueReading::Ok, *value};
    return {isBeyondLargestNumber(number) ? ValueReading::TooLarge : ValueReading::NotAValue};
}

} // namespace pelvarin
