#include "core/uses/ConvertResultText.h"

#include "core/model/NumberText.h"

#include <cmath>

namespace pelvarin {

ConvertResult ConvertNumberText(const GroupTable& table, int g, int s, int t, const QString& v)
{
    if (g < 1 || g > table.UnitGroupNumber())
        return {ConvertResult::BadIndex, {}};
    const clsUnitGroup& group = table.UnitGroup(g);
    if (s < 1 || t < 1 || s > group.UnitNumber || t > group.UnitNumber)
        return {ConvertResult::BadIndex, {}};

    const std::optional<double> value = readNumericText(v);
    if (!value)
        return {ConvertResult::NotNumeric, {}};
    const double product = *value * group.Get_UnitConvVal(s, t);
    if (!std::isfinite(product))
        return {ConvertResult::OutOfRange, {}};

    return {ConvertResult::Ok, numberText(product)};
}

ConvertResult ConvertResultText(const GroupTable& table, int g, int s, int t, const QString& v)
{
    ConvertResult result = ConvertNumberText(table, g, s, t, v);
    if (result.status != ConvertResult::Ok)
        return result;
    const clsUnitGroup& group = table.UnitGroup(g);
    result.text = u' ' + v + QStringLiteral(" [") + group.Get_UnitName(s) + QStringLiteral("] = ") + result.text +
                  QStringLiteral(" [") + group.Get_UnitName(t) + u']';
    return result;
}

} // namespace pelvarin
