#pragma once

#include <QStringList>

class QWidget;

namespace pelvarin::test {

// Every caption of window that its control cuts, as "objectName: caption (needs WxH, has WxH)": the
// labels, buttons and check boxes whose text, in the control's own font, needs more room than the style
// gives it. A caption of n lines needs the height of n lines of its font, so a font with taller lines
// than the one a form was drawn for loses the bottom of its second line, which is what this finds.
// A check box's width is left out (its caption may be a group name longer than the box), and so are
// hidden controls and rich-text labels.
QStringList cutCaptions(const QWidget& window);

} // namespace pelvarin::test
