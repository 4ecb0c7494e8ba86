#pragma once

#include "core/FileWrite.h"

#include <QElapsedTimer>

namespace pelvarin {

// Shows the busy cursor while a long piece of work runs on the user-interface thread, from the moment it
// has taken longer than half a second: a quick save or load shows nothing, a long one does not look like
// a frozen window. The work calls tick() (or the progress() callback) now and then; the cursor is put
// back when the object goes out of scope. No events are processed meanwhile, so nothing else can run in
// the middle of the work.
class BusyCursor
{
public:
    static constexpr qint64 DelayMilliseconds = 500;

    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    void tick();
    Progress progress()
    {
        return [this] { tick(); };
    }
    bool shown() const { return m_shown; }

private:
    QElapsedTimer m_started;
    bool m_shown = false;
};

} // namespace pelvarin
