#include "core/model/NumberText.h"

#include <QVarLengthArray>

#include <algorithm>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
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

QString foldFullWidthForms(QStringView text)
{
    constexpr char16_t FullWidthFirst = 0xFF01; // ！
    constexpr char16_t FullWidthLast = 0xFF5E;  // ～
    constexpr char16_t FullWidthToAscii = 0xFF01 - 0x21;
    QString folded = text.toString();
    for (QChar& c : folded) {
        const char16_t code = c.unicode();
        if (code >= FullWidthFirst && code <= FullWidthLast)
            c = QChar(char16_t(code - FullWidthToAscii));
    }
    return folded;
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

// The numeric-text grammar itself, over the whole of text (ASCII, blanks trimmed): [+|-] digits with at
// most one '.', at least one digit, then optionally [E|e][+|-]digits. Returns where the exponent (if any)
// begins, or -1 when text is not numeric text.
qsizetype numericGrammarMantissaEnd(const char* in, qsizetype size)
{
    qsizetype i = 0;
    const auto skipDigits = [&] {
        const qsizetype start = i;
        while (i < size && isDigit(in[i]))
            ++i;
        return i - start;
    };
    if (i < size && (in[i] == '+' || in[i] == '-'))
        ++i;
    qsizetype digits = skipDigits();
    if (i < size && in[i] == '.') {
        ++i;
        digits += skipDigits();
    }
    if (digits == 0)
        return -1;
    const qsizetype mantissaEnd = i;
    if (i < size && (in[i] == 'E' || in[i] == 'e')) {
        ++i;
        if (i < size && (in[i] == '+' || in[i] == '-'))
            ++i;
        if (skipDigits() == 0)
            return -1;
    }
    return i == size ? mantissaEnd : -1;
}

DecimalNumber decimalOf(const char* text, qsizetype mantissaEnd, qsizetype size)
{
    DecimalNumber m;
    m.negative = size > 0 && text[0] == '-';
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
    m.exponent = m.significant.empty() ? 0 : (intDigits > 0 ? intDigits : -leadingFractionZeros) + exponent;
    return m;
}

// The ends of a double's range as their number texts, 4.94065645841247E-324 and 1.79769313486232E+308: as
// significant digits and the exponent of 0.d1d2...
constexpr char SmallestSignificant[] = "494065645841247";
constexpr long long SmallestDecimalExponent = -323;
constexpr char LargestSignificant[] = "179769313486232";
constexpr long long LargestDecimalExponent = 309;

// Compares magnitudes of the same exponent; digits without trailing zeros compare as strings.
int compareSignificant(const std::string& a, const char* b)
{
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::optional<DecimalNumber> decimalOfLatin1(const char* first, const char* last)
{
    while (first < last && *first == ' ')
        ++first;
    while (last > first && last[-1] == ' ')
        --last;
    const qsizetype size = last - first;
    const qsizetype mantissaEnd = numericGrammarMantissaEnd(first, size);
    if (mantissaEnd < 0)
        return std::nullopt;
    return decimalOf(first, mantissaEnd, size);
}

// Numeric text is ASCII: a text with any other character is none, and narrowing the rest loses nothing.
// Short texts, the usual ones, stay off the heap.
bool narrowTrimmed(QStringView text, QVarLengthArray<char, 64>& ascii)
{
    const QStringView trimmed = trimBlanks(text);
    ascii.resize(trimmed.size());
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const char16_t c = trimmed.utf16()[i];
        if (c >= 0x80)
            return false;
        ascii[i] = char(c);
    }
    return true;
}

} // namespace

DoubleRange doubleRangeOf(const DecimalNumber& number)
{
    if (number.isZero())
        return DoubleRange::Zero;
    if (number.exponent < SmallestDecimalExponent ||
        (number.exponent == SmallestDecimalExponent && compareSignificant(number.significant, SmallestSignificant) < 0))
        return DoubleRange::BelowSmallest;
    if (number.exponent > LargestDecimalExponent ||
        (number.exponent == LargestDecimalExponent && compareSignificant(number.significant, LargestSignificant) > 0))
        return DoubleRange::AboveLargest;
    return DoubleRange::Within;
}

std::optional<DecimalNumber> readDecimalNumber(QLatin1StringView text)
{
    return decimalOfLatin1(text.data(), text.data() + text.size());
}

std::optional<DecimalNumber> readDecimalNumber(QStringView text)
{
    QVarLengthArray<char, 64> ascii;
    if (!narrowTrimmed(text, ascii))
        return std::nullopt;
    return readDecimalNumber(QLatin1StringView(ascii.constData(), ascii.size()));
}

std::optional<double> readNumericText(QLatin1StringView text)
{
    const char* first = text.data();
    const char* last = first + text.size();
    while (first < last && *first == ' ')
        ++first;
    while (last > first && last[-1] == ' ')
        --last;
    // from_chars reads numbers of the same grammar, the longest at the start of its text, once what else it
    // reads is ruled out: it takes no '+', and it takes "inf" and "nan". So after at most one sign the text
    // must start with a digit or a point, and from_chars must read it to its end (of "1e" or "1.2.3" it
    // reads only the start). The grammar itself is walked only on the rare way out of range, where the
    // digits decide; walking it first for every number took a fifth of the reading of a large file.
    // NumericText.FromCharsReadsExactlyTheGrammar holds the two to each other over every short text.
    const char* digits = first < last && (*first == '+' || *first == '-') ? first + 1 : first;
    if (digits == last || !(isDigit(*digits) || *digits == '.'))
        return std::nullopt;
    double value = 0;
    const char* const start = *first == '+' ? digits : first; // from_chars takes the '-' itself
    const auto [ptr, ec] = std::from_chars(start, last, value, std::chars_format::general);
    if (ec == std::errc())
        return ptr == last && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    if (ec != std::errc::result_out_of_range)
        return std::nullopt;
    const qsizetype size = last - first;
    const qsizetype mantissaEnd = numericGrammarMantissaEnd(first, size);
    if (mantissaEnd < 0)
        return std::nullopt;
    const DecimalNumber m = decimalOf(first, mantissaEnd, size);
    const bool negative = m.negative;
    if (m.exponent <= 0)
        return negative ? -0.0 : 0.0; // below the smallest subnormal: rounds to 0
    if (doubleRangeOf(m) == DoubleRange::AboveLargest)
        return std::nullopt;
    const double largest = std::numeric_limits<double>::max();
    return negative ? -largest : largest;
}

std::optional<double> readNumericText(QStringView text)
{
    QVarLengthArray<char, 64> ascii;
    if (!narrowTrimmed(text, ascii))
        return std::nullopt;
    return readNumericText(QLatin1StringView(ascii.constData(), ascii.size()));
}

char* writeNumberText(double value, char* out)
{
    const auto literal = [out](std::string_view text) { return std::copy(text.begin(), text.end(), out); };
    if (value == 0)
        return literal("0"); // never "-0"
    if (std::isnan(value))
        return literal("NaN"); // not numeric text: such a value is never stored
    if (std::isinf(value))
        return literal(value < 0 ? "-Infinity" : "Infinity");
    char* const end = std::to_chars(out, out + NumberTextRoom, value, std::chars_format::general, NumberTextDigits).ptr;
    // to_chars writes 1e-05 or 1e+100; the number text has an upper-case E, and the sign and at least two
    // digits after it are already there, so an exponent's e is fourth or fifth from the end.
    for (char* e : {end - 4, end - 5}) {
        if (e >= out && *e == 'e') {
            *e = 'E';
            break;
        }
    }
    return end;
}

QString numberText(double value)
{
    char buffer[NumberTextRoom];
    return QString::fromLatin1(buffer, writeNumberText(value, buffer) - buffer);
}

bool isStorableFactor(double value)
{
    if (!std::isfinite(value) || value == 0)
        return false;
    const std::optional<double> back = readNumericText(numberText(value));
    return back && std::isfinite(*back) && *back != 0;
}

} // namespace pelvarin
