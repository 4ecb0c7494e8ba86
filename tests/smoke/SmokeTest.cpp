#include "tests/support/TestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace pelvarin::test {
namespace {

class SmokeTest : public TempDirTest
{
protected:
    QProcess program;
    QString executable;
    QString dataFile;
    QByteArray original; // the data file's bytes before the program ran

    // The data file's place is fixed beside the program, so each test runs a copy of the program in its
    // own directory beside a copy of the bundled data.
    void SetUp() override
    {
        TempDirTest::SetUp();
        executable = path(QFileInfo(QStringLiteral(PELVARIN_EXECUTABLE)).fileName());
        dataFile = path(QStringLiteral("Pelvarin.dat"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(PELVARIN_EXECUTABLE), executable));
        ASSERT_TRUE(QFile::copy(QStringLiteral(PELVARIN_BUNDLED_DATA_FILE), dataFile));
        original = readBytes(dataFile);
        ASSERT_FALSE(original.isEmpty());
    }

    // The offscreen platform shows nothing anyone can look at, so Qt's own painting log tells which
    // windows reached the screen: every top-level window that is shown is flushed at least once.
    void start(QProcess& process)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.widgets.painting=true"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(dir.path());
        process.start(executable, {});
        ASSERT_TRUE(process.waitForStarted(10000)) << process.errorString().toStdString();
    }

    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    }
};

TEST_F(SmokeTest, ProgramShowsItsMainWindowOnTheBundledDataAndLeavesTheFileAlone)
{
    ASSERT_NO_FATAL_FAILURE(start(program));

    const bool ended = program.waitForFinished(3000);
    const QString log = QString::fromUtf8(program.readAllStandardError());
    ASSERT_FALSE(ended) << "the program ended with code " << program.exitCode() << ":\n" << log.toStdString();
    ASSERT_EQ(program.state(), QProcess::Running);

    const QRegularExpression mainWindowShown(QStringLiteral("Flushing .*name=\"frmMainForm\""));
    EXPECT_TRUE(mainWindowShown.match(log).hasMatch()) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("QMessageBox"))) << log.toStdString();

    program.terminate();
    if (!program.waitForFinished(5000)) {
        program.kill();
        program.waitForFinished(5000);
    }
    EXPECT_EQ(readBytes(dataFile), original);
}

TEST_F(SmokeTest, ASecondCopyOnTheSameDataFileSaysSoInsteadOfOpeningItsWindow)
{
    ASSERT_NO_FATAL_FAILURE(start(program));
    ASSERT_FALSE(program.waitForFinished(3000)) << "the first copy ended with code " << program.exitCode();

    QProcess second;
    ASSERT_NO_FATAL_FAILURE(start(second));
    // Its message box waits for an OK nobody gives; what matters is what it put on the screen.
    second.waitForFinished(3000);
    const QString log = QString::fromUtf8(second.readAllStandardError());
    if (second.state() != QProcess::NotRunning) {
        second.kill();
        second.waitForFinished(5000);
    }
    EXPECT_TRUE(log.contains(QStringLiteral("QMessageBox"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("name=\"frmMainForm\""))) << log.toStdString();
    EXPECT_EQ(readBytes(dataFile), original);
}

} // namespace
} // namespace pelvarin::test
