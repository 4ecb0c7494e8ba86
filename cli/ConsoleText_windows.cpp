/*
 * Writes text through the Win32 standard handles: UTF-16 to a console, UTF-8 bytes to anything
 * else.
 */
#include "cli/ConsoleText.h"

#include <QByteArray>

#include <windows.h>

#include <algorithm>

namespace pelvarin::cli {

namespace {

// Both calls may write less than asked, so each loops until everything is out.
bool writeWide(HANDLE handle, const QString& text)
{
    const auto* data = reinterpret_cast<const wchar_t*>(text.utf16());
    qsizetype left = text.size();
    while (left > 0) {
        DWORD written = 0;
        // With full writes, 20000 code units go out as 8192, 8192 and 3616.
        const DWORD chunk = DWORD(std::min<qsizetype>(left, 8192));
        // Success with nothing written counts as failure, or the loop might never end.
        if (!WriteConsoleW(handle, data, chunk, &written, nullptr) || written == 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

bool writeBytes(HANDLE handle, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        DWORD written = 0;
        // Capping before the cast keeps a size beyond 32 bits from being cut.
        const DWORD chunk = DWORD(std::min<qsizetype>(left, 1 << 20));
        if (!WriteFile(handle, data, chunk, &written, nullptr) || written == 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

} // namespace

bool writeConsoleText(StandardStream stream, const QString& text)
{
    const HANDLE handle = GetStdHandle(stream == StandardStream::Out ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    // A process may have no such stream; then only empty text counts as written.
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr)
        return text.isEmpty();
    DWORD mode = 0;
    // GetConsoleMode fails for a file or pipe, which makes it the console test; the mode is not
    // used.
    if (GetConsoleMode(handle, &mode))
        return writeWide(handle, text);
    return writeBytes(handle, text.toUtf8());
}

} // namespace pelvarin::cli
