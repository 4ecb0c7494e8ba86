// The data file changed by another program while the window program runs, and the program's end at a
// logout or a termination signal, through the real windows with scripted answers.
#include "ui/convert/ProgramEnd.h"
#include "tests/support/ModalWatchdog.h"
#include "tests/ui_convert/ConvertWindowTest.h"
#include "ui/common/Messages.h"
#include "ui/convert/frmMiniMainForm.h"
#include "ui/editor/frmEditUnitFile.h"

#include <QAction>
#include <QFile>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace pelvarin::test {
namespace {

// A valid one-group file that stands for the other program's version. Its content has to differ
// from what the table under test writes, or a kept file could not be told from an overwritten one.
const QStringList TheirLines = {QStringLiteral(" 1 "), QString(), QStringLiteral("長さ,2,m,cm"),
                                QStringLiteral("1,100"), QStringLiteral("0.01,1")};

class OutsideChangeWindowTest : public ConvertWindowTest
{
protected:
    QByteArray theirs = crlfLines(TheirLines);

    // Built from the table at the moment of the call, so it is what a save made now should leave
    // on disk.
    QByteArray written() const { return dataFileBytes(table); }

    QPushButton* saveButton(frmEditUnitFile& editor) { return control<QPushButton>(&editor, "cmdSave"); }
};

TEST_F(OutsideChangeWindowTest, EditorSaveAsksBeforeOverwritingAnotherProgramsChange)
{
    openMainForm();
    frmEditUnitFile editor(table, prompter, *mainForm, dataPath, mainForm.get());
    editor.show();
    // The other program writes only after the main window and the editor are up, so the change
    // falls in the middle of a session.
    writeBytes(dataPath, theirs);

    prompter.answerNo();
    saveButton(editor)->click();
    ASSERT_EQ(prompter.shown().size(), 1u);
    EXPECT_EQ(prompter.shown()[0].kind, ScriptedPrompter::Kind::Question);
    EXPECT_EQ(prompter.shown()[0].text, QStringLiteral("データファイルが他のプログラムによって変更されています。\r\n") +
                                            QDir::toNativeSeparators(dataPath) +
                                            QStringLiteral("\r\n\r\n上書きしますか？"));
    // No is the default button, so a careless Enter does not overwrite the other program's data.
    EXPECT_FALSE(prompter.shown()[0].defaultYes);
    // No leaves both sides intact: their file on disk, and the editor open so the save can be
    // tried again.
    EXPECT_EQ(readBytes(dataPath), theirs);
    EXPECT_TRUE(editor.isVisible());

    prompter.clear();
    // Answering No did not accept their version as known, so the same click asks again. Yes then
    // writes and reports completion, in that order.
    prompter.answerYes();
    saveButton(editor)->click();
    EXPECT_EQ(prompter.messages(),
              QStringList({messages::dataFileChangedOutside(dataPath), QStringLiteral("書き込みが完了しました")}));
    EXPECT_EQ(readBytes(dataPath), written());

    // What this program wrote itself is no outside change.
    prompter.clear();
    // No answer is scripted here. The save just made must have renewed the fingerprint, or the
    // question would come a third time.
    saveButton(editor)->click();
    EXPECT_EQ(prompter.messages(), QStringList({QStringLiteral("書き込みが完了しました")}));

    // A removed file is asked about too; Yes writes it anew.
    prompter.clear();
    ASSERT_TRUE(QFile::remove(dataPath));
    prompter.answerYes();
    saveButton(editor)->click();
    EXPECT_EQ(prompter.messages(),
              QStringList({messages::dataFileChangedOutside(dataPath), QStringLiteral("書き込みが完了しました")}));
    EXPECT_EQ(readBytes(dataPath), written());
}

TEST_F(OutsideChangeWindowTest, ClosingWithNoEndsTheProgramAndKeepsTheirFile)
{
    // The window closes with either answer; the answer decides only whether the table is written
    // over their file.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        // Each round needs a fresh file and main window, because the round before closed the
        // window and left the file changed.
        useDataFile(sampleLines());
        openMainForm();
        writeBytes(dataPath, theirs);
        prompter.clear();
        prompter.answer(yes);
        mainForm->findChild<QAction*>(QStringLiteral("mnuFileAppClose"))->trigger();
        EXPECT_FALSE(mainForm->isVisible());
        EXPECT_EQ(prompter.messages(), QStringList({messages::dataFileChangedOutside(dataPath)}));
        EXPECT_EQ(readBytes(dataPath), yes ? written() : theirs);
    }
}

class ProgramEndTest : public OutsideChangeWindowTest
{
protected:
    // Leaves the event loops that the end left; a later loop of this test would return at once.
    void TearDown() override
    {
        OutsideChangeWindowTest::TearDown();
        // The exit has to be queued so that it runs inside the exec() below; called before the
        // loop starts it would have no effect. Entering QCoreApplication::exec() clears the quit
        // state that makes later loops return at once.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
};

TEST_F(ProgramEndTest, LogoutClosesTheOpenDialogsAndTheMiniWindowWithoutAskingAndSaves)
{
    // Loadable, but not in the form the writer uses: it writes the count line as " 1 " and drops
    // the extra field. A save therefore changes the bytes, which the last check uses as proof that
    // one took place.
    useDataFile({QStringLiteral("1"), QString(), QStringLiteral("圧力,2,kPa,Pa,extra"), QStringLiteral("1.0,1000.000"),
                 QStringLiteral("0.0010,1")});
    openMainForm();
    ProgramEnd end(table, prompter, dataPath, true);
    mainForm->findChild<QAction*>(QStringLiteral("mnuFileMini"))->trigger();
    // A QPointer turns null if closing deletes the window, so the check below accepts a window
    // that is either hidden or gone.
    QPointer<frmMiniMainForm> mini = mainForm->miniWindow();
    ASSERT_TRUE(mini && mini->isVisible());

    ModalWatchdog watchdog;
    frmEditUnitFile editor(table, prompter, *mainForm, dataPath, mainForm.get());
    bool ended = false;
    // Registered before exec(), which blocks: the logout has to arrive while the dialog's own loop
    // is running. exec() returns here because the end closes the editor.
    whenModal("pelvarin::frmEditUnitFile", [&](QWidget*) {
        ended = true;
        end.endAtLogout(false);
    });
    editor.exec();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(!mini || !mini->isVisible());
    EXPECT_TRUE(prompter.shown().empty()) << prompter.messages().join(u'|').toStdString();
    EXPECT_EQ(readBytes(dataPath), written());
    EXPECT_NE(readBytes(dataPath), fileBytes);
}

TEST_F(ProgramEndTest, AnotherProgramsChangeIsAskedAboutOnlyWhenInteractionIsAllowed)
{
    openMainForm();
    {
        // The block destroys this ProgramEnd before the next ones are made. After No the file
        // stays theirs and the table keeps its old fingerprint, so the rounds below meet the same
        // outside change without writing it again.
        ProgramEnd end(table, prompter, dataPath, true);
        writeBytes(dataPath, theirs);
        prompter.answerNo();
        const std::string said = stderrOf([&] { end.endAtLogout(true); });
        EXPECT_EQ(prompter.messages(), QStringList({messages::dataFileChangedOutside(dataPath)}));
        EXPECT_EQ(readBytes(dataPath), theirs);
        // The user has seen the question, so nothing is repeated on stderr.
        EXPECT_EQ(said, "");
    }
    for (const bool bySignal : {false, true}) {
        SCOPED_TRACE(bySignal ? "signal" : "logout without interaction");
        prompter.clear();
        ProgramEnd end(table, prompter, dataPath, true);
        // A signal does not ask even though a display is present. With nobody to answer, their
        // file is kept and one line on stderr says so.
        const std::string said = stderrOf([&] { bySignal ? end.endAtSignal() : end.endAtLogout(false); });
        EXPECT_TRUE(prompter.shown().empty());
        EXPECT_EQ(readBytes(dataPath), theirs);
        EXPECT_EQ(QString::fromStdString(said), messages::dataFileChangedOutsideKeptLine(dataPath) + u'\n');
    }
}

TEST_F(ProgramEndTest, AFailedSaveIsShownWithOKOnlyWhereSomeoneCanSeeItElseOneLineOnStderr)
{
    openMainForm();
    // The owner took the write bit away: no save replaces the file, not even as root.
    ASSERT_EQ(::chmod(QFile::encodeName(dataPath).constData(), 0444), 0);
    // Two things decide where the failure is told: whether there is a display, and how the program
    // ends. A logout without interaction stays off the screen even with a display, while a signal
    // with one shows the notice.
    struct Case
    {
        const char* name;
        bool display;
        std::function<void(ProgramEnd&)> end;
        bool shown;
    };
    const Case cases[] = {
        {"signal with a display", true, [](ProgramEnd& e) { e.endAtSignal(); }, true},
        {"signal without a display", false, [](ProgramEnd& e) { e.endAtSignal(); }, false},
        {"logout with interaction", true, [](ProgramEnd& e) { e.endAtLogout(true); }, true},
        {"logout without interaction", true, [](ProgramEnd& e) { e.endAtLogout(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.clear();
        ProgramEnd end(table, prompter, dataPath, c.display);
        const QString said = QString::fromStdString(stderrOf([&] { c.end(end); }));
        // The failed save must leave the old content whole, neither emptied nor half written.
        EXPECT_EQ(readBytes(dataPath), fileBytes);
        if (c.shown) {
            ASSERT_EQ(prompter.shown().size(), 1u);
            // A notice has nothing to choose, so the end does not depend on an answer.
            EXPECT_EQ(prompter.shown()[0].kind, ScriptedPrompter::Kind::Notice);
            EXPECT_EQ(prompter.shown()[0].text, QStringLiteral("データファイルに書き込めませんでした。\r\n") +
                                                    QDir::toNativeSeparators(dataPath) +
                                                    QStringLiteral("\r\n(アクセスが拒否されました)"));
            // The failure is told in one place only: on screen with stderr silent, or on stderr
            // with no window.
            EXPECT_EQ(said, QString());
        } else {
            EXPECT_TRUE(prompter.shown().empty());
            // Only the start is compared, up to the path; the text that follows it is left open.
            // The count below then makes sure that everything fits on a single line.
            EXPECT_TRUE(said.startsWith(QStringLiteral("データファイルに書き込めませんでした: ") +
                                        QDir::toNativeSeparators(dataPath)))
                << said.toStdString();
            EXPECT_EQ(said.count(u'\n'), 1);
        }
    }
    ::chmod(QFile::encodeName(dataPath).constData(), 0644);
}

} // namespace
} // namespace pelvarin::test
