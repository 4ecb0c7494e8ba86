#include "ui/common/WindowPlace.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <dwmapi.h>
#include <windows.h>

#include <functional>

namespace pelvarin {

namespace {

// Calls place once the window has been shown for the first time, when the system has drawn its frame;
// then goes.
class AfterFirstShow : public QObject
{
public:
    AfterFirstShow(QWidget& window, std::function<void()> place)
        : QObject(&window)
        , m_place(std::move(place))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            // Show comes before the system shows the window; the frame is measured after.
            QTimer::singleShot(0, parent(), [this] {
                m_place();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> m_place;
};

// Moves window so that its drawn frame's top left corner comes to topLeft.
void moveFrameTo(QWidget& window, QPoint topLeft)
{
    const QPoint off = topLeft - shownFrame(window).topLeft();
    if (!off.isNull())
        window.move(window.pos() + off);
}

} // namespace

void openFrameAt(QWidget& window, QPoint topLeft)
{
    window.move(topLeft);
    QWidget* w = &window;
    new AfterFirstShow(window, [w, topLeft] { moveFrameTo(*w, topLeft); });
}

void openCentredOverOwner(QWidget& window)
{
    QWidget* w = &window;
    new AfterFirstShow(window, [w] {
        const QWidget* owner = w->parentWidget() ? w->parentWidget()->window() : nullptr;
        if (!owner || !owner->isVisible())
            return;
        const QRect frame = shownFrame(*w);
        const QRect over = shownFrame(*owner);
        moveFrameTo(*w,
                    over.topLeft() + QPoint((over.width() - frame.width()) / 2, (over.height() - frame.height()) / 2));
    });
}

// The frame Windows drew: the window's rectangle less the invisible borders Windows 10 and later put around
// it for resizing (the desktop window manager's frame bounds), or the whole rectangle where there are none.
// The system counts in the screen's pixels; the frame is placed around the client area where Qt has it, so
// that it comes out in Qt's coordinates on any screen and at any scale.
QRect shownFrame(const QWidget& window)
{
    const HWND hwnd = reinterpret_cast<HWND>(window.winId());
    RECT r{};
    POINT client{};
    if ((DwmGetWindowAttribute(hwnd, DWMWA_EXTENDED_FRAME_BOUNDS, &r, sizeof r) != S_OK && !GetWindowRect(hwnd, &r)) ||
        !ClientToScreen(hwnd, &client))
        return window.frameGeometry();
    const qreal scale = window.devicePixelRatioF();
    const QPoint fromClient = (QPointF(r.left - client.x, r.top - client.y) / scale).toPoint();
    const QSize size = (QSizeF(r.right - r.left, r.bottom - r.top) / scale).toSize();
    return QRect(window.geometry().topLeft() + fromClient, size);
}

} // namespace pelvarin
