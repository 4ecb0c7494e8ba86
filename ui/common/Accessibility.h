#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace pelvarin {

// Call once before the first window is made. Then every window names its controls after their labels
// as it is shown (nameControlsAfterLabels), a frame is named by its own caption and is no second label
// of a control that has one, a drawn line is a separator without a name, and a check box, frame caption
// or list entry that the fallback fonts make too wide for its place shows its whole text as a tooltip.
// A drop-down list keeps Qt's own interface: its entry as its value (and, on Linux, as its name), its
// child list and its events.
void installAccessibleNames();

// Names each control of window for a screen reader after its label: a label's buddy gets the
// label's text (its access key mark removed); a text box, list or drop-down list without a buddy
// label gets the label just above it, or else just to its left, in the same container. A control
// that has a name keeps it. A drop-down list that no label names gets its name as its description too,
// which is what a screen reader on Linux says it by.
void nameControlsAfterLabels(QWidget& window);

// The texts of window's check boxes and frame captions that do not fit their controls, each as its
// control's tooltip.
void tooltipsForCutTexts(QWidget& window);

} // namespace pelvarin
