#include "core/model/MyriadReading.h"

#include <algorithm>
#include <array>

namespace pelvarin {

namespace {

// The marks of the groups of four places above the last, from the lowest: 10^4, 10^8, 10^12, 10^16.
constexpr std::array<char16_t, 4> GroupMarks = {u'万', u'億', u'兆', u'京'};
constexpr qsizetype GroupPlaces = 4;
// 10^4 has five integer places; below 10^20 there are at most twenty.
constexpr qsizetype FewestPlaces = GroupPlaces + 1;
constexpr qsizetype MostPlaces = GroupPlaces * qsizetype(GroupMarks.size() + 1);

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The digits of a group without its leading zeros; empty for a group of zeros.
QStringView withoutLeadingZeros(QStringView digits)
{
    while (!digits.isEmpty() && digits.front() == u'0')
        digits = digits.sliced(1);
    return digits;
}

} // namespace

QString myriadReading(QStringView numberText)
{
    // Number text: [-] digits [. digits] [E sign digits].
    QStringView text = numberText;
    const bool negative = text.startsWith(u'-');
    if (negative)
        text = text.sliced(1);
    qsizetype i = 0;
    QString digits; // every significant place as written, the point left out
    qsizetype pointAt = -1;
    for (; i < text.size() && (isDigit(text[i]) || (text[i] == u'.' && pointAt < 0)); ++i) {
        if (text[i] == u'.')
            pointAt = digits.size();
        else
            digits += text[i];
    }
    if (digits.isEmpty())
        return {};
    if (pointAt < 0)
        pointAt = digits.size();
    if (i < text.size()) {
        // The exponent of number text has a sign and two or three digits: nothing large enough to overflow.
        if (text[i] != u'E' || i + 2 >= text.size() || (text[i + 1] != u'+' && text[i + 1] != u'-'))
            return {};
        int exponent = 0;
        qsizetype e = i + 2;
        for (; e < text.size() && isDigit(text[e]) && e - i < 6; ++e)
            exponent = exponent * 10 + (text[e].unicode() - u'0');
        if (e != text.size())
            return {};
        pointAt += text[i + 1] == u'-' ? -exponent : exponent;
    }
    // The integer places, the rounded-away ones as zeros, and the decimal places.
    const qsizetype leadingZeros = digits.size() - withoutLeadingZeros(digits).size();
    if (pointAt - leadingZeros < FewestPlaces || pointAt - leadingZeros > MostPlaces)
        return {};
    QString integer = digits.first(std::min(pointAt, digits.size())).sliced(leadingZeros);
    if (pointAt > digits.size())
        integer += QString(pointAt - digits.size(), u'0');
    QStringView decimals = pointAt < digits.size() ? QStringView(digits).sliced(pointAt) : QStringView();
    while (!decimals.isEmpty() && decimals.back() == u'0')
        decimals.chop(1);

    QString reading = negative ? QStringLiteral("-") : QString();
    // The groups from the highest; the first may have fewer than four places.
    const qsizetype groups = (integer.size() + GroupPlaces - 1) / GroupPlaces;
    qsizetype start = 0;
    for (qsizetype g = groups - 1; g >= 0; --g) {
        const qsizetype end = integer.size() - g * GroupPlaces;
        const QStringView group = withoutLeadingZeros(QStringView(integer).sliced(start, end - start));
        start = end;
        if (g > 0) {
            if (!group.isEmpty()) {
                reading += group;
                reading += QChar(GroupMarks[std::size_t(g - 1)]);
            }
        } else if (!decimals.isEmpty()) {
            reading += group.isEmpty() ? QStringView(u"0") : group;
            reading += u'.';
            reading += decimals;
        } else {
            reading += group;
        }
    }
    return reading;
}

} // namespace pelvarin
