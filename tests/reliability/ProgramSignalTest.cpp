// The window program, run as it is in a process of its own, ended by SIGTERM, SIGINT and SIGHUP: it
// saves the table as closing the main window does, keeps a file another program changed, reports a
// save that fails in one line on stderr (there is no display to show it on), and ends with status 0.
#include "tests/support/ChildProcess.h"

#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

using namespace pelvarin;
using namespace pelvarin::test;

namespace {

// What the painting log names once the main window, or a message box, is on the screen.
const std::string MainWindowShown = "name=\"frmMainForm\"";
const std::string MessageBoxShown = "name=\"qt_msgbox_label\"";

// Factors in a form the program does not write, so that a save shows in the file's bytes.
// Code page 932 bytes written out (圧力 is 88 B3 97 CD), not made by the encoder under test.
const QByteArray LooseBytes = "1\r\n\r\n\x88\xB3\x97\xCD,2,kPa,Pa,extra\r\n1.0,1000.000\r\n0.0010,1\r\n";
const QByteArray SavedBytes = " 1 \r\n\r\n\x88\xB3\x97\xCD,2,kPa,Pa\r\n1,1000\r\n0.001,1\r\n";

class ProgramSignalTest : public TempDirTest
{
protected:
    QString executable;
    QString dataFile;

    void SetUp() override
    {
        TempDirTest::SetUp();
        executable = path(QFileInfo(QStringLiteral(PELVARIN_EXECUTABLE)).fileName());
        dataFile = path(QStringLiteral("Pelvarin.dat"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(PELVARIN_EXECUTABLE), executable));
        writeBytes(dataFile, LooseBytes);
        // The unprivileged user runs the copy from here.
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    }

    // Starts the program (as the unprivileged user when asked), its stderr with the painting log on the pipe.
    std::unique_ptr<RunningChild> spawn(bool unprivileged)
    {
        const std::string program = QFile::encodeName(executable).toStdString();
        const std::string folder = QFile::encodeName(dir.path()).toStdString();
        return std::make_unique<RunningChild>([&](int fd) {
            ::dup2(fd, STDERR_FILENO);
            if (unprivileged && !becomeUnprivileged())
                return;
            if (::chdir(folder.c_str()) != 0)
                return;
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            ::setenv("QT_LOGGING_RULES", "qt.widgets.painting=true", 1);
            char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
            ::execv(program.c_str(), argv);
        });
    }

    // Starts the program (as the unprivileged user when asked) and waits until its main window is on
    // the offscreen screen; the painting log on stderr tells.
    std::unique_ptr<RunningChild> start(bool unprivileged) { return launch(unprivileged, MainWindowShown); }

    // Starts the program and waits until the painting log shows what it names (the main window, a message
    // box); the log up to then is in log.
    std::unique_ptr<RunningChild> launch(bool unprivileged, const std::string& shown, std::string* shownLog = nullptr)
    {
        auto child = spawn(unprivileged);
        std::string log;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (log.find(shown) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            log += child->drain();
        }
        EXPECT_NE(log.find(shown), std::string::npos) << log;
        // The window is up; give the event loop a moment to run.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        log += child->drain();
        if (shownLog)
            *shownLog = log;
        return child;
    }
};

// The lines of what the program wrote on stderr that are its own, not Qt's painting log.
std::vector<std::string> ownLines(const std::string& output)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < output.size()) {
        const std::size_t end = std::min(output.find('\n', at), output.size());
        const std::string line = output.substr(at, end - at);
        if (line.starts_with("データファイル"))
            lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

} // namespace

TEST_F(ProgramSignalTest, EachTerminationSignalSavesTheTableAndEndsWithStatusZero)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        writeBytes(dataFile, LooseBytes);
        const auto program = start(false);
        const ChildOutcome outcome = program->stop(signal, 20000);
        EXPECT_TRUE(outcome.exited) << "ended by signal " << outcome.signal;
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_EQ(readBytes(dataFile), SavedBytes);
        EXPECT_TRUE(ownLines(outcome.output).empty()) << outcome.output;
    }
}

TEST_F(ProgramSignalTest, AFileAnotherProgramChangedIsKeptAndSaidOnStderr)
{
    const auto program = start(false);
    const QByteArray theirs = crlfLines({QStringLiteral("1"), QString(), QStringLiteral("長さ,2,m,cm"),
                                         QStringLiteral("1,100"), QStringLiteral("0.01,1")},
                                        true);
    writeBytes(dataFile, theirs);
    const ChildOutcome outcome = program->stop(SIGTERM, 20000);
    EXPECT_TRUE(outcome.exited) << "ended by signal " << outcome.signal;
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(readBytes(dataFile), theirs);
    const std::vector<std::string> lines = ownLines(outcome.output);
    ASSERT_EQ(lines.size(), 1u) << outcome.output;
    EXPECT_EQ(lines[0], "データファイルが他のプログラムによって変更されているため、書き込みませんでした: " +
                            QFile::encodeName(dataFile).toStdString());
}

TEST_F(ProgramSignalTest, AFailedSaveIsOneLineOnStderrAndTheOldFileStays)
{
    // A permission row: as the unprivileged owner of a file made read-only, when the tests run as root.
    if (runningAsRoot()) {
        ASSERT_EQ(::chown(QFile::encodeName(dataFile).constData(), unprivilegedUid(), unprivilegedUid()), 0);
    }
    const QByteArray before = readBytes(dataFile);
    const auto program = start(true);
    ASSERT_EQ(::chmod(QFile::encodeName(dataFile).constData(), 0444), 0);
    const ChildOutcome outcome = program->stop(SIGTERM, 20000);
    EXPECT_TRUE(outcome.exited) << "ended by signal " << outcome.signal;
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(readBytes(dataFile), before);
    const std::vector<std::string> lines = ownLines(outcome.output);
    ASSERT_EQ(lines.size(), 1u) << outcome.output;
    EXPECT_TRUE(
        lines[0].starts_with("データファイルに書き込めませんでした: " + QFile::encodeName(dataFile).toStdString()))
        << lines[0];
}

// A request to end the program while it starts ends the start as that point's own way out does: the
// missing-file question as No (nothing created), the "already running" box as its OK; the status is a failed
// start's, nothing is written, and the lock goes with the process.
TEST_F(ProgramSignalTest, ARequestWhileAStartQuestionIsOpenEndsTheStartAsItsWayOutDoes)
{
    const QString lockFile = dataFile + QStringLiteral(".lock");
    {
        SCOPED_TRACE("the missing-file question");
        ASSERT_TRUE(QFile::remove(dataFile));
        const auto program = launch(false, MessageBoxShown);
        const ChildOutcome outcome = program->stop(SIGTERM, 20000);
        EXPECT_TRUE(outcome.exited) << "ended by signal " << outcome.signal;
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_FALSE(QFileInfo::exists(dataFile));
        EXPECT_FALSE(QFileInfo::exists(lockFile));
    }
    {
        SCOPED_TRACE("the already-running box");
        writeBytes(dataFile, LooseBytes);
        const auto first = start(false);
        std::string log;
        const auto second = launch(false, MessageBoxShown, &log);
        EXPECT_EQ(log.find(MainWindowShown), std::string::npos) << "the second copy opened a main window";
        const ChildOutcome outcome = second->stop(SIGTERM, 20000);
        EXPECT_TRUE(outcome.exited) << "ended by signal " << outcome.signal;
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_EQ(readBytes(dataFile), LooseBytes);
        EXPECT_TRUE(QFileInfo::exists(lockFile)) << "the second copy took the first one's lock file";
        EXPECT_EQ(first->stop(SIGTERM, 20000).exitCode, 0);
        EXPECT_EQ(readBytes(dataFile), SavedBytes);
    }
    // The load's boxes: the request closes the one that is open, and the start ends with the read error's
    // status without the read error's box.
    const struct
    {
        const char* box;
        QByteArray file;
    } loadBoxes[] = {
        {"ここでエラー3", " 1 \r\n\r\nP,2,a,b\r\n1,x\r\n1,1\r\n"},
        {"the read error", " 1 \r\n\r\nP,1,a\r\n1\r\n"},
    };
    for (const auto& c : loadBoxes) {
        SCOPED_TRACE(c.box);
        writeBytes(dataFile, c.file);
        const auto program = launch(false, MessageBoxShown);
        const ChildOutcome outcome = program->stop(SIGTERM, 20000);
        EXPECT_TRUE(outcome.exited) << "ended by signal " << outcome.signal << ": a further box waited";
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_EQ(outcome.output.find(MessageBoxShown), std::string::npos) << "a further box opened";
        EXPECT_EQ(readBytes(dataFile), c.file);
        EXPECT_FALSE(QFileInfo::exists(lockFile));
    }
}

// During the load no event is handled; the request is seen once the load is done, or before a box the load
// would open (a bad factor's "ここでエラー3"), and the start ends there, with nothing written, no window shown
// and no box.
TEST_F(ProgramSignalTest, ARequestDuringTheLoadEndsTheStartWithoutAWindow)
{
    // Enough groups that the load takes a while: the file's count line stands for them all.
    QStringList lines{QStringLiteral(" 3000 ")};
    QString header = QStringLiteral("g,50");
    QStringList factors;
    for (int i = 1; i <= 50; ++i) {
        header += QStringLiteral(",u%1").arg(i);
        factors << QStringLiteral("1");
    }
    for (int k = 0; k < 3000; ++k) {
        lines << QString() << header;
        for (int i = 0; i < 50; ++i)
            lines << factors.join(u',');
    }
    for (const bool bad : {false, true}) {
        SCOPED_TRACE(bad ? "a load that turns out bad" : "a good load");
        if (bad)
            lines.last() = QStringLiteral("x");
        const QByteArray bytes = crlfLines(lines);
        writeBytes(dataFile, bytes);
        const auto program = spawn(false);
        RunningChild& child = *program;
        // The program is up and reading once its process has the data file open.
        const QString fdFolder = QStringLiteral("/proc/%1/fd").arg(child.pid());
        const auto reading = [&] {
            for (const QFileInfo& fd : QDir(fdFolder).entryInfoList(QDir::Files | QDir::System))
                if (fd.symLinkTarget() == dataFile)
                    return true;
            return false;
        };
        for (int i = 0; i < 3000 && !reading(); ++i)
            ::usleep(1000);
        ASSERT_TRUE(reading()) << "the load was over before it was seen";
        const ChildOutcome outcome = child.stop(SIGTERM, 60000);
        EXPECT_TRUE(outcome.exited) << "ended by signal " << outcome.signal;
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_EQ(outcome.output.find(MainWindowShown), std::string::npos);
        EXPECT_EQ(outcome.output.find(MessageBoxShown), std::string::npos);
        EXPECT_EQ(readBytes(dataFile), bytes);
        EXPECT_FALSE(QFileInfo::exists(dataFile + QStringLiteral(".lock")));
    }
}

// Two real copies on one data file as the unprivileged user, in a folder of root's (mode 755) that the user
// may not write, with a data file the user owns: no lock file can be made there, and the folder's lock keeps
// the second copy off, also after the data file was replaced (as a save replaces it); so does a directory in
// the lock file's place; and copies of two users meet whichever came first.
TEST_F(ProgramSignalTest, ASecondCopyIsKeptOffWhereNoLockFileCanBeMade)
{
    if (!runningAsRoot())
        GTEST_SKIP() << "needs root, to be two users"; // the folder would be this user's own
    ASSERT_EQ(::chown(QFile::encodeName(dataFile).constData(), unprivilegedUid(), unprivilegedUid()), 0);
    const QString lockFile = dataFile + QStringLiteral(".lock");
    const struct
    {
        const char* why;
        bool firstUnprivileged;
        bool secondUnprivileged;
        bool directoryAtTheLock;
    } cases[] = {
        {"the user alone", true, true, false},
        {"a directory at the lock file's place", true, true, true},
        {"the user first, root second", true, false, false},
        {"root first, the user second", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.directoryAtTheLock) {
            ASSERT_TRUE(QDir().mkdir(lockFile));
        }
        const auto first = start(c.firstUnprivileged);
        for (const bool afterASave : {false, true}) {
            if (afterASave) {
                // A save puts a new file in the data file's place.
                const QString replacement = path(QStringLiteral("replacement"));
                writeBytes(replacement, readBytes(dataFile));
                ASSERT_EQ(::chown(QFile::encodeName(replacement).constData(), unprivilegedUid(), unprivilegedUid()), 0);
                ASSERT_EQ(::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(dataFile).constData()),
                          0);
            }
            std::string log;
            const auto second = launch(c.secondUnprivileged, MessageBoxShown, &log);
            EXPECT_EQ(log.find(MainWindowShown), std::string::npos) << "a second main window on one data file";
            EXPECT_EQ(second->stop(SIGTERM, 20000).exitCode, 1);
        }
        const ChildOutcome outcome = first->stop(SIGTERM, 20000);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_TRUE(ownLines(outcome.output).size() <= 1) << outcome.output; // the replaced file is kept, and said
        EXPECT_FALSE(QFileInfo(lockFile).isFile());
        QDir().rmdir(lockFile);
        writeBytes(dataFile, LooseBytes);
    }
}
