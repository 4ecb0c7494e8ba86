/*
 * Turns unit names into a group number and unit numbers. A named group is the only one tried, and
 * its refusal says which name failed; otherwise unitsIn tests the groups from 1 upward until one
 * holds them all. Each refusal goes through fail before nothing is returned.
 */
#include "UnitLookup.h"

#include "cli/CommandOutput.h"

#include "cli/ConverterTexts.h"
#include "core/model/GroupTable.h"
#include "core/uses/UnitReadings.h"

namespace pelvarin::cli {

namespace {

// The units' numbers in group, or nothing when it lacks one of them.
std::optional<std::vector<int>> unitsIn(const clsUnitGroup& group, const QStringList& units)
{
    std::vector<int> found;
    for (const QString& unit : units) {
        const int i = unitCalled(group, unit);
        if (i == 0)
            return std::nullopt;
        found.push_back(i);
    }
    return found;
}

} // namespace

std::optional<UnitsInGroup> groupHolding(const GroupTable& table, const std::optional<QString>& groupName,
                                         const QStringList& units, CommandOutput& output)
{
    if (groupName) {
        const int g = table.groupNamed(*groupName);
        if (g == 0) {
            fail(output, texts::noSuchGroup(*groupName));
            return std::nullopt;
        }
        // Checked one by one, since unitsIn alone would not tell which unit is lacking.
        for (const QString& unit : units) {
            if (unitCalled(table.UnitGroup(g), unit) == 0) {
                fail(output, texts::groupLacksUnit(*groupName, unit));
                return std::nullopt;
            }
        }
        // The loop above found every unit, so unitsIn has a value to dereference here.
        return UnitsInGroup{g, *unitsIn(table.UnitGroup(g), units)};
    }
    for (int k = 1; k <= table.UnitGroupNumber(); ++k)
        if (std::optional<std::vector<int>> found = unitsIn(table.UnitGroup(k), units))
            return UnitsInGroup{k, std::move(*found)};
    // Any count but 1 reads units[0] and units[1], so a caller passes one or two names.
    fail(output,
         units.size() == 1 ? texts::noGroupHoldsUnit(units[0]) : texts::noGroupHoldsBothUnits(units[0], units[1]));
    return std::nullopt;
}

} // namespace pelvarin::cli
