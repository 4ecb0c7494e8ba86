// The end of a Windows session (logoff, shutdown) as Windows delivers it: every top-level window is asked
// (WM_QUERYENDSESSION) and then told (WM_ENDSESSION). Wine's wineboot --end-session sends both to every window
// of the session; this program's windows are the only ones in it (a Wine session of its own).

#include "core/format/CommonFunction.h"
#include "core/format/DataFile.h"
#include "tests/ui_convert/ConvertWindowTest.h"
#include "ui/convert/ProgramEnd.h"
#include "ui/convert/frmMiniMainForm.h"
#include "ui/editor/frmEditUnitFile.h"

#include <QAction>
#include <QListWidget>
#include <QProcess>
#include <QTimer>

#include <windows.h>

#include <functional>

namespace pelvarin::test {
namespace {

// How long the session's end may take before the test gives up: Wine starts its own processes first.
constexpr int EndWaitMs = 120000;

// The top-level windows of this process, hidden ones included, as the end of a session reaches them.
std::vector<HWND> topLevelWindows()
{
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND hwnd, LPARAM found) {
            DWORD process = 0;
            GetWindowThreadProcessId(hwnd, &process);
            if (process == GetCurrentProcessId())
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

class SessionEndTest : public ConvertWindowTest
{
protected:
    QProcess wineboot;
    int endsSeen = 0;

    // Deletes the first group in the editor, answering its question Yes: an edit only the table holds.
    void deleteFirstGroup(frmEditUnitFile& editor)
    {
        auto* groups = control<QListWidget>(&editor, "lstUnitGroups");
        groups->setCurrentRow(0);
        prompter.answerYes();
        control<QPushButton>(&editor, "cmdDelUnitGroup")->click();
        ASSERT_EQ(table.UnitGroupNumber(), 3);
    }

    // Ends the session from outside, as a logoff does, and waits, running this thread's events, until the
    // program has ended its event loops.
    void startSessionEnd()
    {
        // Every window agrees to the end before it is told, so the logoff goes ahead.
        for (HWND hwnd : topLevelWindows())
            EXPECT_EQ(SendMessageW(hwnd, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
        wineboot.start(QStringLiteral("wineboot.exe"), {QStringLiteral("--end-session")});
        ASSERT_TRUE(wineboot.waitForStarted());
    }

    void expectEndedWithTheEditSaved()
    {
        // wineboot waits for every answer; it fails when a window refuses the end.
        if (wineboot.state() != QProcess::NotRunning) {
            QEventLoop loop;
            QObject::connect(&wineboot, &QProcess::finished, &loop, &QEventLoop::quit);
            QTimer::singleShot(EndWaitMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
        EXPECT_EQ(wineboot.state(), QProcess::NotRunning);
        EXPECT_EQ(wineboot.exitCode(), 0);
        EXPECT_EQ(readBytes(dataPath), dataFileBytes(table));
        EXPECT_NE(readBytes(dataPath), fileBytes);
        GroupTable saved;
        ASSERT_TRUE(UnitDataLoad(saved, dataPath, prompter.notifier()).ok());
        EXPECT_EQ(saved.UnitGroupNumber(), 3);
        EXPECT_EQ(saved.UnitGroup(1).GroupName, QStringLiteral("圧力"));
        EXPECT_TRUE(prompter.shown().size() == 1) << prompter.messages().join(u'|').toStdString();
    }

    // Runs this thread's events until the program's end leaves the loop, or the wait is over.
    void runUntilEnded()
    {
        QTimer::singleShot(EndWaitMs, [] { QCoreApplication::exit(1); });
        EXPECT_EQ(QCoreApplication::exec(), 0) << "the program did not end at the end of the session";
    }
};

TEST_F(SessionEndTest, TheMainWindowSavesTheEditWhenTheSessionEnds)
{
    openMainForm();
    ProgramEnd end(table, prompter, dataPath);
    {
        frmEditUnitFile editor(table, prompter, *mainForm, dataPath, mainForm.get());
        editor.show();
        deleteFirstGroup(editor);
        control<QPushButton>(&editor, "cmdOK")->click();
    }
    startSessionEnd();
    runUntilEnded();
    expectEndedWithTheEditSaved();
}

// Shown rather than run modally: Wine takes longer to start its processes than a modal window may stay
// open in a test. That the end leaves a modal loop too is held where no Wine is needed (ProgramEndTest).
TEST_F(SessionEndTest, TheOpenEditorClosesAndTheEditIsSaved)
{
    openMainForm();
    ProgramEnd end(table, prompter, dataPath);
    frmEditUnitFile editor(table, prompter, *mainForm, dataPath, mainForm.get());
    editor.show();
    deleteFirstGroup(editor);
    startSessionEnd();
    runUntilEnded();
    EXPECT_FALSE(editor.isVisible());
    expectEndedWithTheEditSaved();
}

TEST_F(SessionEndTest, TheOpenMiniWindowClosesAndTheEditIsSaved)
{
    openMainForm();
    ProgramEnd end(table, prompter, dataPath);
    {
        frmEditUnitFile editor(table, prompter, *mainForm, dataPath, mainForm.get());
        editor.show();
        deleteFirstGroup(editor);
        control<QPushButton>(&editor, "cmdOK")->click();
    }
    mainForm->findChild<QAction*>(QStringLiteral("mnuFileMini"))->trigger();
    QPointer<frmMiniMainForm> mini = mainForm->miniWindow();
    ASSERT_TRUE(mini && mini->isVisible());
    startSessionEnd();
    runUntilEnded();
    EXPECT_TRUE(!mini || !mini->isVisible());
    expectEndedWithTheEditSaved();
}

} // namespace
} // namespace pelvarin::test
