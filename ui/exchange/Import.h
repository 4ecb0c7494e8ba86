#pragma once

#include "core/model/GroupTable.h"
#include "ui/common/EditorFace.h"
#include "ui/common/Prompter.h"

namespace pelvarin {

// The editor's import: asks for a file, offers each good group of it in file order and appends the
// ones the user accepts, up to the table's limit; then reports the total and redraws the editor's group
// list, keeping its selection. Makes its own tests (the limit on entry included); changes the table in
// memory only.
void ImportGroups(GroupTable& table, Prompter& prompter, EditorFace& editor);

} // namespace pelvarin
