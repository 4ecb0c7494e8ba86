#include "core/files/SystemReason.h"

#include "core/Texts.h"

#include <windows.h>

// The code for a directory where a file is meant; older mingw-w64 headers lack its name.
#ifndef ERROR_DIRECTORY_NOT_SUPPORTED
#define ERROR_DIRECTORY_NOT_SUPPORTED 336L
#endif

namespace pelvarin::reasons {

// Win32 calls report their own codes; a file that another program holds open (an editor, a virus scanner,
// a backup) is a cause of its own here.
QString causeOfSystemCode(int code)
{
    switch (DWORD(code)) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return texts::reasonNoSuchFile();
    case ERROR_ACCESS_DENIED:
        return texts::reasonPermissionDenied();
    case ERROR_DIRECTORY_NOT_SUPPORTED:
        return texts::reasonIsADirectory();
    case ERROR_WRITE_PROTECT:
        return texts::reasonReadOnlyFileSystem();
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return texts::reasonNoSpace();
    case ERROR_FILENAME_EXCED_RANGE:
        return texts::reasonNameTooLong();
    case ERROR_TOO_MANY_LINKS:
        return texts::reasonTooManyLinks();
    case ERROR_CANT_RESOLVE_FILENAME: // a loop of symbolic links
        return texts::reasonLinkLoop();
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return texts::reasonFileInUse();
    default:
        return {};
    }
}

std::span<const int> systemCodesWithCause()
{
    static constexpr int Codes[] = {ERROR_FILE_NOT_FOUND,          ERROR_PATH_NOT_FOUND,       ERROR_ACCESS_DENIED,
                                    ERROR_DIRECTORY_NOT_SUPPORTED, ERROR_WRITE_PROTECT,        ERROR_DISK_FULL,
                                    ERROR_HANDLE_DISK_FULL,        ERROR_FILENAME_EXCED_RANGE, ERROR_TOO_MANY_LINKS,
                                    ERROR_CANT_RESOLVE_FILENAME,   ERROR_SHARING_VIOLATION,    ERROR_LOCK_VIOLATION};
    return Codes;
}

} // namespace pelvarin::reasons
