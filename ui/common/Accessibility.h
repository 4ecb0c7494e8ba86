#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace pelvarin {

// Lets a screen reader say a drop-down list by its label ("単位グループ") rather than by the entry
// it shows; call once before the first window is made.
void installAccessibleNames();

// Every label of window that has a buddy names that control for a screen reader, with the label's
// text (its access key mark removed). Call after the form is set up.
void nameControlsAfterLabels(QWidget& window);

// The whole text as the control's tooltip when the control is too narrow to show it in its font,
// else no tooltip. available is the width the text has, in pixels.
void tooltipWhenCut(QWidget& control, const QString& text, int available);

} // namespace pelvarin
