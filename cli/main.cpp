#include "cli/ConsoleText.h"
#include "cli/ConvertCommand.h"
#include "cli/ConverterTexts.h"
#include "cli/StandardStreams.h"
#include "core/files/DataFileLocation.h"
#include "core/files/Paths.h"
#include "core/files/SystemReason.h"

#include <QCoreApplication>

#include <cerrno>

int main(int argc, char** argv)
{
    using pelvarin::cli::StandardStream;
    using pelvarin::cli::writeConsoleText;
    const pelvarin::cli::ClosedStreams closed = pelvarin::cli::guardClosedStandardStreams();
    // Needed for the program's folder, from which the data-file rule starts.
    QCoreApplication app(argc, argv);
    // The arguments as the system gave them, so that a FILE that is not UTF-8 is known for what it is.
    const std::vector<pelvarin::paths::OutsideName> args = pelvarin::paths::commandLineArguments(argc, argv);
    const pelvarin::cli::OutputTarget target{pelvarin::cli::isTerminal(stdout), pelvarin::cli::isTerminal(stderr)};
    const pelvarin::cli::CommandOutput output =
        pelvarin::cli::runConvertCommand(args, pelvarin::locateDataFile(pelvarin::DataFileUser::Converter), target);
    // A result that never reached its reader (a full disk, a closed stdout) is a failure, whatever the
    // command itself gave.
    const int failure = closed.out && !output.out.isEmpty() ? EBADF : writeConsoleText(StandardStream::Out, output.out);
    if (failure != 0) {
        writeConsoleText(StandardStream::Err, output.err);
        writeConsoleText(StandardStream::Err,
                         pelvarin::texts::outputNotWritten(pelvarin::errnoReason(failure)) + u'\n');
        return pelvarin::cli::ExitOutputFailed;
    }
    writeConsoleText(StandardStream::Err, output.err);
    return output.exitCode;
}
