/*
 * Writes the text as UTF-8 and flushes it at once, so a full disk shows in the returned errno
 * value.
 */
#include "cli/ConsoleText.h"

#include <QByteArray>

#include <cerrno>
#include <cstdio>

namespace pelvarin::cli {

int writeConsoleText(StandardStream stream, const QString& text)
{
    std::FILE* file = stream == StandardStream::Out ? stdout : stderr;
    const QByteArray bytes = text.toUtf8();
    // Cleared so no stale value is reported; EIO stands in if it stays 0.
    errno = 0;
    const std::size_t written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file);
    if (written != std::size_t(bytes.size()) || std::fflush(file) != 0 || std::ferror(file))
        return errno != 0 ? errno : EIO;
    return 0;
}

} // namespace pelvarin::cli
