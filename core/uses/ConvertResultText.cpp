/*
 * Turns a value text and a choice of units into a number text, a result line, compounds or the
 * message for a refusal. Conversions, compounds and isConversionValue all read the value through
 * readConversionValue, so they accept the same texts. holds guards each use of the table.
 * ConvertResultText wraps the number from ConvertNumberText in a line, while ConvertCompounds
 * passes the exact value on to compoundsOf.
 */
#include "core/uses/ConvertResultText.h"

#include "core/Texts.h"
#include "core/model/NumberText.h"
#include "core/model/ValueExpression.h"
#include "core/model/ValueText.h"

namespace pelvarin {

namespace {

// value " [" from "] = " number " [" to "]": the one form of a conversion, the result line's after its
// leading blank; a compound stands in place of number and to.
QString conversionStart(const QString& value, const QString& from)
{
    return value + QStringLiteral(" [") + from + QStringLiteral("] = ");
}

QString conversionText(const QString& value, const QString& from, const QString& number, const QString& to)
{
    return conversionStart(value, from) + number + QStringLiteral(" [") + to + u']';
}

bool holds(const GroupTable& table, int g, int s, int t)
{
    // g is tested first because the unit count below comes from that group. Indices start at 1, so
    // 0 is refused too.
    if (g < 1 || g > table.UnitGroupNumber())
        return false;
    const clsUnitGroup& group = table.UnitGroup(g);
    return s >= 1 && t >= 1 && s <= group.UnitNumber && t <= group.UnitNumber;
}

// v's value, read exactly: by the value rule, or worked out as an expression; status Ok, or why it is none.
// A value by the rule is read once and taken as it is: only a text that is none is tried as an expression.
ConvertResult readConversionValue(const QString& v, ExactNumber& value)
{
    ExactValue read = readExactValueText(v);
    if (read.status == ExactValue::Value) {
        value = std::move(read.value);
        return {ConvertResult::Ok, {}};
    }
    // value is written on success alone; after any refusal it still holds what the caller put in.
    // read stays in use below, since its status gives the reason when the text is no expression
    // either.
    const ExpressionValue expression = readValueExpression(v);
    switch (expression.status) {
    case ExpressionValue::NotAnExpression:
        break;
    case ExpressionValue::Ok:
        value = expression.value;
        return {ConvertResult::Ok, {}};
    case ExpressionValue::NotNumeric:
        return {ConvertResult::NotNumeric, {}, expression.position};
    case ExpressionValue::NumberTooLarge:
        return {ConvertResult::TooLarge, {}, expression.position};
    case ExpressionValue::NumberTooSmall:
        return {ConvertResult::TooSmall, {}, expression.position};
    case ExpressionValue::DivisionByZero:
        return {ConvertResult::DivisionByZero, {}};
    case ExpressionValue::OutOfRange:
        return {ConvertResult::OutOfRange, {}};
    case ExpressionValue::TooLong:
        return {ConvertResult::TooLong, {}};
    }
    // Reached when the text is no expression, so the value rule's own reason counts and a number
    // out of range is not reported as not numeric. Value has already returned above and is listed
    // to complete the switch. The position stays 0, as the text is refused as a whole.
    switch (read.status) {
    case ExactValue::Value:
    case ExactValue::NotValue:
        break;
    case ExactValue::TooSmall:
        return {ConvertResult::TooSmall, {}};
    case ExactValue::TooLarge:
        return {ConvertResult::TooLarge, {}};
    }
    return {ConvertResult::NotNumeric, {}};
}

} // namespace

QString ConvertRefusalText(const ConvertResult& result, const QString& lineEnd)
{
    switch (result.status) {
    case ConvertResult::NotNumeric:
        // Position 0 means no place is known, so the message names none. Number range refusals may
        // carry a position as well, but their messages do not use it.
        return result.position > 0 ? texts::valueNotNumericAt(result.position, lineEnd) : texts::valueNotNumeric();
    case ConvertResult::TooSmall:
        return texts::valueTooSmall();
    case ConvertResult::TooLarge:
        return texts::valueTooLarge();
    case ConvertResult::DivisionByZero:
        return texts::divisionByZero();
    case ConvertResult::TooLong:
        return texts::expressionTooLong();
    case ConvertResult::OutOfRange:
        return texts::resultOutOfRange();
    case ConvertResult::Ok:
    case ConvertResult::BadIndex:
        break;
    }
    return {};
}

ConvertResult ConvertNumberText(const GroupTable& table, int g, int s, int t, const QString& v)
{
    // Checked before the value is read, so a bad index is reported even when v is no value either.
    if (!holds(table, g, s, t))
        return {ConvertResult::BadIndex, {}};
    const clsUnitGroup& group = table.UnitGroup(g);

    ExactNumber value;
    const ConvertResult read = readConversionValue(v, value);
    if (read.status != ConvertResult::Ok)
        return read;
    // Nothing is rounded before this point. With a factor of 3, the value 1/3 gives exactly 1;
    // rounding it to 0.333333333333333 first would give 0.999999999999999.
    const std::optional<QString> product = (value * group.factorReading(s, t)).roundedNumberText();
    if (!product)
        return {ConvertResult::OutOfRange, {}};
    return {ConvertResult::Ok, *product};
}

ConvertResult ConvertResultText(const GroupTable& table, int g, int s, int t, const QString& v)
{
    ConvertResult result = ConvertNumberText(table, g, s, t, v);
    if (result.status != ConvertResult::Ok)
        return result;
    const clsUnitGroup& group = table.UnitGroup(g);
    // The number must be saved before text is overwritten, because the line is built from it. The
    // line quotes v as it was given, so 1/3 with a factor of 3 reads " 1/3 [yd] = 1 [ft]".
    result.number = result.text;
    result.text =
        u' ' + conversionText(v, group.Get_UnitName(s).stored(), result.number, group.Get_UnitName(t).stored());
    return result;
}

std::vector<Compound> ConvertCompounds(const GroupTable& table, int g, int s, const QString& v)
{
    // Compounds have no target unit, so s stands in for both.
    if (!holds(table, g, s, s))
        return {};
    ExactNumber value;
    // The reason for a refusal is dropped here; a caller that has to tell the user gets it from
    // ConvertResultText or ConvertNumberText.
    if (readConversionValue(v, value).status != ConvertResult::Ok)
        return {};
    return compoundsOf(table.UnitGroup(g), s, value);
}

QStringList ConvertCompoundLines(const GroupTable& table, int g, int s, const QString& v)
{
    QStringList lines;
    // The group is looked up inside the loop on purpose: the body runs only when there are
    // compounds, and then g and s have passed holds.
    for (const Compound& compound : ConvertCompounds(table, g, s, v))
        lines << u' ' + conversionStart(v, table.UnitGroup(g).Get_UnitName(s).stored()) + compound.text;
    return lines;
}

bool isConversionValue(const QString& v)
{
    ExactNumber value;
    return readConversionValue(v, value).status == ConvertResult::Ok;
}

QStringList ConvertFactorLines(const GroupTable& table, int g, int s, int t)
{
    if (!holds(table, g, s, t))
        return {};
    const clsUnitGroup& group = table.UnitGroup(g);
    const QString one = QStringLiteral("1");
    // Each direction shows its own stored factor, not the reciprocal of the other, so a pair that
    // disagrees is shown as it stands.
    return {conversionText(one, group.Get_UnitName(s).stored(), numberText(group.Get_UnitConvVal(s, t)),
                           group.Get_UnitName(t).stored()),
            conversionText(one, group.Get_UnitName(t).stored(), numberText(group.Get_UnitConvVal(t, s)),
                           group.Get_UnitName(s).stored())};
}

} // namespace pelvarin
