#include "cli/ConsoleText.h"

#include <QByteArray>

#include <windows.h>

#include <algorithm>
#include <cerrno>

namespace pelvarin::cli {

namespace {

// Both calls may write less than asked, so each loops until everything is out.
bool writeWide(HANDLE handle, const QString& text)
{
    const auto* data = reinterpret_cast<const wchar_t*>(text.utf16());
    qsizetype left = text.size();
    while (left > 0) {
        DWORD written = 0;
        const DWORD chunk = DWORD(std::min<qsizetype>(left, 8192));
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
        const DWORD chunk = DWORD(std::min<qsizetype>(left, 1 << 20));
        if (!WriteFile(handle, data, chunk, &written, nullptr) || written == 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

// The system's reason as the errno value the caller reports with strerror.
int lastErrorAsErrno()
{
    switch (GetLastError()) {
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
        return EPIPE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_INVALID_HANDLE:
        return EBADF;
    default:
        return EIO;
    }
}

} // namespace

int writeConsoleText(StandardStream stream, const QString& text)
{
    if (text.isEmpty())
        return 0;
    const HANDLE handle = GetStdHandle(stream == StandardStream::Out ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr)
        return EBADF;
    DWORD mode = 0;
    const bool written = GetConsoleMode(handle, &mode) ? writeWide(handle, text) : writeBytes(handle, text.toUtf8());
    return written ? 0 : lastErrorAsErrno();
}

} // namespace pelvarin::cli
