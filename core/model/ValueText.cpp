#include "core/model/ValueText.h"

#include "core/model/NumberText.h"

#include <algorithm>
#include <iterator>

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

// The number of a value text and the power of ten its mark adds (0 without one); nothing when the text breaks
// the value rule's form. The number is then still to be read as numeric text.
struct MarkedNumber
{
    QStringView number;
    int exponent = 0;
};

std::optional<MarkedNumber> markedNumberOf(QStringView text)
{
    const QStringView trimmed = trimBlanks(text);
    if (trimmed.isEmpty())
        return std::nullopt;
    for (const PowerMark& power : PowerMarks) {
        if (trimmed.back() != power.mark)
            continue;
        const QStringView number = trimmed.chopped(1);
        // Numeric text would trim a blank before the mark away; the rule allows none.
        if (number.isEmpty() || trimBlanks(number).size() != number.size())
            return std::nullopt;
        return MarkedNumber{number, power.exponent};
    }
    return MarkedNumber{trimmed, 0};
}

} // namespace

std::optional<double> readValueText(QStringView text)
{
    const std::optional<MarkedNumber> marked = markedNumberOf(text);
    if (!marked)
        return std::nullopt;
    if (marked->exponent == 0)
        return readNumericText(marked->number);
    if (!isNumericText(marked->number))
        return std::nullopt;
    return readNumericText(withExponentRaised(marked->number, marked->exponent));
}

bool isValueMark(QChar c)
{
    return std::any_of(std::begin(PowerMarks), std::end(PowerMarks),
                       [c](const PowerMark& power) { return c == power.mark; });
}

ExactValue readExactValueText(QStringView text)
{
    const std::optional<MarkedNumber> marked = markedNumberOf(text);
    if (!marked)
        return {};
    std::optional<DecimalNumber> decimal = readDecimalNumber(marked->number);
    if (!decimal)
        return {};
    if (!decimal->isZero())
        decimal->exponent += marked->exponent;
    switch (doubleRangeOf(*decimal)) {
    case DoubleRange::Zero:
        return {ExactValue::Value, ExactNumber()};
    case DoubleRange::Within:
        return {ExactValue::Value, ExactNumber::fromDecimal(*decimal)};
    case DoubleRange::BelowSmallest:
        return {ExactValue::TooSmall, {}};
    case DoubleRange::AboveLargest:
        return {ExactValue::TooLarge, {}};
    }
    return {};
}

} // namespace pelvarin
