// After the rename that puts a new data file in place, the directory is synced too: until then a power
// cut can bring back the old name's entry, or none. The test program interposes fsync() and records
// each sync of a directory with what the data file held at that moment.
#include "SampleTables.h"

#include "core/format/CommonFunction.h"
#include "tests/support/TestFiles.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace pelvarin;
using namespace pelvarin::test;

namespace {

struct DirectorySync
{
    std::string directory;
    QByteArray fileThen; // the watched file's bytes when the directory was synced
};

std::vector<DirectorySync>* recorded = nullptr;
std::string watchedFile;

std::string pathOfDescriptor(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    return n > 0 ? std::string(target, std::size_t(n)) : std::string();
}

} // namespace

extern "C" int fsync(int fd)
{
    struct stat st
    {
    };
    if (recorded && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode))
        recorded->push_back({pathOfDescriptor(fd), readBytes(QString::fromStdString(watchedFile))});
    return int(::syscall(SYS_fsync, fd));
}

namespace {

class DirectorySyncTest : public TempDirTest
{
protected:
    std::vector<DirectorySync> syncs;

    void TearDown() override { recorded = nullptr; }
};

} // namespace

TEST_F(DirectorySyncTest, TheDirectoryIsSyncedOnceTheNewFileIsInPlace)
{
    const QString target = path(QStringLiteral("Pelvarin.dat"));
    writeBytes(target, dataFileBytes(smallTable()));
    const QByteArray newBytes = dataFileBytes(largestTable());
    watchedFile = QFile::encodeName(target).toStdString();
    recorded = &syncs;
    GroupTable table = largestTable();
    const SaveResult saved = UnitDataSave(table, target);
    recorded = nullptr;
    ASSERT_TRUE(saved.ok) << saved.reason.toStdString();
    ASSERT_FALSE(saved.inPlace);

    const std::string directory = QFile::encodeName(dir.path()).toStdString();
    bool syncedAfterRename = false;
    for (const DirectorySync& sync : syncs)
        syncedAfterRename = syncedAfterRename || (sync.directory == directory && sync.fileThen == newBytes);
    EXPECT_TRUE(syncedAfterRename) << syncs.size() << " directory syncs, none of " << directory
                                   << " after the new file was in place";
}
