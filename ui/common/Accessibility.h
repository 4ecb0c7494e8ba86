#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace pelvarin {

// Call once before the first window is made. Then a screen reader says a drop-down list by its
// label ("単位グループ") rather than by the entry it shows, every window names its controls after
// their labels as it is shown (nameControlsAfterLabels), and a check box, frame caption or list entry
// that the fallback fonts make too wide for its place shows its whole text as a tooltip.
void installAccessibleNames();

// Names each control of window for a screen reader after its label: a label's buddy gets the
// label's text (its access key mark removed); a text box, list or drop-down list without a buddy
// label gets the label just above it, or else just to its left, in the same container. A control
// that has a name keeps it.
void nameControlsAfterLabels(QWidget& window);

// The texts of window's check boxes and frame captions that do not fit their controls, each as its
// control's tooltip.
void tooltipsForCutTexts(QWidget& window);

} // namespace pelvarin
