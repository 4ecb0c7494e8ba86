// The floor for a run of the command-line converter: a bare Qt Core program that reads the data file beside
// itself whole, decodes it through ICU's code page 932 converter and prints one line. Every run of
// pelvarin-convert must do at least this much: start Qt Core, find and read the file, decode it.

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/Pelvarin.dat"));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    QStringDecoder decoder("windows-31j");
    const QString text = decoder.decode(file.readAll());
    if (decoder.hasError())
        return 1;
    std::printf("%lld characters\n", static_cast<long long>(text.size()));
    return 0;
}
