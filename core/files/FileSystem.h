#pragma once

// The few file operations whose form differs between POSIX and Windows, used by the writer of the
// data file and the export (FileWrite.h). One implementation per platform is built (platform/FileSystem_posix.cpp,
// platform/FileSystem_windows.cpp); this header needs nothing but the standard library, so either can be compiled
// on its own.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace pelvarin::fs {

using Path = std::filesystem::path;

// What the writer needs to know about a file before it touches it. Links are followed.
struct FileStatus
{
    bool exists = false;
    bool regular = false;         // a plain file: not a directory, device, FIFO, socket or console
    bool writable = false;        // this user may write it (see statusOf)
    std::error_code writeRefusal; // when a regular file is not writable: the system's reason
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0; // last change of the contents
    std::int64_t changedNs = 0;  // last change of the contents or of the file's attributes
    std::uint64_t device = 0;    // with inode: which file this is
    std::uint64_t inode = 0;
    std::uint64_t links = 1; // names the file has (hard links)
    std::uint32_t mode = 0;  // POSIX permission bits (07777); 0 on Windows
    std::uint32_t owner = 0;
    std::uint32_t group = 0;
};

// The status of the file at path, following links, without opening anything that is not a regular file.
// A path that does not exist gives exists = false and no error. writable: on POSIX this user could open
// the file for writing and, for root, the owner's write bit is set (a file its owner made read-only is not
// overwritten even by root); on Windows the read-only attribute is clear.
std::error_code statusOf(const Path& path, FileStatus& status);

// Gives a freshly written replacement (open as descriptor fd) the old file's permission bits, owner and
// group, before it is renamed over the old file. An error means the replacement would differ from the
// old file in one of them (a user may not give a file away); the caller then writes in place instead.
// Nothing to do on Windows, where the replacement inherits the folder's access rules.
std::error_code keepOwnerAndMode(int fd, const FileStatus& old);

// Makes a completed rename in the directory holding file durable (fsync of the directory). Nothing to do
// on Windows, whose file systems journal the rename.
std::error_code syncDirectoryOf(const Path& file);

// Why no new file can be made in folder: the system's own code from creating one there (and removing it
// again at once); nothing when one can. For a failed write whose own call gave no reason.
std::error_code creationRefusalIn(const Path& folder);

// How long a replace that the system refuses is tried again, and whether the file is then written in
// place. On Windows a program that holds the file open (a virus scanner, an editor, a backup) blocks the
// rename for a moment, and writing into a file another program has open is not safe; on POSIX a refused
// rename is for good (a read-only folder, a bind mount, a sticky folder, a name too long) and the file
// itself is written in place.
std::chrono::milliseconds replaceRetryTime();
bool writeInPlaceWhenReplaceRefused();

// An existing regular file, open for reading and writing in place. open() refuses anything else: a path
// that is or has become a device, FIFO or directory, or a different file than expected.
class RawFile
{
public:
    RawFile() = default;
    ~RawFile();
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;

    // Opens path, which must still be the file that expected describes (same device and inode).
    std::error_code open(const Path& path, const FileStatus& expected);
    std::error_code readAt(std::uint64_t offset, char* data, std::size_t size, std::size_t& got);
    std::error_code writeAt(std::uint64_t offset, const char* data, std::size_t size);
    // Makes room for size bytes without changing the file's length, so that a full disk is found before
    // the first old byte is overwritten. Where the file system cannot reserve, nothing is done.
    std::error_code reserve(std::uint64_t size);
    std::error_code truncate(std::uint64_t size);
    // Writes everything to the disk; afterwards asks the system to forget its cached copy, so a read that
    // follows comes from the disk.
    std::error_code sync();
    std::error_code status(FileStatus& status);
    void close();

private:
    std::intptr_t m_handle = -1; // the descriptor on POSIX, the HANDLE on Windows; -1 when closed
};

// A lock that the system releases when the process ends, however it ends, so that a copy that was killed
// never keeps the next one out (a process number written into a file cannot tell: the next copy may get the
// dead one's number). An advisory flock() on POSIX, LockFileEx on Windows; either is held per open file, so
// two locks in one process exclude each other as two processes do. Nothing is waited for.
class SystemLock
{
public:
    enum class Result {
        Held,       // this object holds the lock
        Busy,       // another holds it
        Unavailable // no such lock can be had here
    };

    SystemLock() = default;
    ~SystemLock();
    SystemLock(const SystemLock&) = delete;
    SystemLock& operator=(const SystemLock&) = delete;

    // Locks the lock file at path: created (empty) where this user may create it, else opened to read as it
    // stands, which a lock needs no more than. A path that is not a regular file (a directory, a FIFO, a device,
    // a symbolic link) is never opened: Unavailable.
    Result lockFile(const Path& path);
    // Shared locks on one thing go together; an exclusive one goes with no other.
    enum class Share { Exclusive, Shared };
    // Locks the folder itself, opened to read, which no write permission is needed for: a folder this user may
    // not write cannot refuse it. POSIX; on Windows a folder takes no such lock, and this is Unavailable.
    Result lockFolder(const Path& folder, Share share);
    // Locks an existing regular file itself (links followed), opened to read, exclusively; it is neither
    // created nor removed. POSIX; on Windows a lock on a file's bytes would stop its own writes, and this is
    // Unavailable.
    Result lockExistingFile(const Path& path);
    // Gives the lock back. The lock file (lockFile) is removed unless another copy has it open by then.
    void release();
    bool held() const { return m_handle != -1; }

private:
    std::intptr_t m_handle = -1; // the descriptor on POSIX, the HANDLE on Windows
    Path m_file;                 // the lock file to remove at release; empty for a folder
};

} // namespace pelvarin::fs
