#include "core/uses/ConvertResultText.h"

#include "core/model/NumberText.h"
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
    if (g < 1 || g > table.UnitGroupNumber())
        return false;
    const clsUnitGroup& group = table.UnitGroup(g);
    return s >= 1 && t >= 1 && s <= group.UnitNumber && t <= group.UnitNumber;
}

} // namespace

ConvertResult ConvertNumberText(const GroupTable& table, int g, int s, int t, const QString& v)
{
    if (!holds(table, g, s, t))
        return {ConvertResult::BadIndex, {}};
    const clsUnitGroup& group = table.UnitGroup(g);

    const ExactValue value = readExactValueText(v);
    switch (value.status) {
    case ExactValue::Value:
        break;
    case ExactValue::NotValue:
        return {ConvertResult::NotNumeric, {}};
    case ExactValue::TooSmall:
        return {ConvertResult::TooSmall, {}};
    case ExactValue::TooLarge:
        return {ConvertResult::TooLarge, {}};
    }
    const std::optional<QString> product = (value.value * group.factorReading(s, t)).roundedNumberText();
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
    result.text = u' ' + conversionText(v, group.Get_UnitName(s), result.text, group.Get_UnitName(t));
    return result;
}

std::vector<Compound> ConvertCompounds(const GroupTable& table, int g, int s, const QString& v)
{
    if (!holds(table, g, s, s))
        return {};
    const ExactValue value = readExactValueText(v);
    if (value.status != ExactValue::Value)
        return {};
    return compoundsOf(table.UnitGroup(g), s, value.value);
}

QStringList ConvertCompoundLines(const GroupTable& table, int g, int s, const QString& v)
{
    QStringList lines;
    for (const Compound& compound : ConvertCompounds(table, g, s, v))
        lines << u' ' + conversionStart(v, table.UnitGroup(g).Get_UnitName(s)) + compound.text;
    return lines;
}

QStringList ConvertFactorLines(const GroupTable& table, int g, int s, int t)
{
    if (!holds(table, g, s, t))
        return {};
    const clsUnitGroup& group = table.UnitGroup(g);
    const QString one = QStringLiteral("1");
    return {conversionText(one, group.Get_UnitName(s), numberText(group.Get_UnitConvVal(s, t)), group.Get_UnitName(t)),
            conversionText(one, group.Get_UnitName(t), numberText(group.Get_UnitConvVal(t, s)), group.Get_UnitName(s))};
}

} // namespace pelvarin
