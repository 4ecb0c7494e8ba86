#pragma once

#include "ConvertCommand.h"

#include <QString>

#include <optional>

namespace pelvarin {
class GroupTable;
class clsUnitGroup;
} // namespace pelvarin

namespace pelvarin::cli {

// The first group of that name, or 0; the first unit of that name in a group, or 0 (both 1-based).
int findGroup(const GroupTable& table, const QString& name);
int findUnit(const clsUnitGroup& group, const QString& name);

// A message for stderr and the usage exit code.
void fail(CommandOutput& output, const QString& message);

// --all VALUE UNIT [--group GROUP]: the conversion into every unit of the group, one line each.
void convertToAllUnits(const GroupTable& table, const std::optional<QString>& groupName, const QString& value,
                       const QString& unit, CommandOutput& output);
// --search TEXT: each matching unit as group TAB unit.
void searchUnitsCommand(const GroupTable& table, const QString& text, CommandOutput& output);
// --check [--tolerance X]: each contradicting factor, or silence.
void checkCommand(const GroupTable& table, double tolerance, CommandOutput& output);

// A --tolerance argument: numeric text, finite and above 0.
std::optional<double> readTolerance(const QString& text);

} // namespace pelvarin::cli
