// Numeric text and number text, the one way numbers are read and written everywhere.
// The input's first 8 bytes are taken as a double, so every finite double can be reached: its number
// text must read back to a double with the same number text. The whole input is also taken as a text:
// what reads as a number must match the grammar and agree with the C library's correctly rounded
// strtod, and what matches the grammar must read unless its magnitude is beyond the largest double. The exact
// reading agrees: a number text read as an exact decimal rounds back to itself, and the range decided from the
// exponent is the range the double reading finds and the value rule refuses by; the value rule never takes
// longer than the digits allow.
#include "FuzzCheck.h"

#include "core/model/ExactNumber.h"
#include "core/model/FactorReading.h"
#include "core/model/NumberText.h"
#include "core/model/ValueText.h"

#include <QRegularExpression>
#include <QString>

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

using namespace pelvarin;

namespace {

const QRegularExpression& numericGrammar()
{
    static const QRegularExpression grammar(
        QStringLiteral("\\A *[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)? *\\z"));
    return grammar;
}

const QRegularExpression& numberTextForm()
{
    // At most 15 significant digits, no trailing zeros after the point, exponent with sign and at
    // least two digits.
    static const QRegularExpression form(
        QStringLiteral("\\A-?(0|[1-9][0-9]{0,14}|0\\.[0-9]*[1-9]|[1-9][0-9]*\\.[0-9]*[1-9])(E[+-][0-9]{2,3})?\\z"));
    return form;
}

int significantDigits(const QString& text)
{
    int digits = 0;
    bool started = false;
    for (QChar c : text) {
        if (c == u'E')
            break;
        if (c >= u'1' && c <= u'9')
            started = true;
        if (started && c.isDigit())
            ++digits;
    }
    return digits;
}

void checkDouble(double value)
{
    if (!std::isfinite(value))
        return;
    const QString text = numberText(value);
    fuzz::check(numberTextForm().match(text).hasMatch(), "number text out of form", text);
    fuzz::check(significantDigits(text) <= 15, "more than 15 significant digits", text);
    const std::optional<double> back = readNumericText(text);
    fuzz::check(back.has_value(), "number text is not numeric text", text);
    fuzz::check(numberText(*back) == text, "number text changes on reading back", text + u' ' + numberText(*back));
    if (value != 0 && std::fabs(value) >= std::numeric_limits<double>::min()) {
        const double error = std::fabs(*back - value) / std::fabs(value);
        fuzz::check(error <= 1e-14, "number text far from its double", text);
    }
    const std::optional<DecimalNumber> decimal = readDecimalNumber(text);
    fuzz::check(decimal.has_value(), "number text has no decimal", text);
    fuzz::check(ExactNumber::fromDecimal(*decimal).roundedNumberText() == text, "exact number text changes", text);
    // A factor's own reading lies within its rounding: times 1 it rounds to its text, but for a tie, which the
    // writer rounds to even and an answer away from zero.
    if (const std::optional<ExactNumber> own = ownFactorReading(value)) {
        const DecimalNumber r = own->rounded();
        fuzz::check(own->roundedNumberText() == text || r.significant.size() == 15,
                    "own reading outside the factor's rounding", text);
    }
}

void checkText(const QString& text)
{
    const std::optional<double> value = readNumericText(text);
    const bool grammatical = numericGrammar().match(text).hasMatch();
    const std::optional<DecimalNumber> decimal = readDecimalNumber(text);
    fuzz::check(decimal.has_value() == grammatical, "decimal reading outside the grammar", text);
    if (!grammatical) {
        fuzz::check(!value.has_value(), "numeric text outside the grammar", text);
        return;
    }
    fuzz::check((doubleRangeOf(*decimal) == DoubleRange::AboveLargest) == !value.has_value(),
                "exponent range differs from the double reading", text);
    const ExactValue exact = readExactValueText(text);
    fuzz::check((exact.status == ExactValue::TooLarge) == !value.has_value(), "value rule's too-large differs", text);
    // Rounded once, the exact value is within half a unit of its 15th digit, as the double's number text is
    // (that one rounds twice, so the two may differ in the last digit); a subnormal double holds fewer digits.
    if (exact.status == ExactValue::Value && value && std::fabs(*value) >= std::numeric_limits<double>::min()) {
        const std::optional<QString> rounded = exact.value.roundedNumberText();
        const std::optional<double> back = rounded ? readNumericText(*rounded) : std::nullopt;
        fuzz::check(back && (*back == *value || std::fabs(*back - *value) <= 1e-14 * std::fabs(*value)),
                    "exact value far from the double", text);
    }
    const std::string ascii = trimmedBlanks(text).toStdString();
    errno = 0;
    const double reference = std::strtod(ascii.c_str(), nullptr);
    if (std::isinf(reference)) {
        // Beyond the largest double: not numeric, except up to the largest double's number text.
        if (value)
            fuzz::check(std::fabs(*value) == std::numeric_limits<double>::max(), "an overflow read as a number", text);
        return;
    }
    fuzz::check(value.has_value(), "grammatical text in range not numeric", text);
    fuzz::check(*value == reference && std::signbit(*value) == std::signbit(reference), "value differs from strtod",
                text + u' ' + numberText(*value) + u' ' + numberText(reference));
    checkDouble(*value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    unsigned char raw[sizeof(double)] = {};
    std::memcpy(raw, data, size < sizeof raw ? size : sizeof raw);
    double value;
    std::memcpy(&value, raw, sizeof value);
    checkDouble(value);

    checkText(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
