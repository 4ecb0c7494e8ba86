#include "cli/ConsoleText.h"
#include "cli/ConvertCommand.h"
#include "cli/StandardStreams.h"
#include "core/files/DataFileLocation.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

int main(int argc, char** argv)
{
    using pelvarin::cli::StandardStream;
    using pelvarin::cli::writeConsoleText;
    const pelvarin::cli::ClosedStreams closed = pelvarin::cli::guardClosedStandardStreams();
    // Needed for the program's folder, from which the data-file rule starts.
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    const pelvarin::cli::OutputTarget target{pelvarin::cli::isTerminal(stdout), pelvarin::cli::isTerminal(stderr)};
    const pelvarin::cli::CommandOutput output =
        pelvarin::cli::runConvertCommand(args, pelvarin::locateDataFile(pelvarin::DataFileUser::Converter), target);
    // A result that never reached its reader (a full disk, a closed stdout) is a failure, whatever the
    // command itself gave.
    const int failure = closed.out && !output.out.isEmpty() ? EBADF : writeConsoleText(StandardStream::Out, output.out);
    if (failure != 0) {
        writeConsoleText(StandardStream::Err, output.err);
        writeConsoleText(StandardStream::Err, QStringLiteral("出力に書き込めませんでした: ") +
                                                  QString::fromLocal8Bit(std::strerror(failure)) + u'\n');
        return pelvarin::cli::ExitOutputFailed;
    }
    writeConsoleText(StandardStream::Err, output.err);
    return output.exitCode;
}
