#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace pelvarin {

// Where a window opens, by its frame as the user sees it. Qt places a window by the frame it expects the
// system to draw around it; where the system draws another, the window stands off by the difference (Wine
// draws Windows' classic frame, without the invisible borders Qt allows for since Windows 10, and a window
// placed at the screen's corner would lose its left border). So the frame the system drew is measured once
// the window is on the screen, and the window is moved by what is left. One implementation per platform
// (platform/WindowPlace_posix.cpp, platform/WindowPlace_windows.cpp).

// Opens window, a top-level window not yet shown, with its frame's top left corner at topLeft.
void openFrameAt(QWidget& window, QPoint topLeft);

// Opens window, a dialog not yet shown, with its frame centred on the frame of the window it belongs to.
void openCentredOverOwner(QWidget& window);

// The frame of window, shown, as the system drew it on the screen.
QRect shownFrame(const QWidget& window);

} // namespace pelvarin
