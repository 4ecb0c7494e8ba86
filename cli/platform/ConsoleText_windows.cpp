#include "cli/ConsoleText.h"

#include <QByteArray>

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <optional>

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

// Redirected output is read by Windows programs in the code page of the console the writer runs in (cmd's
// `type`, PowerShell capturing a command's output), so it is written in that code page: the console's output
// code page when the program has a console (65001 after `chcp 65001` is UTF-8), otherwise the ANSI code page.
// A character the code page lacks becomes '?', never a look-alike: a best fit would turn one unit's name
// into another's. Empty on failure, with the system's reason left for lastErrorAsErrno.
std::optional<QByteArray> redirectedBytes(const QString& text)
{
    UINT codePage = GetConsoleOutputCP(); // 0 without a console
    if (codePage == 0)
        codePage = GetACP();
    if (codePage == CP_UTF8)
        return text.toUtf8();
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    const int length = int(text.size());
    const auto convert = [&](DWORD flags, const char* replacement, char* out, int size) {
        return WideCharToMultiByte(codePage, flags, wide, length, out, size, replacement, nullptr);
    };
    DWORD flags = WC_NO_BEST_FIT_CHARS;
    const char* replacement = "?";
    int size = convert(flags, replacement, nullptr, 0);
    if (size == 0 && (GetLastError() == ERROR_INVALID_FLAGS || GetLastError() == ERROR_INVALID_PARAMETER)) {
        // The few code pages that take neither flags nor a replacement (ISO-2022 and GB 18030, for
        // example) convert with their own rules.
        flags = 0;
        replacement = nullptr;
        size = convert(flags, replacement, nullptr, 0);
    }
    if (size == 0)
        return std::nullopt;
    QByteArray bytes(size, Qt::Uninitialized);
    if (convert(flags, replacement, bytes.data(), size) != size)
        return std::nullopt;
    return bytes;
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

// Lines end in CR LF in a file or pipe, as Windows programs and the data file end them; the text ends them in
// LF alone, and a line end already CR LF stays one.
QString withCrLf(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.count(u'\n'));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r'))
            out += u'\r';
        out += text[i];
    }
    return out;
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
    if (GetConsoleMode(handle, &mode))
        return writeWide(handle, text) ? 0 : lastErrorAsErrno();
    const std::optional<QByteArray> bytes = redirectedBytes(withCrLf(text));
    return bytes && writeBytes(handle, *bytes) ? 0 : lastErrorAsErrno();
}

} // namespace pelvarin::cli
