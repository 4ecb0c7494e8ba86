#include "BusyCursor.h"

#include <QApplication>
#include <QCursor>

namespace pelvarin {

namespace {

// Often enough that an uncovered window repaints without a visible lag, rarely enough that the work
// does not spend its time in the event loop.
constexpr qint64 RepaintIntervalMs = 100;

void repaintWindows()
{
    // Paints and the cursor change reach the screen; clicks and keys wait for the work to finish, so
    // nothing the user does can change the table half-way through a read or a write. A termination
    // signal (seen through a socket notifier) waits too: it saves, and must not start inside a save.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

} // namespace

BusyCursor::BusyCursor(std::chrono::milliseconds delay)
    : m_delay(delay)
{
    m_sinceStart.start();
}

BusyCursor::~BusyCursor()
{
    hide();
}

void BusyCursor::tick()
{
    if (!m_shown) {
        if (m_sinceStart.elapsed() < m_delay.count())
            return;
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        m_shown = true;
        repaintWindows();
        m_sinceRepaint.start();
        return;
    }
    if (m_sinceRepaint.elapsed() >= RepaintIntervalMs) {
        repaintWindows();
        m_sinceRepaint.start();
    }
}

void BusyCursor::restart()
{
    hide();
    m_sinceStart.start();
}

void BusyCursor::hide()
{
    if (!m_shown)
        return;
    QApplication::restoreOverrideCursor();
    m_shown = false;
}

} // namespace pelvarin
