#include "cli/ConvertCommand.h"
#include "cli/StandardStreams.h"
#include "core/DataFileLocation.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Writes all of text and flushes it; on failure returns the system's reason (errno) for it.
int writeUtf8(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    errno = 0;
    const std::size_t written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    if (written != std::size_t(bytes.size()) || std::fflush(stream) != 0 || std::ferror(stream))
        return errno != 0 ? errno : EIO;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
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
    const int failure = closed.out && !output.out.isEmpty() ? EBADF : writeUtf8(stdout, output.out);
    if (failure != 0) {
        writeUtf8(stderr, output.err);
        writeUtf8(stderr, QStringLiteral("出力に書き込めませんでした: ") +
                              QString::fromLocal8Bit(std::strerror(failure)) + u'\n');
        return pelvarin::cli::ExitOutputFailed;
    }
    writeUtf8(stderr, output.err);
    return output.exitCode;
}
