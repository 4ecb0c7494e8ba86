#pragma once

#include <QString>

namespace pelvarin::cli {

enum class StandardStream { Out, Err };

// Writes all of text to the program's stdout or stderr and flushes it: 0, or on failure the reason as an
// errno value. Redirected to a file or a pipe, the stream gets the text's UTF-8 bytes, unchanged, on every
// platform. A Windows console gets wide text instead, which it shows whatever its code page, so Japanese
// names stay readable there. One implementation per platform (platform/ConsoleText_posix.cpp,
// platform/ConsoleText_windows.cpp).
int writeConsoleText(StandardStream stream, const QString& text);

} // namespace pelvarin::cli
