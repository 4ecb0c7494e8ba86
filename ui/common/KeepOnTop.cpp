#include "KeepOnTop.h"

#include <QWidget>
#include <QWindow>

namespace pelvarin {

void setKeptOnTop(QWidget& window, bool on)
{
    const Qt::WindowFlags flags = window.windowFlags().setFlag(Qt::WindowStaysOnTopHint, on);
    if (flags == window.windowFlags())
        return;
    // QWidget::setWindowFlags would re-create the native window, hiding it. The widget's own record of
    // its flags is kept in step without that, so that a later show (the main window's return from the
    // mini window) asks for the same state; the native window is told through its QWindow, which the
    // platform turns into _NET_WM_STATE_ABOVE (X11) or HWND_TOPMOST (Windows) on the window as it is.
    window.overrideWindowFlags(flags);
    if (QWindow* handle = window.windowHandle())
        handle->setFlags(flags);
}

bool isKeptOnTop(const QWidget& window)
{
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

} // namespace pelvarin
