#include "core/files/SystemReason.h"

namespace pelvarin::reasons {

// POSIX calls report errno values.
QString causeOfSystemCode(int code)
{
    return causeOfErrno(code);
}

std::span<const int> systemCodesWithCause()
{
    return errnoCodesWithCause();
}

} // namespace pelvarin::reasons
