#pragma once

#include <QString>
#include <QStringList>

namespace pelvarin {
struct DataFileLocation;
}

namespace pelvarin::cli {

// What one run of pelvarin-convert gives: its exit code and everything it prints.
struct CommandOutput
{
    int exitCode = 0;
    QString out; // for stdout
    QString err; // for stderr, one line per message
};

inline constexpr int ExitOk = 0;
inline constexpr int ExitDataFile = 1; // the data file is missing, unreadable or bad
inline constexpr int ExitUsage = 2;    // bad arguments, or nothing to convert with them

QString usageText();

// Runs pelvarin-convert with args (the arguments after the program's name). The data file is
// defaultDataPath unless --data names another; it is read, never written.
CommandOutput runConvertCommand(const QStringList& args, const QString& defaultDataPath);
// The same with the data-file rule's answer as the default (pelvarin-convert itself): --where prints it,
// and a program folder whose name no path can hold stops the run before anything is read.
CommandOutput runConvertCommand(const QStringList& args, const DataFileLocation& defaultLocation);

} // namespace pelvarin::cli
