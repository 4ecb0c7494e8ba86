#include "ui/convert/TerminationSignals.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QMetaObject>

#include <windows.h>

#include <atomic>

namespace pelvarin {

// A window program has no console unless it was started from one; then Ctrl+C, Ctrl+Break and closing
// the console window reach it as console control events, on a thread of their own. The handler hands
// the request to the user-interface thread and, for a closing console (after which Windows ends the
// process as soon as the handler returns), waits a few seconds for the program to save.
// A logoff or shutdown asks every top-level window first (WM_QUERYENDSESSION) and then tells it the session
// ends (WM_ENDSESSION). The program agrees at once, since it loses nothing: it saves at the end message, as
// closing does, and asks nobody. Once that message has been answered Windows ends the process, so the request
// runs right there, on the user-interface thread, and its save is done before the answer. An end message that
// says the session goes on after all (another program refused) changes nothing. (The Qt built for the package
// has no session management to do this.)
class EndSessionFilter : public QAbstractNativeEventFilter
{
public:
    explicit EndSessionFilter(const std::function<void()>& onRequest)
        : m_onRequest(onRequest)
    {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override
    {
        if (eventType != "windows_generic_MSG")
            return false;
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_QUERYENDSESSION) {
            *result = TRUE;
            return true;
        }
        if (msg->message == WM_ENDSESSION && msg->wParam)
            m_onRequest(); // once per window: the request itself ignores the repeats
        return false;
    }

private:
    const std::function<void()>& m_onRequest;
};

struct TerminationSignals::State
{
    std::function<void()> onRequest;
    bool installed = false;
    EndSessionFilter endSession{onRequest};
};

namespace {

std::atomic<TerminationSignals::State*> current{nullptr};
std::atomic<bool> finished{false};

BOOL WINAPI recordRequest(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT)
        return FALSE;
    QCoreApplication* app = QCoreApplication::instance();
    if (!current.load() || !app)
        return FALSE;
    // Looked up again on the user-interface thread: the object may be gone by the time the call runs.
    QMetaObject::invokeMethod(
        app,
        [] {
            if (TerminationSignals::State* state = current.load())
                state->onRequest();
        },
        Qt::QueuedConnection);
    if (event == CTRL_CLOSE_EVENT)
        for (int waited = 0; waited < 4500 && !finished.load(); waited += 50)
            Sleep(50);
    return TRUE;
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> onRequest)
    : m_state(std::make_unique<State>())
{
    m_state->onRequest = std::move(onRequest);
    current.store(m_state.get());
    m_state->installed = SetConsoleCtrlHandler(recordRequest, TRUE) != 0;
    if (!m_state->installed)
        current.store(nullptr);
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installNativeEventFilter(&m_state->endSession);
}

TerminationSignals::~TerminationSignals()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeNativeEventFilter(&m_state->endSession);
    if (!m_state->installed)
        return;
    SetConsoleCtrlHandler(recordRequest, FALSE);
    current.store(nullptr);
    finished.store(true);
}

bool TerminationSignals::active() const
{
    return m_state->installed;
}

} // namespace pelvarin
