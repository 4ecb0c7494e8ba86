#include "core/files/SystemReason.h"

#include <QString>

#include <cerrno>

#ifdef _WIN32
#include <windows.h>

// The code for a directory where a file is meant; older mingw-w64 headers lack its name.
#ifndef ERROR_DIRECTORY_NOT_SUPPORTED
#define ERROR_DIRECTORY_NOT_SUPPORTED 336L
#endif
#endif

#include <gtest/gtest.h>

namespace pelvarin {
namespace {

// The common causes of a failed file operation in the catalogue's words, whichever way the code reaches the
// message: as a code of the platform's own calls, as a std::error_code, or worded by Qt. Each platform runs
// the same rows with its own codes.
struct CauseCase
{
    const char* cause;
    int code; // errno on POSIX, the Win32 code on Windows
    const char* text;
};

const CauseCase CauseCases[] = {
#ifdef _WIN32
    {"no such file", ERROR_FILE_NOT_FOUND, "そのようなファイルやディレクトリはありません"},
    {"no such folder on the way", ERROR_PATH_NOT_FOUND, "そのようなファイルやディレクトリはありません"},
    {"permission denied", ERROR_ACCESS_DENIED, "アクセスが拒否されました"},
    {"is a directory", ERROR_DIRECTORY_NOT_SUPPORTED, "ディレクトリです"},
    {"read-only medium", ERROR_WRITE_PROTECT, "読み込み専用のファイルシステムです"},
    {"no space left", ERROR_DISK_FULL, "デバイスに空き領域がありません"},
    {"name too long", ERROR_FILENAME_EXCED_RANGE, "ファイル名が長すぎます"},
    {"too many links", ERROR_TOO_MANY_LINKS, "リンクが多すぎます"},
    {"a loop of symbolic links", ERROR_CANT_RESOLVE_FILENAME, "シンボリックリンクの階層が多すぎます"},
    {"in use by another program", ERROR_SHARING_VIOLATION, "ファイルは別のプログラムが使用中です"},
    {"locked by another program", ERROR_LOCK_VIOLATION, "ファイルは別のプログラムが使用中です"},
#else
    {"no such file", ENOENT, "そのようなファイルやディレクトリはありません"},
    {"a file where a folder should be", ENOTDIR, "そのようなファイルやディレクトリはありません"},
    {"permission denied", EACCES, "アクセスが拒否されました"},
    {"operation not permitted", EPERM, "アクセスが拒否されました"},
    {"is a directory", EISDIR, "ディレクトリです"},
    {"read-only file system", EROFS, "読み込み専用のファイルシステムです"},
    {"no space left", ENOSPC, "デバイスに空き領域がありません"},
    {"name too long", ENAMETOOLONG, "ファイル名が長すぎます"},
    {"too many links", EMLINK, "リンクが多すぎます"},
    {"a loop of symbolic links", ELOOP, "シンボリックリンクの階層が多すぎます"},
#endif
};

TEST(SystemReasonTest, TheCommonCausesAreInJapaneseHoweverTheyArrive)
{
    for (const CauseCase& c : CauseCases) {
        SCOPED_TRACE(c.cause);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(systemReason(c.code), text);
        EXPECT_EQ(systemReason(std::error_code(c.code, std::system_category())), text);
        EXPECT_EQ(systemReasonOfQt(qt_error_string(c.code)), text);
    }
    // The C library's errno values, as std::errc and a QFile's read and write give them, on every platform.
    EXPECT_EQ(systemReason(std::make_error_code(std::errc::permission_denied)),
              QStringLiteral("アクセスが拒否されました"));
    EXPECT_EQ(errnoReason(ENOSPC), QStringLiteral("デバイスに空き領域がありません"));
    EXPECT_EQ(errnoReason(ENOENT), QStringLiteral("そのようなファイルやディレクトリはありません"));
}

TEST(SystemReasonTest, AnyOtherCauseKeepsTheSystemsOwnText)
{
    const std::error_code io = std::make_error_code(std::errc::io_error);
    EXPECT_EQ(systemReason(io), QString::fromLocal8Bit(io.message()));
    EXPECT_EQ(errnoReason(EBADF), QString::fromLocal8Bit(std::generic_category().message(EBADF)));
    EXPECT_EQ(systemReasonOfQt(QStringLiteral("Input/output error")), QStringLiteral("Input/output error"));
    EXPECT_EQ(systemReasonOfQt(QStringLiteral("Unknown error")), QStringLiteral("Unknown error"));
}

} // namespace
} // namespace pelvarin
