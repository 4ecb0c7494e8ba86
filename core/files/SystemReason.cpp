#include "core/files/SystemReason.h"

#include "core/Texts.h"

#include <cerrno>
#include <cstring>

namespace pelvarin {

namespace reasons {

QString causeOfErrno(int code)
{
    switch (code) {
    case ENOENT:
    case ENOTDIR: // a folder on the way is a file: nothing by that name
        return texts::reasonNoSuchFile();
    case EACCES:
    case EPERM:
        return texts::reasonPermissionDenied();
    case EISDIR:
        return texts::reasonIsADirectory();
    case EROFS:
        return texts::reasonReadOnlyFileSystem();
    case ENOSPC:
        return texts::reasonNoSpace();
    case ENAMETOOLONG:
        return texts::reasonNameTooLong();
    case EMLINK:
        return texts::reasonTooManyLinks();
#ifdef ELOOP
    case ELOOP:
        return texts::reasonLinkLoop();
#endif
    default:
        return {};
    }
}

std::span<const int> errnoCodesWithCause()
{
    static constexpr int Codes[] = {ENOENT, ENOTDIR, EACCES, EPERM, EISDIR, EROFS, ENOSPC, ENAMETOOLONG, EMLINK,
#ifdef ELOOP
                                    ELOOP
#endif
    };
    return Codes;
}

} // namespace reasons

using namespace reasons;

QString errnoReason(int code)
{
    const QString cause = causeOfErrno(code);
    return cause.isEmpty() ? QString::fromLocal8Bit(std::generic_category().message(code)) : cause;
}

QString systemReason(int code)
{
    const QString cause = causeOfSystemCode(code);
    return cause.isEmpty() ? QString::fromLocal8Bit(std::system_category().message(code)).trimmed() : cause;
}

QString systemReason(const std::error_code& error)
{
    if (error.category() == std::generic_category())
        return errnoReason(error.value());
    if (error.category() == std::system_category())
        return systemReason(error.value());
    return QString::fromLocal8Bit(error.message());
}

QString systemReasonOfQt(const QString& qtReason)
{
    // A code the system has no text for gets a text that says so ("Unknown error", as Wine words several
    // codes), which would match any other such code: only a text of the code's own is matched.
    constexpr int Unassigned = 0x3FFFFFFF;
    const QString unknownSystemCode = qt_error_string(Unassigned);
    for (const int code : systemCodesWithCause())
        if (const QString text = qt_error_string(code); text != unknownSystemCode && qtReason == text)
            return causeOfSystemCode(code);
    // Qt words the C library's errno values (a QFile's read and write, on every platform) as strerror does.
    const QString unknownErrno = QString::fromLocal8Bit(std::strerror(Unassigned));
    for (const int code : errnoCodesWithCause())
        if (const QString text = QString::fromLocal8Bit(std::strerror(code)); text != unknownErrno && qtReason == text)
            return causeOfErrno(code);
    return qtReason;
}

} // namespace pelvarin
