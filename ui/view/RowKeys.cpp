/*
 * Turns Enter, with Shift picking the side, into one call of choose, and leaves a key it returns
 * false for to the caller's own handling.
 */
#include "RowKeys.h"

#include <QKeyEvent>
#include <QWidget>

namespace pelvarin {

bool handleRowKey(QWidget& window, const QKeyEvent& key, const std::function<void(bool otherSide)>& choose)
{
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        choose(key.modifiers().testFlag(Qt::ShiftModifier));
        return true;
    case Qt::Key_Escape:
        window.close();
        return true;
    default:
        return false;
    }
}

} // namespace pelvarin
