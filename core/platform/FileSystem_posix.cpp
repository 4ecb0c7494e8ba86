#include "core/files/FileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace pelvarin::fs {

namespace {

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

std::int64_t nanoseconds(const timespec& t)
{
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

void fill(const struct stat& st, FileStatus& status)
{
    status.exists = true;
    status.regular = S_ISREG(st.st_mode);
    status.size = std::uint64_t(st.st_size);
    status.modifiedNs = nanoseconds(st.st_mtim);
    status.changedNs = nanoseconds(st.st_ctim);
    status.device = std::uint64_t(st.st_dev);
    status.inode = std::uint64_t(st.st_ino);
    status.links = std::uint64_t(st.st_nlink);
    status.mode = std::uint32_t(st.st_mode & 07777);
    status.owner = std::uint32_t(st.st_uid);
    status.group = std::uint32_t(st.st_gid);
}

// Why this user may not write the file (EACCES, EROFS, ...), or nothing when it may.
std::error_code writeRefusalOf(const Path& path, const struct stat& st)
{
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return lastError();
    // Root passes every access test; a file whose owner took away the write bit is still left alone.
    if (::geteuid() == 0 && (st.st_mode & S_IWUSR) == 0)
        return std::make_error_code(std::errc::permission_denied);
    return {};
}

} // namespace

std::error_code statusOf(const Path& path, FileStatus& status)
{
    status = {};
    struct stat st
    {
    };
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return {};
        return lastError();
    }
    fill(st, status);
    if (status.regular) {
        status.writeRefusal = writeRefusalOf(path, st);
        status.writable = !status.writeRefusal;
    }
    return {};
}

std::error_code keepOwnerAndMode(int fd, const FileStatus& old)
{
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0)
        return lastError();
    if ((st.st_uid != old.owner || st.st_gid != old.group) && ::fchown(fd, old.owner, old.group) != 0)
        return lastError();
    // After the owner, since changing the owner clears the set-user and set-group bits.
    if (::fchmod(fd, mode_t(old.mode)) != 0)
        return lastError();
    return {};
}

std::error_code syncDirectoryOf(const Path& file)
{
    Path directory = file.parent_path();
    if (directory.empty())
        directory = ".";
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return lastError();
    std::error_code error;
    // Some file systems cannot sync a directory (EINVAL); their renames are then as durable as they get.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        error = lastError();
    ::close(fd);
    return error;
}

std::error_code creationRefusalIn(const Path& folder)
{
    const Path probe = folder / (".pelvarin-probe-" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EEXIST ? std::error_code() : lastError();
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

std::chrono::milliseconds replaceRetryTime()
{
    return std::chrono::milliseconds(0);
}

bool writeInPlaceWhenReplaceRefused()
{
    return true;
}

RawFile::~RawFile()
{
    close();
}

std::error_code RawFile::open(const Path& path, const FileStatus& expected)
{
    close();
    // O_NONBLOCK: should the path have become a FIFO since it was looked at, opening it does not wait for
    // a writer; it is then refused below without a byte read.
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return lastError();
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0) {
        const std::error_code error = lastError();
        ::close(fd);
        return error;
    }
    if (!S_ISREG(st.st_mode) || std::uint64_t(st.st_dev) != expected.device ||
        std::uint64_t(st.st_ino) != expected.inode) {
        ::close(fd);
        return std::make_error_code(std::errc::invalid_argument);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_handle = fd;
    return {};
}

std::error_code RawFile::readAt(std::uint64_t offset, char* data, std::size_t size, std::size_t& got)
{
    got = 0;
    while (got < size) {
        const ssize_t n = ::pread(int(m_handle), data + got, size - got, off_t(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return lastError();
        if (n == 0)
            break;
        got += std::size_t(n);
    }
    return {};
}

std::error_code RawFile::writeAt(std::uint64_t offset, const char* data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(int(m_handle), data + done, size - done, off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return lastError();
        if (n == 0)
            return std::make_error_code(std::errc::io_error);
        done += std::size_t(n);
    }
    return {};
}

std::error_code RawFile::reserve(std::uint64_t size)
{
    const int error = ::posix_fallocate(int(m_handle), 0, off_t(size));
    if (error == 0 || error == EOPNOTSUPP || error == EINVAL)
        return {};
    return {error, std::generic_category()};
}

std::error_code RawFile::truncate(std::uint64_t size)
{
    while (::ftruncate(int(m_handle), off_t(size)) != 0) {
        if (errno != EINTR)
            return lastError();
    }
    return {};
}

std::error_code RawFile::sync()
{
    if (::fsync(int(m_handle)) != 0)
        return lastError();
    ::posix_fadvise(int(m_handle), 0, 0, POSIX_FADV_DONTNEED);
    return {};
}

std::error_code RawFile::status(FileStatus& status)
{
    struct stat st
    {
    };
    if (::fstat(int(m_handle), &st) != 0)
        return lastError();
    fill(st, status);
    return {};
}

void RawFile::close()
{
    if (m_handle >= 0)
        ::close(int(m_handle));
    m_handle = -1;
}

namespace {

// flock() itself: Held, or Busy when another open file holds it; the descriptor is closed unless Held.
SystemLock::Result flockOrClose(int fd, SystemLock::Share share = SystemLock::Share::Exclusive)
{
    if (::flock(fd, (share == SystemLock::Share::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0)
        return SystemLock::Result::Held;
    const int error = errno;
    ::close(fd);
    return error == EWOULDBLOCK ? SystemLock::Result::Busy : SystemLock::Result::Unavailable;
}

// fd when it is open on a regular file; otherwise closes it and gives -1 (a FIFO, a device, a directory).
int regularOrClosed(int fd)
{
    struct stat opened;
    if (fd >= 0 && (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

SystemLock::~SystemLock()
{
    release();
}

SystemLock::Result SystemLock::lockFile(const Path& path)
{
    release();
    // A holder that goes removes its lock file, and one that was opened just before may then be locked but
    // no longer be the file at the path: it is let go and the path tried again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        struct stat st;
        if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            return Result::Unavailable;
        constexpr int Flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | Flags, 0644);
        if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
            fd = ::open(path.c_str(), O_RDONLY | Flags);
        fd = regularOrClosed(fd);
        if (fd < 0)
            return Result::Unavailable;
        struct stat opened;
        if (::fstat(fd, &opened) != 0) {
            ::close(fd);
            return Result::Unavailable;
        }
        const Result result = flockOrClose(fd);
        if (result != Result::Held)
            return result;
        if (::lstat(path.c_str(), &st) == 0 && sameFile(st, opened)) {
            m_handle = fd;
            m_file = path;
            return Result::Held;
        }
        ::close(fd);
    }
    return Result::Unavailable;
}

SystemLock::Result SystemLock::lockFolder(const Path& folder, Share share)
{
    release();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Result::Unavailable;
    const Result result = flockOrClose(fd, share);
    if (result == Result::Held)
        m_handle = fd;
    return result;
}

SystemLock::Result SystemLock::lockExistingFile(const Path& path)
{
    release();
    // Non-blocking, so that a FIFO in the file's place cannot hold the open; only a regular file is locked.
    const int fd = regularOrClosed(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd < 0)
        return Result::Unavailable;
    const Result result = flockOrClose(fd);
    if (result == Result::Held)
        m_handle = fd;
    return result;
}

void SystemLock::release()
{
    if (m_handle == -1)
        return;
    const int fd = int(m_handle);
    // Removed while still locked, and only while the path is still this file: a copy that opened it
    // meanwhile finds, once it has the lock, that the path no longer leads to it.
    struct stat st;
    struct stat own;
    if (!m_file.empty() && ::lstat(m_file.c_str(), &st) == 0 && ::fstat(fd, &own) == 0 && sameFile(st, own))
        ::unlink(m_file.c_str());
    ::close(fd);
    m_handle = -1;
    m_file.clear();
}

} // namespace pelvarin::fs
