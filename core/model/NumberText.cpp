#include "core/model/NumberText.h"

#include <QVarLengthArray>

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

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// The numeric-text grammar, checked before any conversion: from_chars alone would reject a leading '+',
// accept "inf" and "nan", and stop early at "1e". Every character of numeric text is ASCII, so while it
// checks, it writes the text narrowed to bytes into out (text.size() bytes), for from_chars. On success,
// mantissaEnd is where the exponent (if any) begins.
bool matchesNumericGrammar(QStringView text, char* out, qsizetype& mantissaEnd)
{
    const char16_t* const in = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = 0;
    const auto take = [&] {
        out[i] = char(in[i]);
        ++i;
    };
    if (i < size && (in[i] == u'+' || in[i] == u'-'))
        take();
    qsizetype digits = 0;
    bool seenPoint = false;
    while (i < size) {
        if (isDigit(in[i]))
            ++digits;
        else if (in[i] == u'.' && !seenPoint)
            seenPoint = true;
        else
            break;
        take();
    }
    if (digits == 0)
        return false;
    mantissaEnd = i;
    if (i < size && (in[i] == u'E' || in[i] == u'e')) {
        take();
        if (i < size && (in[i] == u'+' || in[i] == u'-'))
            take();
        const qsizetype exponentStart = i;
        while (i < size && isDigit(in[i]))
            take();
        if (i == exponentStart)
            return false;
    }
    return i == size;
}

// The decimal exponent of the first significant digit d1 (value = 0.d1d2... x 10^e) and the significant
// digits without trailing zeros. Only needed when from_chars finds the magnitude out of range.
struct Magnitude
{
    long long decimalExponent = 0;
    std::string significant;
};

Magnitude magnitudeOf(const char* text, qsizetype mantissaEnd, qsizetype size)
{
    Magnitude m;
    long long intDigits = 0;
    long long leadingFractionZeros = 0;
    bool seenPoint = false;
    for (qsizetype i = 0; i < mantissaEnd; ++i) {
        const char c = text[i];
        if (c == '.') {
            seenPoint = true;
        } else if (isDigit(c)) {
            if (c != '0' || !m.significant.empty()) {
                m.significant.push_back(c);
                if (!seenPoint)
                    ++intDigits;
            } else if (seenPoint) {
                ++leadingFractionZeros;
            }
        }
    }
    while (!m.significant.empty() && m.significant.back() == '0')
        m.significant.pop_back();

    // Saturates absurd exponents, far beyond any double.
    constexpr long long ExponentLimit = 1'000'000'000;
    long long exponent = 0;
    bool negativeExponent = false;
    for (qsizetype i = mantissaEnd + 1; i < size; ++i) {
        if (text[i] == '-')
            negativeExponent = true;
        else if (isDigit(text[i]) && exponent < ExponentLimit)
            exponent = exponent * 10 + (text[i] - '0');
    }
    if (negativeExponent)
        exponent = -exponent;
    m.decimalExponent = (intDigits > 0 ? intDigits : -leadingFractionZeros) + exponent;
    return m;
}

// The number text of the largest double, 1.79769313486232E+308: as digits and decimal exponent.
constexpr char LargestSignificant[] = "179769313486232";
constexpr long long LargestDecimalExponent = 309;

bool atMostLargestText(const Magnitude& m)
{
    if (m.decimalExponent != LargestDecimalExponent)
        return m.decimalExponent < LargestDecimalExponent;
    return m.significant <= std::string(LargestSignificant);
}

} // namespace

std::optional<double> readNumericText(QStringView text)
{
    const QStringView trimmed = trimBlanks(text);
    if (trimmed.isEmpty())
        return std::nullopt;

    // Short texts, the usual ones, stay off the heap: a data file holds a hundred thousand of them.
    QVarLengthArray<char, 64> ascii(trimmed.size());
    qsizetype mantissaEnd = 0;
    if (!matchesNumericGrammar(trimmed, ascii.data(), mantissaEnd))
        return std::nullopt;
    const char* first = ascii.constData();
    const char* const last = first + ascii.size();

    const bool negative = *first == '-';
    if (*first == '+')
        ++first; // from_chars takes no plus sign
    double value = 0;
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        const Magnitude m = magnitudeOf(ascii.constData(), mantissaEnd, ascii.size());
        if (m.decimalExponent <= 0)
            return negative ? -0.0 : 0.0; // below the smallest subnormal: rounds to 0
        if (!atMostLargestText(m))
            return std::nullopt;
        const double largest = std::numeric_limits<double>::max();
        return negative ? -largest : largest;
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
