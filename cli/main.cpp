#include "cli/ConvertCommand.h"
#include "core/DataFileLocation.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

void writeUtf8(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

int main(int argc, char** argv)
{
    // Needed for the program's folder, from which the data-file rule starts.
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    const pelvarin::cli::CommandOutput output =
        pelvarin::cli::runConvertCommand(args, pelvarin::locateDataFile(pelvarin::DataFileUser::Converter));
    writeUtf8(stdout, output.out);
    writeUtf8(stderr, output.err);
    return output.exitCode;
}
