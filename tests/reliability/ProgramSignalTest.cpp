// The window program, run as it is in a process of its own, ended by SIGTERM, SIGINT and SIGHUP: it
// saves the table as closing the main window does, keeps a file another program changed, reports a
// save that fails in one line on stderr (there is no display to show it on), and ends with status 0.
#include "tests/support/ChildProcess.h"

#include "tests/support/TestFiles.h"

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

// Factors in a form the program does not write, so that a save shows in the file's bytes.
const QStringList LooseLines = {QStringLiteral("1"), QString(), QStringLiteral("圧力,2,kPa,Pa,extra"),
                                QStringLiteral("1.0,1000.000"), QStringLiteral("0.0010,1")};
const QStringList SavedLines = {QStringLiteral(" 1 "), QString(), QStringLiteral("圧力,2,kPa,Pa"),
                                QStringLiteral("1,1000"), QStringLiteral("0.001,1")};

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
        writeBytes(dataFile, crlfLines(LooseLines, true));
        // The unprivileged user runs the copy from here.
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    }

    // Starts the program (as the unprivileged user when asked) and waits until its main window is on
    // the offscreen screen; the painting log on stderr tells.
    std::unique_ptr<RunningChild> start(bool unprivileged)
    {
        const std::string program = QFile::encodeName(executable).toStdString();
        const std::string folder = QFile::encodeName(dir.path()).toStdString();
        auto child = std::make_unique<RunningChild>([&](int fd) {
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
        std::string log;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (log.find("name=\"frmMainForm\"") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            log += child->drain();
        }
        EXPECT_NE(log.find("name=\"frmMainForm\""), std::string::npos) << log;
        // The window is up; give the event loop a moment to run.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        child->drain();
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
        writeBytes(dataFile, crlfLines(LooseLines, true));
        const auto program = start(false);
        const ChildOutcome outcome = program->stop(signal, 20000);
        EXPECT_TRUE(outcome.exited) << "ended by signal " << outcome.signal;
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_EQ(readBytes(dataFile), crlfLines(SavedLines, true));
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
    if (runningAsRoot())
        ASSERT_EQ(::chown(QFile::encodeName(dataFile).constData(), unprivilegedUid(), unprivilegedUid()), 0);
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
