#pragma once

#include "Messages.h"

#include <QString>

namespace pelvarin {

// What the dialogs opened from the editor may see of it: the current group, the two refills and the
// two count captions. Never its widgets.
class EditorFace
{
public:
    virtual ~EditorFace() = default;

    // The selected entry of the group list + 1 (the current group), or 0 when nothing is selected.
    virtual int currentGroup() const = 0;
    // The text of entry `entry` (0-based) of the group list.
    virtual QString groupEntryText(int entry) const = 0;

    // Group-list refill: all group names in table order and the group-count caption, then entry
    // `selectEntry` selected, which runs the selection-change rule (unit-list refill of that group).
    virtual void RefillGroupList(int selectEntry) = 0;
    // Unit-list refill for group g (1-based): the unit-count caption, the unit names, entry 0 current.
    virtual void RefillUnitList(int g) = 0;

    // The two captions, in exactly their formats.
    virtual void setGroupCountCaption(int groupCount) = 0;
    virtual void setUnitCountCaption(int unitCount) = 0;
};

// The captions are in the window texts; EditorFace's users name them without the namespace.
using messages::groupCountCaption;
using messages::unitCountCaption;

} // namespace pelvarin
