#pragma once

class QWidget;

namespace pelvarin {

// Keeps a window above the other windows of the desktop, or lets it go back among them. The change goes
// to the window that is already on the screen: it is not hidden and shown again (which would move it
// back to where the desktop places new windows, and make the mini window forget the keys held down), and
// it keeps its place and size. A window not yet shown takes the state when it first appears. The window
// system's own call does the work: the window manager's "above" state on X11, the topmost band of the
// z-order on Windows.
void setKeptOnTop(QWidget& window, bool on);
bool isKeptOnTop(const QWidget& window);

} // namespace pelvarin
