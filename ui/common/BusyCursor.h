#pragma once

#include "core/Notify.h"

#include <QElapsedTimer>

#include <chrono>

namespace pelvarin {

// Shows the wait cursor while a long load, import or save runs on the user-interface thread. The work
// stays on that thread (there is no other); it calls tick() now and then, through the Progress it is
// given, and once the work has taken longer than the delay the cursor turns to the wait cursor and the
// windows are repainted between ticks, so the program looks busy rather than hung. User input waits
// until the work is done. The cursor comes back when the object goes, or at restart().
class BusyCursor
{
public:
    static constexpr std::chrono::milliseconds DefaultDelay{500};

    explicit BusyCursor(std::chrono::milliseconds delay = DefaultDelay);
    ~BusyCursor();

    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    void tick();
    // For the work's own callbacks.
    Progress progress()
    {
        return [this] { tick(); };
    }
    // Gives the normal cursor back and starts the delay again: before a message box, which must not
    // show the wait cursor while it waits for the user.
    void restart();

    bool shown() const { return m_shown; }

private:
    void hide();

    std::chrono::milliseconds m_delay;
    QElapsedTimer m_sinceStart;
    QElapsedTimer m_sinceRepaint;
    bool m_shown = false;
};

} // namespace pelvarin
