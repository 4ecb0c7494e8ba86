#include "cli/ConsoleText.h"
#include "cli/ConvertCommand.h"
#include "core/CommonFunction.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    // Needed for the directory of the program, where the data file lies by default.
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    const pelvarin::cli::CommandOutput output = pelvarin::cli::runConvertCommand(args, pelvarin::defaultDataFilePath());
    using pelvarin::cli::StandardStream;
    pelvarin::cli::writeConsoleText(StandardStream::Out, output.out);
    pelvarin::cli::writeConsoleText(StandardStream::Err, output.err);
    return output.exitCode;
}
