/*
 * Opens a path for reading and hands it over in a QFile only if it is a regular file. Kind and
 * modification time come from fstat on the open descriptor, so they describe the very file that
 * will be read.
 */
#include "core/files/RegularFile.h"

#include "core/Texts.h"
#include "core/files/SystemReason.h"

#include <QDateTime>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelvarin {

RegularFileOpen openFoundRegularFile(QFile& file, const QString& path)
{
    // Non-blocking, so that a FIFO that took the file's place after the check cannot hold the open; the
    // opened file's own kind decides.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            return {RegularFileOpen::Missing, {}, {}};
        return {RegularFileOpen::Failed, systemReason(error), {}};
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        // Saved first, since close may overwrite errno.
        const int error = errno;
        ::close(fd);
        return {RegularFileOpen::Failed, systemReason(error), {}};
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return {RegularFileOpen::NotRegular, texts::reasonNotRegularFile(), {}};
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // On success file owns fd and closes it; until then every return must close it here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {RegularFileOpen::Failed, systemReasonOfQt(file.errorString()), {}};
    }
    // Nanoseconds are cut to whole milliseconds: 5 s and 1,999,999 ns give 5001.
    const QDateTime modified =
        QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1'000'000);
    return {RegularFileOpen::Opened, {}, modified};
}

} // namespace pelvarin
