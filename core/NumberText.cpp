#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace pelvarin {

QStringView trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

QString trimmedBlanks(const QString& text)
{
    return trimBlanks(text).toString();
}

qsizetype characterCount(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

namespace {

constexpr int ExponentLimit = 1'000'000'000; // saturates absurd exponents; far beyond any double

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The numeric-text grammar, checked before any conversion: from_chars alone would reject a leading '+',
// accept "inf" and "nan", and stop early at "1e".
struct NumericForm
{
    bool negative = false;
    std::string ascii;             // the text from_chars reads (no leading '+')
    long long decimalExponent = 0; // value = 0.d1d2... x 10^decimalExponent, for the first non-zero digit d1
    std::string significant;       // the digits from the first non-zero one, trailing zeros removed
};

bool parseNumericForm(QStringView text, NumericForm& form)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        form.negative = text[i] == u'-';
        ++i;
    }
    form.ascii.reserve(std::size_t(n));
    if (form.negative)
        form.ascii.push_back('-');

    long long intDigits = 0; // digits before the point, counted from the first non-zero digit
    long long leadingFractionZeros = 0;
    bool seenPoint = false;
    bool seenNonZero = false;
    int digits = 0;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            ++digits;
            form.ascii.push_back(char(c.unicode()));
            if (c != u'0' || seenNonZero) {
                seenNonZero = true;
                form.significant.push_back(char(c.unicode()));
                if (!seenPoint)
                    ++intDigits;
            } else if (seenPoint) {
                ++leadingFractionZeros;
            }
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
            form.ascii.push_back('.');
        } else {
            break;
        }
    }
    if (digits == 0)
        return false;

    long long exponent = 0;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            negativeExponent = text[i] == u'-';
            ++i;
        }
        const qsizetype expStart = i;
        for (; i < n && isDigit(text[i]); ++i) {
            if (exponent < ExponentLimit)
                exponent = exponent * 10 + (text[i].unicode() - u'0');
        }
        if (i == expStart)
            return false;
        if (negativeExponent)
            exponent = -exponent;
        form.ascii.push_back('e');
        form.ascii.append(std::to_string(exponent));
    }
    if (i != n)
        return false;

    while (!form.significant.empty() && form.significant.back() == '0')
        form.significant.pop_back();
    form.decimalExponent = (intDigits > 0 ? intDigits : -leadingFractionZeros) + exponent;
    return true;
}

// The number text of the largest double, 1.79769313486232E+308: as digits and decimal exponent.
constexpr char LargestSignificant[] = "179769313486232";
constexpr long long LargestDecimalExponent = 309;

bool atMostLargestText(const NumericForm& form)
{
    if (form.decimalExponent != LargestDecimalExponent)
        return form.decimalExponent < LargestDecimalExponent;
    return form.significant <= std::string(LargestSignificant);
}

} // namespace

std::optional<double> readNumericText(QStringView text)
{
    const QStringView trimmed = trimBlanks(text);
    NumericForm form;
    if (trimmed.isEmpty() || !parseNumericForm(trimmed, form))
        return std::nullopt;

    double value = 0;
    const char* first = form.ascii.data();
    const char* last = first + form.ascii.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        if (form.decimalExponent <= 0)
            return form.negative ? -0.0 : 0.0; // below the smallest subnormal: rounds to 0
        if (!atMostLargestText(form))
            return std::nullopt;
        const double largest = std::numeric_limits<double>::max();
        return form.negative ? -largest : largest;
    }
    if (ec != std::errc() || ptr != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString numberText(double value)
{
    if (value == 0)
        return QStringLiteral("0"); // never "-0"
    if (std::isnan(value))
        return QStringLiteral("NaN"); // not numeric text: such a value is never stored
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    // to_chars writes 1e-05; the number text has an upper-case E (the sign and two digits are already there).
    const qsizetype e = text.indexOf(u'e');
    if (e >= 0)
        text[e] = u'E';
    return text;
}

bool isStorableFactor(double value)
{
    if (!std::isfinite(value) || value == 0)
        return false;
    const std::optional<double> back = readNumericText(numberText(value));
    return back && std::isfinite(*back) && *back != 0;
}

} // namespace pelvarin
