#pragma once

#include <functional>
#include <memory>

namespace pelvarin {

// Turns the requests to end the program that arrive from outside the windows (SIGTERM, SIGINT and SIGHUP
// on POSIX; Ctrl+C, Ctrl+Break, closing the console and the end of the session on Windows) into a call of
// onRequest on the user-interface thread, between two events (at the end of a Windows session at once,
// since Windows ends the process as soon as that message has been answered). The system's handler only
// records the request; everything the program does about it happens in onRequest, where saving is safe.
// One object at a time; while it lives the signals no longer end the program by themselves. Implemented
// once per platform (TerminationSignals_posix.cpp, TerminationSignals_windows.cpp).
class TerminationSignals
{
public:
    explicit TerminationSignals(std::function<void()> onRequest);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // False when the requests could not be caught; they then end the program as before.
    bool active() const;

    struct State;

private:
    std::unique_ptr<State> m_state;
};

} // namespace pelvarin
