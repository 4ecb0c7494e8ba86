#pragma once

#include "ui/common/MainFormFace.h"

#include <QString>

namespace pelvarin {

// What the search and all-units windows see of the main window: its choices and value, and the
// three ways they change them. Units are 1-based within the main window's current group.
class ConversionFace
{
public:
    virtual ~ConversionFace() = default;

    // The group and both units as chosen now (0 where a list has nothing chosen).
    virtual Selection currentSelection() const = 0;
    virtual QString currentValueText() const = 0;
    virtual void choosePrevUnit(int unit) = 0;
    virtual void chooseAfterUnit(int unit) = 0;
    virtual void MainForm_init(int NowGroup, int NowPreUnit, int NowAftUnit) = 0;
};

} // namespace pelvarin
