#pragma once

#include "core/model/GroupTable.h"

// What the three unit entry dialogs share (their frame is ui/common/DialogFrame.h, their texts
// ui/common/Messages.h).
namespace pelvarin::entry {

// The editor always has a group selected when it opens a dialog; this keeps a dialog from
// indexing past the table if it ever has not.
inline bool isGroupIndex(const GroupTable& table, int g)
{
    return g >= 1 && g <= table.UnitGroupNumber();
}

} // namespace pelvarin::entry
