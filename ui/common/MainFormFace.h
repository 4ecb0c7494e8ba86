#pragma once

#include "ListEntry.h"

namespace pelvarin {

class GroupTable;

// A group, a source unit and a target unit, all 1-based, as the windows hand them to MainForm_init.
struct Selection
{
    int group = 1;
    int prevUnit = 1;
    int afterUnit = 1;
    friend bool operator==(const Selection&, const Selection&) = default;
};

// What a selection read from possibly stale lists may be passed to MainForm_init as. The main window
// keeps positions, not identities: the first group and its first units when the group is gone, the
// group's first units when one of the units is gone, else the selection itself.
Selection validSelection(const GroupTable& table, Selection wanted);

// What the editor and the mini window see of the main window: its choices and its refill, all in
// 1-based numbers. The windows beside it see a little more (ui/view/ConversionFace.h).
class MainFormFace
{
public:
    virtual ~MainFormFace() = default;

    // The group and both units as chosen now: numberOfEntry of each list's position, 0 where a list
    // has nothing chosen. validSelection makes it fit for MainForm_init.
    virtual Selection currentSelection() const = 0;

    // Refills the three lists and selects group NowGroup, source NowPreUnit and target NowAftUnit
    // (all 1-based and valid: the caller clamps them).
    virtual void MainForm_init(int NowGroup, int NowPreUnit, int NowAftUnit) = 0;
};

} // namespace pelvarin
