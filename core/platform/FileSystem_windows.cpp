/*
 * Looks up files, rewrites an existing file through an open handle and holds a lock file, using
 * Win32 calls. A caller first takes a FileStatus by path with statusOf, then passes it to
 * RawFile::open, which compares it with the file it really opened; both go through fill, so the
 * identities are comparable. The other RawFile operations work on that handle and need a
 * successful open first. RawFile and SystemLock each keep their handle as an integer, with -1 for
 * none, and give it up in their destructors.
 */
#include "core/files/FileSystem.h"

#include <windows.h>

#include <algorithm>
#include <string>

namespace pelvarin::fs {

namespace {

// Must run straight after the call that failed, since another Win32 call, even CloseHandle, may
// replace the thread's error code.
std::error_code lastError()
{
    return {int(GetLastError()), std::system_category()};
}

// FILETIME counts 100 ns steps.
std::int64_t nanoseconds(const FILETIME& t)
{
    return ((std::int64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime) * 100;
}

HANDLE handleOf(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

void fill(HANDLE file, const BY_HANDLE_FILE_INFORMATION& info, FileStatus& status)
{
    status.exists = true;
    status.regular = GetFileType(file) == FILE_TYPE_DISK && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    // Only the read-only attribute is looked at, not access rights, so opening a file marked
    // writable can still be refused.
    status.writable = status.regular && (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) == 0;
    if (status.regular && !status.writable)
        status.writeRefusal = {int(ERROR_ACCESS_DENIED), std::system_category()};
    // The size comes in two halves: high 1 and low 5 give 4294967301.
    status.size = (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    status.modifiedNs = nanoseconds(info.ftLastWriteTime);
    // The write time stands in for the change time when the query below fails.
    status.changedNs = status.modifiedNs;
    FILE_BASIC_INFO basic{};
    if (GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic))
        status.changedNs = basic.ChangeTime.QuadPart * 100;
    status.device = info.dwVolumeSerialNumber;
    // The file index is unique only within a volume, so it identifies a file only together with
    // the device.
    status.inode = (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    status.links = info.nNumberOfLinks;
}

} // namespace

std::error_code statusOf(const Path& path, FileStatus& status)
{
    status = {};
    // No access asked for: attributes only, which opens no device for reading or writing. Backup semantics
    // let a directory be looked at too.
    const HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // A missing file is an answer, not an error: the caller gets success and the freshly reset
        // status.
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return {};
        return {int(error), std::system_category()};
    }
    BY_HANDLE_FILE_INFORMATION info{};
    std::error_code error;
    if (GetFileInformationByHandle(file, &info))
        fill(file, info, status);
    else if (GetFileType(file) != FILE_TYPE_DISK)
        status.exists = true; // a device such as NUL or a console: there, but not a file
    else
        error = lastError();
    CloseHandle(file);
    return error;
}

std::error_code keepOwnerAndMode(int, const FileStatus&)
{
    return {};
}

std::error_code syncDirectoryOf(const Path&)
{
    return {};
}

// Finds out whether the folder takes new files by creating one; closing the handle deletes it
// again.
std::error_code creationRefusalIn(const Path& folder)
{
    const Path probe = folder / (L".pelvarin-probe-" + std::to_wstring(GetCurrentProcessId()));
    // CREATE_NEW never opens or empties a file that already has the probe's name; finding one
    // there counts as no refusal.
    const HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_EXISTS ? std::error_code() : lastError();
    CloseHandle(file);
    return {};
}

std::chrono::milliseconds replaceRetryTime()
{
    return std::chrono::milliseconds(2000);
}

bool writeInPlaceWhenReplaceRefused()
{
    return false;
}

RawFile::~RawFile()
{
    close();
}

std::error_code RawFile::open(const Path& path, const FileStatus& expected)
{
    close();
    // Shared for reading only: no other program writes the file while it is rewritten.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return lastError();
    m_handle = reinterpret_cast<std::intptr_t>(file);
    // The check is made on the open handle, so a file swapped in under the same path since the
    // caller's look is turned away. Size and times are not compared.
    FileStatus now;
    const std::error_code error = status(now);
    if (error || !now.regular || now.device != expected.device || now.inode != expected.inode) {
        close();
        return error ? error : std::make_error_code(std::errc::invalid_argument);
    }
    return {};
}

// Reads until size bytes are in or the file ends. Success with got below size therefore means the
// end was reached; after an error, got still counts the bytes read before it.
std::error_code RawFile::readAt(std::uint64_t offset, char* data, std::size_t size, std::size_t& got)
{
    got = 0;
    while (got < size) {
        OVERLAPPED at{};
        const std::uint64_t position = offset + got;
        // The handle is synchronous, so the structure only carries the position: 4294967301 splits
        // into Offset 5 and OffsetHigh 1.
        at.Offset = DWORD(position);
        at.OffsetHigh = DWORD(position >> 32);
        // The call takes a 32-bit count, so a large request goes in steps of at most 1 GiB: 2.5
        // GiB takes 1, 1 and 0.5.
        const DWORD chunk = DWORD(std::min<std::size_t>(size - got, 1u << 30));
        DWORD n = 0;
        if (!ReadFile(handleOf(m_handle), data + got, chunk, &n, &at)) {
            // A read that starts at or past the end with an explicit position fails with this code
            // instead of returning zero bytes.
            if (GetLastError() == ERROR_HANDLE_EOF)
                break;
            return lastError();
        }
        if (n == 0)
            break;
        got += n;
    }
    return {};
}

std::error_code RawFile::writeAt(std::uint64_t offset, const char* data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        OVERLAPPED at{};
        const std::uint64_t position = offset + done;
        at.Offset = DWORD(position);
        at.OffsetHigh = DWORD(position >> 32);
        const DWORD chunk = DWORD(std::min<std::size_t>(size - done, 1u << 30));
        DWORD n = 0;
        if (!WriteFile(handleOf(m_handle), data + done, chunk, &n, &at))
            return lastError();
        // Without this, a call that succeeds but writes nothing would repeat forever.
        if (n == 0)
            return std::make_error_code(std::errc::io_error);
        done += n;
    }
    return {};
}

std::error_code RawFile::reserve(std::uint64_t size)
{
    FILE_ALLOCATION_INFO info{};
    // This sets disk space and leaves the end of file alone when growing, but a size below the
    // current length cuts the file.
    info.AllocationSize.QuadPart = LONGLONG(size);
    if (!SetFileInformationByHandle(handleOf(m_handle), FileAllocationInfo, &info, sizeof info)) {
        const DWORD error = GetLastError();
        // Where room cannot be reserved (a file system without it; Wine, which answers "call not implemented"
        // when the file is to grow), the file is written without it: the read-back and the restore still
        // guard the write.
        if (error == ERROR_INVALID_PARAMETER || error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION ||
            error == ERROR_CALL_NOT_IMPLEMENTED)
            return {};
        return {int(error), std::system_category()};
    }
    return {};
}

std::error_code RawFile::truncate(std::uint64_t size)
{
    FILE_END_OF_FILE_INFO info{};
    // The end is set directly, whatever the file pointer; a size above the current length extends
    // the file.
    info.EndOfFile.QuadPart = LONGLONG(size);
    if (!SetFileInformationByHandle(handleOf(m_handle), FileEndOfFileInfo, &info, sizeof info))
        return lastError();
    return {};
}

std::error_code RawFile::sync()
{
    if (!FlushFileBuffers(handleOf(m_handle)))
        return lastError();
    return {};
}

std::error_code RawFile::status(FileStatus& status)
{
    status = {};
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handleOf(m_handle), &info))
        return lastError();
    fill(handleOf(m_handle), info, status);
    return {};
}

void RawFile::close()
{
    if (m_handle != -1)
        CloseHandle(handleOf(m_handle));
    m_handle = -1;
}

SystemLock::~SystemLock()
{
    release();
}

SystemLock::Result SystemLock::lockFile(const Path& path)
{
    // Gives up an earlier lock first, which also tries to delete its file.
    release();
    // The lock file is shared for reading and writing, never for deleting: while any copy has it open it
    // cannot be removed, so the copy that goes and removes it never takes it from under another.
    constexpr DWORD ShareMode = FILE_SHARE_READ | FILE_SHARE_WRITE;
    // A link is opened itself rather than followed, so the attribute check below can refuse it.
    constexpr DWORD Flags = FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT;
    HANDLE file =
        CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, ShareMode, nullptr, OPEN_ALWAYS, Flags, nullptr);
    // A file that may not be written can still be locked through a read-only handle, but only if
    // it exists already.
    if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED)
        file = CreateFileW(path.c_str(), GENERIC_READ, ShareMode, nullptr, OPEN_EXISTING, Flags, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION ? Result::Busy : Result::Unavailable;
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
        CloseHandle(file);
        return Result::Unavailable;
    }
    OVERLAPPED at = {};
    // Locks the first byte, which works on an empty file too, and returns at once instead of
    // waiting for another holder.
    if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        const DWORD error = GetLastError();
        CloseHandle(file);
        return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? Result::Busy : Result::Unavailable;
    }
    m_handle = reinterpret_cast<std::intptr_t>(file);
    // Recorded only once the lock is held, so a failed attempt never leads release to delete the
    // file.
    m_file = path;
    return Result::Held;
}

SystemLock::Result SystemLock::lockFolder(const Path&, Share)
{
    return Result::Unavailable;
}

SystemLock::Result SystemLock::lockExistingFile(const Path&)
{
    return Result::Unavailable;
}

void SystemLock::release()
{
    if (m_handle == -1)
        return;
    // Closing must come before deleting: this handle does not share deletion, so the file could
    // not be removed while it is open.
    CloseHandle(handleOf(m_handle)); // the lock goes with the handle
    m_handle = -1;
    // Fails, and leaves the file to it, when another copy has opened it meanwhile.
    if (!m_file.empty())
        DeleteFileW(m_file.c_str());
    m_file.clear();
}

} // namespace pelvarin::fs
