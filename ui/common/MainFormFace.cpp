/*
 * Checks a wanted selection against the table's current counts, the group first because the unit
 * count is read from it.
 */
#include "MainFormFace.h"

#include "core/model/GroupTable.h"

namespace pelvarin {

Selection validSelection(const GroupTable& table, Selection wanted)
{
    if (wanted.group < 1 || wanted.group > table.UnitGroupNumber())
        return {1, 1, 1};
    const int units = table.UnitGroup(wanted.group).UnitNumber;
    const auto fits = [units](int unit) { return unit >= 1 && unit <= units; };
    // One misfit resets both units: in a group of 3, {2, 3, 4} becomes {2, 1, 1}.
    if (!fits(wanted.prevUnit) || !fits(wanted.afterUnit))
        return {wanted.group, 1, 1};
    return wanted;
}

} // namespace pelvarin
