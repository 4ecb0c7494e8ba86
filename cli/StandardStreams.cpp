#include "StandardStreams.h"

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace pelvarin::cli {

bool isTerminal(std::FILE* stream)
{
#ifdef _WIN32
    return _isatty(_fileno(stream)) != 0;
#else
    return isatty(fileno(stream)) != 0;
#endif
}

ClosedStreams guardClosedStandardStreams()
{
    ClosedStreams closed;
#ifndef _WIN32
    // Lowest free descriptor first: opening the null device fills exactly the closed ones, in order.
    const auto guard = [](int fd) {
        if (fcntl(fd, F_GETFD) != -1)
            return false;
        const int opened = open("/dev/null", O_RDWR | O_CLOEXEC);
        if (opened != -1 && opened != fd)
            close(opened);
        return true;
    };
    guard(STDIN_FILENO);
    closed.out = guard(STDOUT_FILENO);
    closed.err = guard(STDERR_FILENO);
#endif
    return closed;
}

} // namespace pelvarin::cli
