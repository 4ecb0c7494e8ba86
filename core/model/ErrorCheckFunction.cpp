/*
 * Decides which names and conversion values are acceptable; both name checks share one rule and
 * differ only in their length limit.
 */
#include "core/model/ErrorCheckFunction.h"

#include "core/model/NumberText.h"
#include "core/model/clsUnitGroup.h"

namespace pelvarin {

namespace {

bool nameCheck(const QString& value, int maxLength)
{
    const bool notEmpty = !value.isEmpty();
    // Counts code points, so a surrogate pair uses up one place, not two.
    const bool shortEnough = characterCount(value) <= maxLength;
    const bool noComma = !value.contains(u',');
    return notEmpty && shortEnough && noComma;
}

} // namespace

bool GroupNameCheck(const QString& value)
{
    return nameCheck(value, clsUnitGroup::GroupNameMaxLength);
}

bool UnitNameCheck(const QString& value)
{
    return nameCheck(value, clsUnitGroup::UnitNameMaxLength);
}

bool ConvValCheck(const QString& value)
{
    const std::optional<double> number = readNumericText(value);
    const bool noComma = !value.contains(u',');
    // The empty optional is ruled out before it is dereferenced.
    return number && *number != 0 && noComma;
}

bool ConvValCheck(double value)
{
    return value != 0;
}

} // namespace pelvarin
