#pragma once

#include "ui/convert/TerminationSignals.h"

#include <QString>

#include <functional>

#include <memory>
#include <optional>

class QCoreApplication;

namespace pelvarin {

class DataFileLock;
struct DataFileLocation;
class GroupTable;
class Prompter;
class frmMainForm;

// Takes the data file's lock for this copy of the program, before the file is read. When another copy
// holds it, tells the user and returns false: that copy would write the whole table when it closes and
// undo this one's changes. Where no lock at all can be had, says so, naming the data file, and the
// program starts anyway.
bool lockDataFile(DataFileLock& lock, Prompter& prompter);

// The data file the window program uses at location, made ready before the lock is taken: an installed
// copy's first start creates the per-user file, without asking. Empty when the program must end (the
// program's folder has a name no path can hold, or the per-user file cannot be made); its message has
// been shown by then.
std::optional<QString> prepareDataFile(const DataFileLocation& location, Prompter& prompter);

// Fills table from the data file at dataFilePath before the main window exists. A missing file may be
// created from the bundled data if the user agrees; a file that cannot be read, or breaks the format,
// ends the program with the read-error message and is never written. Returns false when the program
// must end; every message has been shown by then. endRequested, when given, tells whether a request to end
// the program came (StartupSignals::requested): it is asked after each step, and during the load before any
// box, so that once it came the start ends as soon as the step under way returns, with no further box.
bool loadDataForStartup(GroupTable& table, Prompter& prompter, const QString& dataFilePath,
                        const std::function<bool()>& endRequested = {});

// Loads the data, then creates and shows the main window on group 1 with its first unit as source and
// target. Null when the program must end without a window.
std::unique_ptr<frmMainForm> startMainWindow(GroupTable& table, Prompter& prompter, const QString& dataFilePath);
// The main window on the loaded table, shown.
std::unique_ptr<frmMainForm> showMainWindow(GroupTable& table, Prompter& prompter, const QString& dataFilePath);

// Until the main window is up, a request to end the program from outside (SIGTERM, SIGINT, SIGHUP; on Windows
// Ctrl+C, Ctrl+Break and closing the console) ends the start the way the point it came at ends it: an open
// message box or question is closed as its cancel would close it (the missing-file question answers No, so
// nothing is created), and the program then ends with the status of a start that failed, having written
// nothing; the lock goes with the process. A request during the load, which handles no events between its
// boxes, is seen once the load is done or before its next box, and no further box opens. Made before anything else the
// start does; ProgramEnd takes over once the window is up.
class StartupSignals
{
public:
    StartupSignals();
    // Whether a request came; collects one that still waits to be handled.
    bool requested();

private:
    bool m_requested = false;
    TerminationSignals m_signals;
};

// Gives Qt's own texts (standard buttons, the text boxes' context menu, file dialogs) in Japanese when
// this machine has Qt's Japanese translation. False when it has not.
bool installJapaneseTranslation(QCoreApplication& app);

} // namespace pelvarin
