#include "tests/support/ChildProcess.h"

#include "core/files/DataFileLock.h"
#include "core/format/CommonFunction.h"
#include "tests/support/TestFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace pelvarin;
using namespace pelvarin::test;

namespace {

QString outcomeName(DataFileLock::Outcome outcome)
{
    switch (outcome) {
    case DataFileLock::Outcome::Locked:
        return QStringLiteral("Locked");
    case DataFileLock::Outcome::HeldByAnother:
        return QStringLiteral("HeldByAnother");
    case DataFileLock::Outcome::CannotLock:
        return QStringLiteral("CannotLock");
    }
    return {};
}

// Another copy of the program: takes the lock on dataFile, says 'L' (or 'x' when it could not), then
// runs until it is killed; as the unprivileged user when asked.
std::unique_ptr<RunningChild> startHolder(const QString& dataFile, bool unprivileged = false)
{
    return std::make_unique<RunningChild>([dataFile, unprivileged](int fd) {
        if (unprivileged && !becomeUnprivileged())
            return;
        DataFileLock lock(dataFile);
        const char said = lock.tryLock() == DataFileLock::Outcome::Locked ? 'L' : 'x';
        if (::write(fd, &said, 1) != 1)
            return;
        for (;;)
            ::pause();
    });
}

void setModified(const QString& path, const QDateTime& when)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

class DataFileLockTest : public TempDirTest
{
protected:
    QString dataFile;
    const QByteArray dataBytes = crlfLines({QStringLiteral(" 1 "), QString(), QStringLiteral("圧力,2,kPa,Pa"),
                                            QStringLiteral("1,1000"), QStringLiteral("0.001,1")},
                                           true);

    void SetUp() override
    {
        TempDirTest::SetUp();
        dataFile = path(QStringLiteral("Pelvarin.dat"));
        writeBytes(dataFile, dataBytes);
    }
};

} // namespace

TEST_F(DataFileLockTest, LockFileLiesBesideTheDataFile)
{
    EXPECT_EQ(DataFileLock::lockFilePathFor(QStringLiteral("/opt/x/Pelvarin.dat")),
              QStringLiteral("/opt/x/Pelvarin.dat.lock"));
    DataFileLock lock(dataFile);
    ASSERT_EQ(lock.tryLock(), DataFileLock::Outcome::Locked);
    EXPECT_TRUE(lock.isLocked());
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("Pelvarin.dat.lock"))));
    // A second try by the holder keeps what it has.
    EXPECT_EQ(lock.tryLock(), DataFileLock::Outcome::Locked);
    lock.unlock();
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Pelvarin.dat.lock"))));
    EXPECT_EQ(readBytes(dataFile), dataBytes);
}

TEST_F(DataFileLockTest, ReleasedWhenTheHolderGoesAway)
{
    {
        DataFileLock first(dataFile);
        ASSERT_EQ(first.tryLock(), DataFileLock::Outcome::Locked);
    }
    DataFileLock next(dataFile);
    EXPECT_EQ(next.tryLock(), DataFileLock::Outcome::Locked);
}

TEST_F(DataFileLockTest, SecondCopyIsRefusedAndTheDataFileUntouched)
{
    const auto holder = startHolder(dataFile);
    char said = 0;
    ASSERT_TRUE(holder->waitForByte(&said));
    ASSERT_EQ(said, 'L');

    DataFileLock second(dataFile);
    EXPECT_EQ(outcomeName(second.tryLock()), QStringLiteral("HeldByAnother"));
    EXPECT_FALSE(second.isLocked());
    EXPECT_EQ(readBytes(dataFile), dataBytes);

    // A second lock object in the same process is refused too: the lock is per data file, not per process.
    holder->killAndReap(SIGKILL);
    DataFileLock a(dataFile);
    DataFileLock b(dataFile);
    ASSERT_EQ(a.tryLock(), DataFileLock::Outcome::Locked);
    EXPECT_EQ(outcomeName(b.tryLock()), QStringLiteral("HeldByAnother"));
}

// The lock is the file's, whatever names lead to it: a second copy is refused only for the same file. Two
// lock objects in one process exclude each other as two copies do.
TEST_F(DataFileLockTest, ASecondCopyIsRefusedOnlyForTheSameFile)
{
    const QString root = QFileInfo(dir.path()).canonicalFilePath();
    const auto at = [&root](const char* relative) { return root + u'/' + QString::fromUtf8(relative); };
    for (const char* folder : {"A", "B", "S"})
        ASSERT_TRUE(QDir().mkpath(at(folder)));
    for (const char* file : {"S/home.dat", "S/work.dat", "S/one.dat", "B/Pelvarin.dat", "B/other.dat"})
        writeBytes(at(file), dataBytes);
    const auto link = [&](const char* target, const char* name) {
        QFile::remove(at(name));
        return QFile::link(at(target), at(name));
    };
    const struct
    {
        const char* layout;
        std::function<bool()> make;
        const char* first;
        const char* second;
        const char* secondOutcome;
    } cases[] = {
        {"two files in one folder", [] { return true; }, "S/home.dat", "S/work.dat", "Locked"},
        {"links from two folders to two files of a third",
         [&] { return link("S/home.dat", "A/Pelvarin.dat") && link("S/work.dat", "B/link.dat"); }, "A/Pelvarin.dat",
         "B/link.dat", "Locked"},
        {"a link into a folder whose own file another copy uses", [&] { return link("B/other.dat", "A/Pelvarin.dat"); },
         "A/Pelvarin.dat", "B/Pelvarin.dat", "Locked"},
        {"links from two folders to one file",
         [&] { return link("S/one.dat", "A/Pelvarin.dat") && link("S/one.dat", "B/link.dat"); }, "A/Pelvarin.dat",
         "B/link.dat", "HeldByAnother"},
        {"the file and a link to its folder", [&] { return link("S", "A/S-link"); }, "S/one.dat", "A/S-link/one.dat",
         "HeldByAnother"},
        {"two names of one file (a hard link)",
         [&] {
             QFile::remove(at("A/hard.dat"));
             return ::link(QFile::encodeName(at("S/one.dat")).constData(),
                           QFile::encodeName(at("A/hard.dat")).constData()) == 0;
         },
         "S/one.dat", "A/hard.dat", "HeldByAnother"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        ASSERT_TRUE(c.make());
        DataFileLock first(at(c.first));
        ASSERT_EQ(outcomeName(first.tryLock()), QStringLiteral("Locked"));
        DataFileLock second(at(c.second));
        EXPECT_EQ(outcomeName(second.tryLock()), QString::fromUtf8(c.secondOutcome));
    }
    // A save that replaces the file (a new file renamed into its place) leaves the lock held.
    DataFileLock holder(at("S/one.dat"));
    ASSERT_EQ(holder.tryLock(), DataFileLock::Outcome::Locked);
    writeBytes(at("S/replacement"), dataBytes);
    ASSERT_EQ(
        ::rename(QFile::encodeName(at("S/replacement")).constData(), QFile::encodeName(at("S/one.dat")).constData()),
        0);
    DataFileLock afterSave(at("S/one.dat"));
    EXPECT_EQ(outcomeName(afterSave.tryLock()), QStringLiteral("HeldByAnother"));
}

TEST_F(DataFileLockTest, LiveLockStaysHeldHoweverOldItIs)
{
    const auto holder = startHolder(dataFile);
    ASSERT_TRUE(holder->waitForByte());
    // Older than Qt's default stale time of 30 seconds: still the running copy's lock.
    setModified(DataFileLock::lockFilePathFor(dataFile), QDateTime::currentDateTime().addSecs(-3600));
    DataFileLock second(dataFile);
    EXPECT_EQ(outcomeName(second.tryLock()), QStringLiteral("HeldByAnother"));
}

TEST_F(DataFileLockTest, LockOfACrashedCopyDoesNotBlockTheNextStart)
{
    auto holder = startHolder(dataFile);
    ASSERT_TRUE(holder->waitForByte());
    ASSERT_EQ(holder->killAndReap(SIGKILL), SIGKILL);
    ASSERT_TRUE(QFileInfo::exists(DataFileLock::lockFilePathFor(dataFile))) << "the killed copy left its lock";

    DataFileLock next(dataFile);
    EXPECT_EQ(outcomeName(next.tryLock()), QStringLiteral("Locked"));
}

// The system releases the lock when its holder ends, so a lock file that no process holds is nobody's,
// whatever it says and however old or new it is: what a copy that died left behind, or a crash of the machine,
// or one that names a running process (the pid reused by another program, or by this very copy, as a copy
// started after a kill can get the dead one's number).
TEST_F(DataFileLockTest, ALockFileNoProcessHoldsIsNobodysWhateverItSays)
{
    RunningChild other([](int) { ::execl("/bin/sleep", "sleep", "60", static_cast<char*>(nullptr)); });
    ASSERT_GT(other.pid(), 0);
    const struct
    {
        const char* name;
        QByteArray contents;
        int ageSeconds;
    } cases[] = {
        {"empty, old", QByteArray(), 60},
        {"garbage, old", QByteArray("garbage\n"), 60},
        {"binary, old", QByteArray("\0\xff\xfe\n\n\n", 6), 3600},
        {"empty, just made", QByteArray(), 0},
        {"names a running process of another program", QByteArray::number(other.pid()) + "\npelvarin\nhost\n", 0},
        {"names this very process", QByteArray::number(::getpid()) + "\npelvarin\nhost\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString lockPath = DataFileLock::lockFilePathFor(dataFile);
        writeBytes(lockPath, c.contents);
        if (c.ageSeconds > 0)
            setModified(lockPath, QDateTime::currentDateTime().addSecs(-c.ageSeconds));
        DataFileLock lock(dataFile);
        EXPECT_EQ(outcomeName(lock.tryLock()), QStringLiteral("Locked"));
        lock.unlock();
        EXPECT_FALSE(QFileInfo::exists(lockPath));
    }
}

TEST_F(DataFileLockTest, NoLockCanBeMadeInAMissingDirectory)
{
    DataFileLock lock(path(QStringLiteral("no-such-dir/Pelvarin.dat")));
    EXPECT_EQ(outcomeName(lock.tryLock()), QStringLiteral("CannotLock"));
    EXPECT_FALSE(lock.isLocked());
}

// A folder this user may not write, with a data file it may write: no lock file can be made, and the folder
// itself takes the lock. Root ignores permissions, so the copies run as an unprivileged user where the tests
// run as root.
TEST_F(DataFileLockTest, AReadOnlyFolderStillTakesTheLockAndTheDataLoads)
{
    const QString roDir = path(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkpath(roDir));
    const QString roData = roDir + QStringLiteral("/Pelvarin.dat");
    writeBytes(roData, dataBytes);
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                                      QFile::ExeGroup));
    ASSERT_TRUE(QFile::setPermissions(roDir, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther |
                                                 QFile::ReadGroup | QFile::ExeGroup));

    const ChildOutcome outcome = runInChild(
        [&] {
            DataFileLock lock(roData);
            const QString lockOutcome = outcomeName(lock.tryLock());
            DataFileLock second(roData);
            const QString secondOutcome = outcomeName(second.tryLock());
            GroupTable table;
            const LoadResult load = UnitDataLoad(table, roData, {});
            return (lockOutcome + u' ' + secondOutcome + u' ' + (load.ok() ? u'1' : u'0')).toStdString();
        },
        becomeUnprivileged);
    QFile::setPermissions(roDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ASSERT_TRUE(outcome.exited) << "signal " << outcome.signal;
    ASSERT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.output, "Locked HeldByAnother 1");
    EXPECT_FALSE(QFileInfo::exists(roDir + QStringLiteral("/Pelvarin.dat.lock")));
    EXPECT_EQ(readBytes(roData), dataBytes);
}

// Something other than a regular file in the lock file's place (a FIFO would block an open for reading for
// good): it is never opened nor replaced, and the folder takes the lock. Run in a child, so that an open that
// blocks fails the test instead of hanging it.
TEST_F(DataFileLockTest, ALockPathThatIsNoRegularFileIsLeftAndTheFolderTakesTheLock)
{
    const QString dataPath = path(QStringLiteral("Pelvarin.dat"));
    writeBytes(dataPath, " 1 \r\n\r\ng,2,a,b\r\n1,2\r\n0.5,1\r\n");
    const QString lockPath = DataFileLock::lockFilePathFor(dataPath);
    const std::function<bool()> makers[] = {
        [&] { return ::mkfifo(QFile::encodeName(lockPath).constData(), 0644) == 0; },
        [&] { return QDir(dir.path()).mkdir(QFileInfo(lockPath).fileName()); },
        [&] { return QFile::link(QStringLiteral("/dev/null"), lockPath); },
    };
    for (const auto& make : makers) {
        ASSERT_TRUE(make());
        const ChildOutcome outcome = runInChild([&] {
            ::alarm(20); // a hang ends the child by SIGALRM
            DataFileLock lock(dataPath);
            const QString first = outcomeName(lock.tryLock());
            DataFileLock second(dataPath);
            GroupTable table;
            return (first + u' ' + outcomeName(second.tryLock()) + u' ' +
                    QString::number(int(UnitDataLoad(table, dataPath, {}).ok())))
                .toStdString();
        });
        ASSERT_TRUE(outcome.exited) << "ended by signal " << outcome.signal;
        EXPECT_EQ(outcome.output, "Locked HeldByAnother 1");
        EXPECT_FALSE(QFileInfo(lockPath).isFile()) << "the lock's place was replaced";
        QFile::remove(lockPath);
        QDir(dir.path()).rmdir(QFileInfo(lockPath).fileName());
    }
}

// Two users on one data file in a folder only one of them may write (root's, mode 755, the data file the
// other user's): the one makes the lock file, the other cannot and takes the folder's lock alone. Each is
// kept off while the other runs, whichever came first.
TEST_F(DataFileLockTest, ACopyOfAnotherUserIsKeptOffWhicheverCameFirst)
{
    if (!runningAsRoot())
        GTEST_SKIP() << "needs root, to be two users"; // as any other user there is but one
    const QString shared = path(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(shared));
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0755), 0);
    const QString data = shared + QStringLiteral("/Pelvarin.dat");
    writeBytes(data, dataBytes);
    ASSERT_EQ(::chown(QFile::encodeName(data).constData(), unprivilegedUid(), unprivilegedUid()), 0);
    const auto as = [&](bool unprivileged) {
        return runInChild([&] { return outcomeName(DataFileLock(data).tryLock()).toStdString(); },
                          [unprivileged] { return !unprivileged || becomeUnprivileged(); });
    };
    for (const bool firstUnprivileged : {true, false}) {
        SCOPED_TRACE(firstUnprivileged ? "the other user first" : "root first");
        const auto holder = startHolder(data, firstUnprivileged);
        char said = 0;
        ASSERT_TRUE(holder->waitForByte(&said));
        ASSERT_EQ(said, 'L');
        EXPECT_EQ(QFileInfo::exists(shared + QStringLiteral("/Pelvarin.dat.lock")), !firstUnprivileged);
        const ChildOutcome second = as(!firstUnprivileged);
        EXPECT_EQ(second.output, "HeldByAnother");
        holder->killAndReap(SIGKILL);
        EXPECT_EQ(as(!firstUnprivileged).output, "Locked") << "the killed copy's lock kept the next one out";
    }
    EXPECT_EQ(readBytes(data), dataBytes);
}
