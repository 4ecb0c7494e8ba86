#pragma once

#include <QString>

namespace pelvarin::cli {

enum class StandardStream { Out, Err };

// Writes all of text to the program's stdout or stderr and flushes it: 0, or on failure the reason as an
// errno value. On POSIX the stream gets the text's UTF-8 bytes, terminal or not. A Windows console gets
// wide text, which it shows whatever its code page; redirected to a file or a pipe on Windows, the text is
// written in the code page a Windows program reads it in: the console's output code page when the program
// has a console, otherwise the ANSI code page, with '?' for a character the code page lacks, and with its
// lines ending in CR LF (the text ends them in LF alone; a console shows either alike). One
// implementation per platform (platform/ConsoleText_posix.cpp, platform/ConsoleText_windows.cpp).
int writeConsoleText(StandardStream stream, const QString& text);

} // namespace pelvarin::cli
