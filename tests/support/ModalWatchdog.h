#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace pelvarin::test {

// Keeps window tests from hanging. Any real QMessageBox or QFileDialog (which the program must never
// show past the Prompter) fails the test at once and is closed; any other modal window still open
// after `timeoutMs` fails the test and is closed too.
class ModalWatchdog : public QObject
{
public:
    explicit ModalWatchdog(int timeoutMs = 10000);

private:
    void check();

    QTimer m_timer;
    QPointer<QWidget> m_modal;
    qint64 m_since = 0;
    int m_timeoutMs;
};

// Runs `action` once the event loop is running and `dialogClassName`'s window is the active modal
// widget (e.g. after a button opened it with exec()); polls until `timeoutMs`.
void whenModal(const char* dialogClassName, std::function<void(QWidget*)> action, int timeoutMs = 5000);

} // namespace pelvarin::test
