#pragma once

#include "CommandOutput.h"

#include "core/files/Paths.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace pelvarin {
struct DataFileLocation;
}

namespace pelvarin::cli {

// The usage, made from the table of commands (Commands.h).
QString usageText();

// Runs pelvarin-convert with args (the arguments after the program's name). The data file is
// defaultDataPath unless --data names another; it is read, never written.
CommandOutput runConvertCommand(const QStringList& args, const QString& defaultDataPath, OutputTarget target = {});
// The same with the data-file rule's answer as the default (pelvarin-convert itself): --where prints it,
// and a program folder whose name no path can hold stops the run before anything is read.
CommandOutput runConvertCommand(const QStringList& args, const DataFileLocation& defaultLocation,
                                OutputTarget target = {});
// The same with the arguments as the system gave them: a FILE that no path can carry exactly (not UTF-8 on
// POSIX) is refused, rather than read another file.
CommandOutput runConvertCommand(const std::vector<paths::OutsideName>& args, const DataFileLocation& defaultLocation,
                                OutputTarget target = {});

} // namespace pelvarin::cli
