/*
 * Writes the text's UTF-8 bytes to stdout or stderr, then flushes, because a failure may only
 * surface when buffered bytes leave the program.
 */
#include "cli/ConsoleText.h"

#include <QByteArray>

#include <cstdio>

namespace pelvarin::cli {

bool writeConsoleText(StandardStream stream, const QString& text)
{
    std::FILE* file = stream == StandardStream::Out ? stdout : stderr;
    const QByteArray bytes = text.toUtf8();
    const std::size_t written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file);
    return std::fflush(file) == 0 && written == std::size_t(bytes.size());
}

} // namespace pelvarin::cli
