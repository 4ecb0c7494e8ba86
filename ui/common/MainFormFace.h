#pragma once

namespace pelvarin {

// What the editor may see of the main window: its three list positions and its refill.
class MainFormFace
{
public:
    virtual ~MainFormFace() = default;

    // 0-based positions of cboUnitGroups, cboPrevUnit and cboAfterUnit (-1 when nothing is chosen).
    virtual int groupPosition() const = 0;
    virtual int prevUnitPosition() const = 0;
    virtual int afterUnitPosition() const = 0;

    // Refills the three lists and selects group NowGroup, source NowPreUnit and target NowAftUnit
    // (all 1-based and valid: the caller clamps them).
    virtual void MainForm_init(int NowGroup, int NowPreUnit, int NowAftUnit) = 0;
};

} // namespace pelvarin
