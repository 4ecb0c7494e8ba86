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
    const QString executable = path(QFileInfo(QStringLiteral(PELVARIN_EXECUTABLE)).fileName());
    const QString dataFile = path(QStringLiteral("Pelvarin.dat"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PELVARIN_EXECUTABLE), executable));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PELVARIN_BUNDLED_DATA_FILE), dataFile));
    const QByteArray original = readBytes(dataFile);
    ASSERT_FALSE(original.isEmpty());

    // The offscreen platform shows nothing anyone can look at, so Qt's own painting log tells which
    // windows reached the screen: every top-level window that is shown is flushed at least once.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.widgets.painting=true"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dir.path());
    program.start(executable, {});
    ASSERT_TRUE(program.waitForStarted(10000)) << program.errorString().toStdString();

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
    const QString executable = path(QFileInfo(QStringLiteral(PELVARIN_EXECUTABLE)).fileName());
    const QString dataFile = path(QStringLiteral("Pelvarin.dat"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PELVARIN_EXECUTABLE), executable));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PELVARIN_BUNDLED_DATA_FILE), dataFile));
    const QByteArray original = readBytes(dataFile);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.widgets.painting=true"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dir.path());
    program.start(executable, {});
    ASSERT_TRUE(program.waitForStarted(10000)) << program.errorString().toStdString();
    ASSERT_FALSE(program.waitForFinished(3000)) << "the first copy ended with code " << program.exitCode();

    QProcess second;
    second.setProcessEnvironment(environment);
    second.setWorkingDirectory(dir.path());
    second.start(executable, {});
    ASSERT_TRUE(second.waitForStarted(10000));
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
