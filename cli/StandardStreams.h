#pragma once

#include <cstdio>

// The platform seam for the standard streams themselves; one implementation per system
// (platform/StandardStreams_posix.cpp, platform/StandardStreams_windows.cpp).
namespace pelvarin::cli {

// True when stream is a terminal (a console on Windows), not a file or a pipe.
bool isTerminal(std::FILE* stream);

// Which of stdout and stderr the program was started without (closed descriptors).
struct ClosedStreams
{
    bool out = false;
    bool err = false;
};

// Call first, before anything opens a file: a closed stdout or stderr gets a placeholder (the null
// device), so that no descriptor the program opens later takes its number and receives the output
// meant for it. Says which were closed, so that output for them can be reported as not written.
ClosedStreams guardClosedStandardStreams();

} // namespace pelvarin::cli
