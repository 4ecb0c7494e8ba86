#pragma once

#include <QString>
#include <QStringList>

namespace pelvarin::cli {

// Where the output goes. On a terminal, a control character in a name (U+0000-U+001F, U+007F) could
// move the cursor or change the terminal's state, so it is shown as \xHH there; redirected output
// keeps every character as it is.
struct OutputTarget
{
    bool outIsTerminal = false;
    bool errIsTerminal = false;
};

// What one run of pelvarin-convert gives: its exit code and everything it prints.
struct CommandOutput
{
    int exitCode = 0;
    QString out; // for stdout
    QString err; // for stderr, one line per message
    OutputTarget target;

    // One line of stdout / stderr built from text that may hold names; the line end is added here.
    void line(const QString& text);
    void error(const QString& text);
    // One line of stdout: the fields separated by tabs.
    void fields(const QStringList& texts);
};

inline constexpr int ExitOk = 0;
inline constexpr int ExitDataFile = 1;     // the data file is missing, unreadable or bad
inline constexpr int ExitOutputFailed = 1; // the output could not be written: as fatal as an unreadable file
inline constexpr int ExitUsage = 2;        // bad arguments, or nothing to convert with them
inline constexpr int ExitFindings = 3;     // --check found contradicting factors

// A message for stderr and the usage exit code: the arguments asked for what the table does not hold.
void fail(CommandOutput& output, const QString& message);

// A text as a terminal shows it safely: each control character as \xHH (two upper-case hex digits).
QString terminalSafe(const QString& text);

} // namespace pelvarin::cli
