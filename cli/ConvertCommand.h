#pragma once

#include "CommandOutput.h"

#include <QString>
#include <QStringList>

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

} // namespace pelvarin::cli
