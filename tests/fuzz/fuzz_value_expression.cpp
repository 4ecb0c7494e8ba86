// The expression reader of the value boxes and the converter's VALUE, on any text. Whatever it is given, it
// answers at once, within its limits: a value within 10^±400, or a refusal whose place lies in the text or
// just past it. Reading the same expression inside parentheses, or negated, gives the same answer (or its
// negation) with every place one or two further on, so the places and the values are checked against the
// reader itself.
#include "FuzzCheck.h"

#include "core/model/NumberText.h"
#include "core/model/ValueExpression.h"

#include <QString>

#include <cstddef>
#include <cstdint>

using namespace pelvarin;

namespace {

// The deepest nesting of parentheses in text, whatever else it holds.
int deepestNesting(const QString& text)
{
    int depth = 0;
    int deepest = 0;
    for (const QChar c : text) {
        if (c == u'(' || c == u'（')
            deepest = std::max(deepest, ++depth);
        else if (c == u')' || c == u'）')
            --depth;
    }
    return deepest;
}

// The character at a 1-based place, as characterCount counts: a surrogate pair is one.
QString characterAt(const QString& text, qsizetype place)
{
    qsizetype i = 0;
    for (qsizetype k = 1; k < place && i < text.size(); ++k)
        i += text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    return text.mid(i, 1);
}

QString describe(const QString& text, const ExpressionValue& read)
{
    return text + QStringLiteral(" status %1 at %2").arg(int(read.status)).arg(read.position);
}

void checkWrapped(const QString& text, const ExpressionValue& read, const QString& before, qsizetype shift,
                  bool negated)
{
    const QString wrapped = before + text + u')';
    if (characterCount(wrapped) > MaxExpressionCharacters || deepestNesting(wrapped) > MaxExpressionDepth)
        return;
    const ExpressionValue again = readValueExpression(wrapped);
    if (read.status == ExpressionValue::Ok) {
        fuzz::check(again.status == ExpressionValue::Ok, "a value is refused in parentheses", describe(wrapped, again));
        fuzz::check(again.value == (negated ? -read.value : read.value), "parentheses change the value", wrapped);
    } else if (read.status == ExpressionValue::NotNumeric && read.position <= characterCount(text) &&
               characterAt(text, read.position) != u")" && characterAt(text, read.position) != u"）") {
        // A fault inside the text stays where it was, moved by what stands before it; a closing parenthesis
        // too many would close the one put around it.
        fuzz::check(again.status == ExpressionValue::NotNumeric && again.position == read.position + shift,
                    "parentheses move a fault", describe(wrapped, again));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const ExpressionValue read = readValueExpression(text);
    const qsizetype characters = characterCount(text);

    fuzz::check((read.status == ExpressionValue::NotAnExpression) == !isValueExpression(text),
                "the reader and isValueExpression disagree", describe(text, read));
    switch (read.status) {
    case ExpressionValue::NotAnExpression:
        return 0;
    case ExpressionValue::Ok: {
        fuzz::check(characters <= MaxExpressionCharacters, "a value longer than the limit", text);
        fuzz::check(deepestNesting(text) <= MaxExpressionDepth, "a value nested deeper than the limit", text);
        const ExactNumber magnitude = read.value.magnitude();
        fuzz::check(magnitude <= ExactNumber::powerOfTen(ExpressionMagnitudeExponent), "a value beyond 10^400", text);
        fuzz::check(read.value.isZero() || magnitude >= ExactNumber::powerOfTen(-ExpressionMagnitudeExponent),
                    "a value below 10^-400", text);
        break;
    }
    case ExpressionValue::NotNumeric:
    case ExpressionValue::NumberTooLarge:
    case ExpressionValue::NumberTooSmall:
        fuzz::check(read.position >= 1 && read.position <= characters + 1, "a place outside the text",
                    describe(text, read));
        break;
    case ExpressionValue::TooLong:
        fuzz::check(characters > MaxExpressionCharacters || deepestNesting(text) > MaxExpressionDepth,
                    "too long within the limits", text);
        break;
    case ExpressionValue::DivisionByZero:
    case ExpressionValue::OutOfRange:
        fuzz::check(read.position == 0, "a place for a refusal of the whole", describe(text, read));
        break;
    }
    checkWrapped(text, read, QStringLiteral("("), 1, false);
    checkWrapped(text, read, QStringLiteral("-("), 2, true);
    return 0;
}
