#pragma once

#include <QString>

#include <span>
#include <system_error>

// The reason the system gives for a failed file operation, as the user reads it: the catalogue's Japanese
// (core/Texts.h) for the common causes (no such file, permission denied, is a directory, read-only file
// system, no space left, name too long, too many links, a loop of symbolic links, and on Windows a file in use by
// another program), and the system's own text for any other. The codes differ between systems (errno values on POSIX,
// Win32 error codes on Windows), so the platform's half is in platform/SystemReason_*.cpp.
namespace pelvarin {

// A code of this platform's own calls: errno on POSIX, GetLastError() on Windows.
QString systemReason(int code);
// An errno value, as the C library and std::errc give it on every platform.
QString errnoReason(int code);
// A std::error_code of either kind: its category says which.
QString systemReason(const std::error_code& error);
// A reason Qt worded (QFileDevice::errorString()). Qt words the code of a failed call as qt_error_string()
// does, and the code is gone by the time the text comes back, so the text is matched against the texts of
// the common causes' codes; any other text is the system's own and stays.
QString systemReasonOfQt(const QString& qtReason);

namespace reasons {
// The catalogue's text for an errno value, or empty; and every errno value that has one.
QString causeOfErrno(int code);
std::span<const int> errnoCodesWithCause();
// The same for a code of this platform's own calls: the platform's half.
QString causeOfSystemCode(int code);
std::span<const int> systemCodesWithCause();
} // namespace reasons

} // namespace pelvarin
