#include "cli/StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

namespace pelvarin::cli {

bool isTerminal(std::FILE* stream)
{
    return isatty(fileno(stream)) != 0;
}

ClosedStreams guardClosedStandardStreams()
{
    ClosedStreams closed;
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
    return closed;
}

} // namespace pelvarin::cli
