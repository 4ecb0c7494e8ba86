#pragma once

#include "ui/convert/TerminationSignals.h"

#include <QObject>
#include <QString>

namespace pelvarin {

class GroupTable;
class Prompter;

// One line on standard error: what the program tells where no box is shown.
void printLine(const QString& line);

// Every dialog (a message box, a question) is rejected, as its cancel would; the other windows (the mini
// window, the main window) are hidden, so none of them asks or hands anything back.
void closeWindowsWithoutAsking();

// Ends the program when it is asked to from outside its windows: a termination signal (see
// TerminationSignals) or the end of the desktop session. The table is saved as closing the main window
// saves it, after the test for another program's changes; open dialogs and the mini window close without
// asking; the program then ends with status 0. Made once the main window is up, so there is always a
// whole table to save.
class ProgramEnd
{
public:
    // hasDisplay: whether a message box can reach anyone; false on the offscreen and minimal platforms.
    ProgramEnd(GroupTable& table, Prompter& prompter, const QString& dataFilePath, bool hasDisplay = displayShown());

    static bool displayShown();

    // Nobody is asked anything: a file another program changed is kept, and nothing is written. A failed
    // save is shown with OK only, or without a display told in one line on stderr.
    void endAtSignal();
    // interactionAllowed: the session manager lets the program ask and show; otherwise as endAtSignal.
    void endAtLogout(bool interactionAllowed);

    bool catchesSignals() const { return m_signals.active(); }

private:
    void end(bool mayAsk, bool mayShow);

    GroupTable& m_table;
    Prompter& m_prompter;
    QString m_dataFilePath;
    bool m_hasDisplay;
    bool m_ending = false;
    TerminationSignals m_signals;
    QObject m_context; // ends the session connection with this object
};

} // namespace pelvarin
