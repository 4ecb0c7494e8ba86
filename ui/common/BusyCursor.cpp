#include "BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace pelvarin {

BusyCursor::BusyCursor()
{
    m_started.start();
}

BusyCursor::~BusyCursor()
{
    if (m_shown)
        QGuiApplication::restoreOverrideCursor();
}

void BusyCursor::tick()
{
    if (m_shown || m_started.elapsed() <= DelayMilliseconds)
        return;
    m_shown = true;
    // The platform sends the new cursor to the display at once; no event needs to be processed for it.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

} // namespace pelvarin
