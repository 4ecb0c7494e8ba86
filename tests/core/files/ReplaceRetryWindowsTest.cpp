// Windows only: a program that holds the data file open (a virus scanner, an editor, a backup) blocks the
// rename that replaces it. The save tries again for 2 seconds, then fails with the old file whole; the
// read-only attribute counts as no write permission.
#include "core/files/FileWrite.h"
#include "core/format/CommonFunction.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QElapsedTimer>

#include <windows.h>

#include <cstdio>
#include <thread>

#include <gtest/gtest.h>

using namespace pelvarin;
using namespace pelvarin::test;

namespace {

class ReplaceRetryTest : public TempDirTest
{
protected:
    QString target;
    const QByteArray oldBytes = QByteArray(" 0 \r\n");
    const QByteArray newBytes = QByteArray(" 0 \r\n\r\n");

    void SetUp() override
    {
        TempDirTest::SetUp();
        target = path(QStringLiteral("Pelvarin.dat"));
        writeBytes(target, oldBytes);
    }

    // Open for reading without sharing delete: the file cannot be renamed over while this is held.
    HANDLE hold()
    {
        return CreateFileW(reinterpret_cast<const wchar_t*>(target.utf16()), GENERIC_READ,
                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    }
};

} // namespace

TEST_F(ReplaceRetryTest, AFileHeldOpenForAMomentIsReplacedOnceItIsLetGo)
{
    const HANDLE held = hold();
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    std::thread release([held] {
        Sleep(500);
        CloseHandle(held);
    });
    const SaveResult result = writeWholeFile(target, newBytes);
    release.join();
    EXPECT_TRUE(result.ok) << result.reason.toStdString();
    EXPECT_EQ(readBytes(target), newBytes);
}

TEST_F(ReplaceRetryTest, AFileHeldOpenThroughoutFailsWithTheOldBytesWhole)
{
    const HANDLE held = hold();
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    QElapsedTimer timer;
    timer.start();
    const SaveResult result = writeWholeFile(target, newBytes);
    std::printf("[ retry   ] gave up after %lld ms\n", static_cast<long long>(timer.elapsed()));
    CloseHandle(held);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.reason.isEmpty());
    EXPECT_EQ(readBytes(target), oldBytes);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("Pelvarin.dat")}));
}

TEST_F(ReplaceRetryTest, TheReadOnlyAttributeCountsAsNoWritePermission)
{
    const std::wstring name = target.toStdWString();
    ASSERT_TRUE(SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_READONLY));
    const SaveResult result = writeWholeFile(target, newBytes);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(readBytes(target), oldBytes);
    EXPECT_TRUE(GetFileAttributesW(name.c_str()) & FILE_ATTRIBUTE_READONLY);
    SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_NORMAL);
}
