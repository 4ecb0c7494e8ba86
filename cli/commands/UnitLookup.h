#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pelvarin {
class GroupTable;
class clsUnitGroup;
} // namespace pelvarin

namespace pelvarin::cli {

struct CommandOutput;

// A group and the numbers (1-based) of the named units in it.
struct UnitsInGroup
{
    int group = 0;
    std::vector<int> units; // in the order the names were given
};

// The group that holds every one of units, each by its name or an alias (unitCalled, UnitReadings.h), names
// and groupName in the width the input method gave them (ｍ is m): the one named groupName (--group), or else
// the first in file order that holds them all. When there is none, says why on output with the usage exit code.
std::optional<UnitsInGroup> groupHolding(const GroupTable& table, const std::optional<QString>& groupName,
                                         const QStringList& units, CommandOutput& output);

} // namespace pelvarin::cli
