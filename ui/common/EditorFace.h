#pragma once

#include "ListEntry.h"
#include "Messages.h"

#include <QString>

namespace pelvarin {

// What the dialogs opened from the editor may see of it: the current group, the two refills and the
// two count captions. Never its widgets. It speaks both ways of counting: a parameter named `entry` is
// a 0-based list entry, `g` a 1-based group number; cross with entryOfNumber / numberOfEntry.
class EditorFace
{
public:
    virtual ~EditorFace() = default;

    // The current group's number: numberOfEntry of the group list's selected entry, 0 when none is.
    virtual int currentGroup() const = 0;
    // The text of the group list's entry `entry`.
    virtual QString groupEntryText(int entry) const = 0;

    // Group-list refill: all group names in table order and the group-count caption, then entry
    // `selectEntry` selected, which runs the selection-change rule (unit-list refill of that group).
    virtual void RefillGroupList(int selectEntry) = 0;
    // Unit-list refill for group number g: the unit-count caption, the unit names, entry 0 current.
    virtual void RefillUnitList(int g) = 0;

    // The two captions, in exactly their formats.
    virtual void setGroupCountCaption(int groupCount) = 0;
    virtual void setUnitCountCaption(int unitCount) = 0;
};

// The captions are in the window texts; EditorFace's users name them without the namespace.
using messages::groupCountCaption;
using messages::unitCountCaption;

} // namespace pelvarin
