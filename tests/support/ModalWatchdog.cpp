/*
 * Timers do the work here because they also fire in the nested event loop of a dialog's exec(),
 * while the test's own code is blocked. The watchdog's timer looks at the windows for as long as
 * it lives, and each whenModal call makes one that ends itself on success or timeout. Failures are
 * added without stopping the test.
 */
#include "ModalWatchdog.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <memory>

namespace pelvarin::test {

ModalWatchdog::ModalWatchdog(int timeoutMs)
    : m_timeoutMs(timeoutMs)
{
    m_timer.setInterval(50);
    connect(&m_timer, &QTimer::timeout, this, &ModalWatchdog::check);
    m_timer.start();
}

static void closeWidget(QWidget* w)
{
    if (auto* dialog = qobject_cast<QDialog*>(w))
        dialog->reject();
    else
        w->close();
}

void ModalWatchdog::check()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible())
            continue;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            ADD_FAILURE() << "a real message box was shown: " << box->text().toStdString();
            closeWidget(box);
        } else if (qobject_cast<QFileDialog*>(w)) {
            ADD_FAILURE() << "a real file dialog was shown";
            closeWidget(w);
        }
    }
    QWidget* modal = QApplication::activeModalWidget();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // A change of modal window restarts the clock: with a limit of 10000 ms, a window first seen
    // at 2000 is closed at the first check after 12000.
    if (modal != m_modal) {
        m_modal = modal;
        m_since = now;
        return;
    }
    if (modal && now - m_since > m_timeoutMs) {
        ADD_FAILURE() << "modal window " << modal->metaObject()->className() << " did not close";
        closeWidget(modal);
        // Starts a new period if the window is still there, so the failure is not repeated at the
        // next tick.
        m_modal = nullptr;
    }
}

void whenModal(const char* dialogClassName, std::function<void(QWidget*)> action, int timeoutMs)
{
    auto* timer = new QTimer(qApp);
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [=]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->inherits(dialogClassName)) {
            // Stopped before the action, which may run an event loop of its own where another tick
            // would call it again.
            timer->stop();
            timer->deleteLater();
            action(modal);
        } else if (elapsed->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << dialogClassName << " never opened";
        }
    });
    timer->start();
}

} // namespace pelvarin::test
