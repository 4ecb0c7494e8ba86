/*
 * Turns SIGTERM, SIGINT and SIGHUP into a plain callback from the Qt event loop: the handler
 * writes a byte to a pipe, whose notifier drains it and calls onRequest.
 */
#include "ui/convert/TerminationSignals.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace pelvarin {

namespace {

constexpr int Caught[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe's write end, for the handler: the one thing it may touch.
volatile sig_atomic_t writeEnd = -1;

extern "C" void recordRequest(int)
{
    // The interrupted code may be about to read errno, which write can change.
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a request; losing this byte loses nothing.
    [[maybe_unused]] const ssize_t ignored = ::write(writeEnd, &byte, 1);
    errno = savedErrno;
}

} // namespace

struct TerminationSignals::State
{
    int fds[2] = {-1, -1};
    struct sigaction previous[std::size(Caught)] = {};
    std::unique_ptr<QSocketNotifier> notifier;
};

TerminationSignals::TerminationSignals(std::function<void()> onRequest)
    : m_state(std::make_unique<State>())
{
    // Non-blocking, so the handler never waits on a full pipe and the drain loop ends at an empty
    // one.
    if (::pipe2(m_state->fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    writeEnd = m_state->fds[1];
    m_state->notifier = std::make_unique<QSocketNotifier>(m_state->fds[0], QSocketNotifier::Read);
    const int readEnd = m_state->fds[0];
    QObject::connect(m_state->notifier.get(), &QSocketNotifier::activated, [readEnd, onRequest] {
        char bytes[16];
        // Drained first: three signals already waiting make one request, and one arriving during
        // onRequest makes another.
        while (::read(readEnd, bytes, sizeof bytes) > 0) {
        }
        onRequest();
    });
    struct sigaction action = {};
    action.sa_handler = recordRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Installed last, once the pipe and notifier can take a signal.
    for (std::size_t i = 0; i < std::size(Caught); ++i)
        ::sigaction(Caught[i], &action, &m_state->previous[i]);
}

TerminationSignals::~TerminationSignals()
{
    if (!active())
        return;
    // The previous handlers return first, so later signals no longer write to the closing pipe.
    for (std::size_t i = 0; i < std::size(Caught); ++i)
        ::sigaction(Caught[i], &m_state->previous[i], nullptr);
    m_state->notifier.reset();
    writeEnd = -1;
    ::close(m_state->fds[0]);
    ::close(m_state->fds[1]);
}

bool TerminationSignals::active() const
{
    return m_state->notifier != nullptr;
}

} // namespace pelvarin
