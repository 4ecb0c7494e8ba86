#include "ui/common/WindowPlace.h"

#include <QWidget>

namespace pelvarin {

// A window manager draws the frame and reports it to Qt, which places by it.
void openFrameAt(QWidget& window, QPoint topLeft)
{
    window.move(topLeft);
}

// Qt centres a dialog over its parent window when it is first shown.
void openCentredOverOwner(QWidget&) {}

QRect shownFrame(const QWidget& window)
{
    return window.frameGeometry();
}

} // namespace pelvarin
