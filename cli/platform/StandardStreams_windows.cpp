#include "cli/StandardStreams.h"

#include <io.h>

namespace pelvarin::cli {

bool isTerminal(std::FILE* stream)
{
    return _isatty(_fileno(stream)) != 0;
}

ClosedStreams guardClosedStandardStreams()
{
    // Windows hands out no lowest free number for a file opened later (Qt opens files with CreateFileW), so
    // no file can take a standard handle's place and nothing needs guarding. Output for a handle the program
    // was started without fails where it is written, and is reported there (writeConsoleText).
    return {};
}

} // namespace pelvarin::cli
