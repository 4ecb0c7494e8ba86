#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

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

// Where a window of frame size `size` opens beside the frame `owner`, within `room` (the screen's
// available area): on its right, else on its left, else below it, moved along that side to stay on the
// screen. Where none of these fits, the window stays on the screen and covers none of `keepClear` (the
// owner's parts the user works in) where it can, else as little of them as it can.
QPoint placeBeside(const QRect& owner, QSize size, const QRect& room, const QList<QRect>& keepClear);

// Puts a window the program hid back where it stood: a window the system placed would otherwise be
// placed afresh, or stand off by its frame, each time it is shown again. The place goes to the native
// window, as the widget already holds it and a move() would tell the system nothing.
void restorePlace(QWidget& window, QPoint topLeft);

} // namespace pelvarin
