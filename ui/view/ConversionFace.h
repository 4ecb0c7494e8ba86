#pragma once

#include "ui/common/MainFormFace.h"

#include <QString>

namespace pelvarin {

// What the search and all-units windows see of the main window: the editor's face (its choices and
// MainForm_init), its value, and the two ways they choose a unit. Units are 1-based within the main
// window's current group.
class ConversionFace : public MainFormFace
{
public:
    virtual QString currentValueText() const = 0;
    virtual void choosePrevUnit(int unit) = 0;
    virtual void chooseAfterUnit(int unit) = 0;
};

} // namespace pelvarin
