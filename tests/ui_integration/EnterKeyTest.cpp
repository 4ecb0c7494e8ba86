// Enter on a focused push button presses it, in every window and dialog; where the focus is elsewhere
// Enter does what it did before, and no button is pressed behind the user's back.

#include "tests/support/ModalWatchdog.h"
#include "tests/support/RecordingEditor.h"
#include "tests/ui_convert/ConvertWindowTest.h"
#include "ui/about/frmAbout.h"
#include "ui/combine/frmGroupCombine.h"
#include "ui/common/Messages.h"
#include "ui/convert/frmMiniMainForm.h"
#include "ui/editor/frmEditUnitFile.h"
#include "ui/editor/frmNameChange.h"
#include "ui/entry/frmAddUnit.h"
#include "ui/entry/frmAddUnitGroup.h"
#include "ui/entry/frmBatchAdd.h"
#include "ui/exchange/frmExport.h"
#include "ui/view/frmConsistencyCheck.h"

#include <QCheckBox>
#include <QDialog>

#include <functional>

namespace pelvarin::test {
namespace {

// Puts the focus on a button, presses Enter at window level and checks an effect that only the
// button's handler would have. The first test is driven by a table: a row gives a window factory,
// a button's object name, a preparation step and a check, and one loop runs the rows in order. The
// rows share the main window, the prompter and a flag for opened dialogs, so the loop resets these
// before each row. The second test covers the opposite cases: Enter on a check box, Enter in a
// text box, and the repeats of a held key.
class EnterKeyTest : public ConvertWindowTest
{
protected:
    // The base fixture is set up first, then the main window is opened, so that mainForm exists
    // for the factories that pass it on or return it.
    void SetUp() override
    {
        ConvertWindowTest::SetUp();
        openMainForm();
    }

    // Gives window the focus on control and presses Enter where the keyboard is: the window.
    static void pressEnterOn(QWidget* window, QWidget* control, Qt::Key key = Qt::Key_Return)
    {
        // The ASSERT macros here return from this helper only. A failure is recorded, but the
        // calling test carries on with its next statement.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        control->setFocus(Qt::TabFocusReason);
        // A control that refuses the focus, a disabled one for instance, stops the helper here;
        // otherwise Enter would go to some other widget and the result would mislead.
        ASSERT_EQ(QApplication::focusWidget(), control);
        // Sending the key to the QWindow lets Qt route it to the focused widget, as with a real
        // keyboard. The keypad's Enter carries KeypadModifier, as it does on a real key press.
        QTest::keyClick(window->windowHandle(), key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCoreApplication::processEvents();
    }

    // Gives the states in the order findChildren meets the boxes. Comparing them with a list of
    // four equal values checks the number of boxes along with their state.
    static QList<bool> ticks(QWidget* dialog)
    {
        QList<bool> ticked;
        for (const QCheckBox* box : dialog->findChildren<QCheckBox*>())
            ticked << box->isChecked();
        return ticked;
    }
};

TEST_F(EnterKeyTest, EnterPressesTheFocusedButtonOfEveryWindow)
{
    RecordingEditor editor(table, 1);
    using Make = std::function<QWidget*()>;
    // Hands out the fixture's own window, where the other factories make a new one; the loop tells
    // the two apart by the pointer before it takes ownership.
    const Make main = [&]() -> QWidget* { return mainForm.get(); };
    const Make mini = [&]() -> QWidget* { return new frmMiniMainForm(table, prompter, *mainForm); };
    const Make editorWindow = [&]() -> QWidget* { return new frmEditUnitFile(table, prompter, *mainForm, dataPath); };
    const Make rename = [&]() -> QWidget* {
        return new frmNameChange(frmNameChange::Mode::GroupNames, table, prompter, editor);
    };
    const Make addUnit = [&]() -> QWidget* { return new frmAddUnit(table, prompter, editor); };
    const Make addGroup = [&]() -> QWidget* { return new frmAddUnitGroup(table, prompter, editor); };
    const Make batch = [&]() -> QWidget* { return new frmBatchAdd(table, prompter, editor); };
    const Make combine = [&]() -> QWidget* { return new frmGroupCombine(table, prompter, editor); };
    const Make exportDialog = [&]() -> QWidget* { return new frmExport(table, prompter); };

    // What shows that a button's handler ran.
    using Check = std::function<void(QWidget * window)>;
    const Check closes = [](QWidget* window) { EXPECT_FALSE(window->isVisible()); };
    // The text is captured by value because the parameter is gone once says returns, while the
    // check runs later. The comparison is with a whole list, so a second message fails it too.
    const auto says = [&](QString text) -> Check {
        return [&, text](QWidget* window) {
            EXPECT_EQ(prompter.messages(), QStringList{text});
            EXPECT_TRUE(window->isVisible());
        };
    };
    const auto converts = [&](const char* resultLine) -> Check {
        return [resultLine](QWidget* window) {
            EXPECT_EQ(window->findChild<QLineEdit*>(QStringLiteral("txtResult"))->text(),
                      QString::fromUtf8(resultLine));
        };
    };
    // Set by the callback in arm and read by openedDialog, both through a reference, so it must
    // outlive the rows and be cleared before each one.
    bool opened = false;
    // Set before Enter: the dialog the button opens is closed again as soon as it is up.
    const auto arm = [&](const char* dialogClass) {
        return [&, dialogClass](QWidget*) {
            // The watch has to be in place before Enter, since a modal dialog holds up the code
            // that opened it until someone closes it.
            whenModal(dialogClass, [&](QWidget* dialog) {
                opened = true;
                static_cast<QDialog*>(dialog)->reject();
            });
        };
    };
    const Check openedDialog = [&](QWidget*) { EXPECT_TRUE(opened); };
    const auto fileDialog = [&](ScriptedPrompter::Kind kind) -> Check {
        return [&, kind](QWidget* window) {
            // Stops before front() is called on an empty list, which would be undefined behaviour.
            ASSERT_EQ(prompter.shown().size(), 1U);
            EXPECT_EQ(prompter.shown().front().kind, kind);
            EXPECT_TRUE(window->isVisible());
        };
    };
    // A callable that does nothing, because the loop calls before for each row and an empty
    // std::function would throw.
    const std::function<void(QWidget*)> nothing = [](QWidget*) {};

    struct Row
    {
        // Used only in the failure trace, so rows may share it; button, by contrast, is the object
        // name that findChild looks up.
        const char* window;
        Make make;
        const char* button;
        std::function<void(QWidget* window)> before;
        Check check;
    };
    // The convert rows can be followed by hand: 1 kPa is 1000 Pa, so 2 kPa gives 2000 Pa, and the
    // other way round 3 Pa gives 0.003 kPa.
    const Row rows[] = {
        {"main window", main, "cmdConvert",
         [&](QWidget*) {
             mainForm->MainForm_init(2, 1, 2);
             mainForm->setValueText(QStringLiteral("2"));
         },
         converts(" 2 [kPa] = 2000 [Pa]")},
        {"mini window", mini, "cmdConvert",
         [&](QWidget* window) {
             static_cast<frmMiniMainForm*>(window)->MainForm_init(2, 2, 1);
             window->findChild<QLineEdit*>(QStringLiteral("txtPrevUnitValue"))->setText(QStringLiteral("3"));
         },
         converts(" 3 [Pa] = 0.003 [kPa]")},
        {"mini window", mini, "cmdClose", nothing,
         [&](QWidget* window) {
             // Closing the mini window must leave the main window showing, so the plain closes
             // check would not be enough here.
             EXPECT_FALSE(window->isVisible());
             EXPECT_TRUE(mainForm->isVisible());
         }},
        {"consistency check", [&]() -> QWidget* { return new frmConsistencyCheck(table); }, "cmdClose", nothing,
         closes},
        {"about", []() -> QWidget* { return new frmAbout; }, "cmdOK", nothing, closes},
        {"editor", editorWindow, "cmdAddUnitGroup", arm("pelvarin::frmAddUnitGroup"), openedDialog},
        {"editor", editorWindow, "cmdGroupCombine", arm("pelvarin::frmGroupCombine"), openedDialog},
        {"editor", editorWindow, "cmdDelUnitGroup", [&](QWidget*) { prompter.answerNo(); },
         says(messages::deleteGroupQuestion(QStringLiteral("長さ"), 4))},
        {"editor", editorWindow, "cmdGroupNameChange", arm("pelvarin::frmNameChange"), openedDialog},
        {"editor", editorWindow, "cmdAddUnit", arm("pelvarin::frmAddUnit"), openedDialog},
        {"editor", editorWindow, "cmdBatchAdd", arm("pelvarin::frmBatchAdd"), openedDialog},
        {"editor", editorWindow, "cmdDelUnit", [&](QWidget*) { prompter.answerNo(); },
         says(messages::deleteUnitsQuestion())},
        {"editor", editorWindow, "cmdUnitNameChange", arm("pelvarin::frmNameChange"), openedDialog},
        {"editor", editorWindow, "cmdImport", [&](QWidget*) { prompter.chooseOpenFile(QString()); },
         fileDialog(ScriptedPrompter::Kind::OpenFile)},
        {"editor", editorWindow, "cmdExport", arm("pelvarin::frmExport"), openedDialog},
        {"editor", editorWindow, "cmdSave", nothing, says(messages::dataFileWritten())},
        {"editor", editorWindow, "cmdOK", nothing, closes},
        {"rename", rename, "cmdChange", nothing,
         [](QWidget* window) {
             // Being hidden alone would not tell this button from cmdCancel; the result does.
             EXPECT_FALSE(window->isVisible());
             EXPECT_EQ(static_cast<QDialog*>(window)->result(), QDialog::Accepted);
         }},
        {"rename", rename, "cmdCancel", nothing, closes},
        {"add unit", addUnit, "cmdAddUnit", nothing, says(messages::fillEveryField())},
        {"add unit", addUnit, "cmdCancel", nothing, closes},
        {"new group", addGroup, "cmdAddUnitGroup", nothing, says(messages::fillEveryField())},
        {"new group", addGroup, "cmdCancel", nothing, closes},
        {"batch add", batch, "cmdAddUnit", nothing, says(messages::enterUnitsToAdd())},
        {"batch add", batch, "cmdCancel", nothing, closes},
        {"combine", combine, "cmdCombine", nothing, says(messages::badGroupOrUnitNames())},
        {"combine", combine, "cmdCancel", nothing, closes},
        {"export", exportDialog, "cmdAllSelected", nothing,
         [&](QWidget* window) { EXPECT_EQ(ticks(window), QList<bool>(4, true)); }},
        {"export", exportDialog, "cmdAllRelease",
         [](QWidget* window) {
             // Ticks the boxes first, so that the check for four unticked boxes can pass only if
             // the button did its work.
             for (QCheckBox* box : window->findChildren<QCheckBox*>())
                 box->setChecked(true);
         },
         [&](QWidget* window) { EXPECT_EQ(ticks(window), QList<bool>(4, false)); }},
        {"export", exportDialog, "cmdExport", [&](QWidget*) { prompter.chooseSaveFile(QString()); },
         fileDialog(ScriptedPrompter::Kind::SaveFile)},
        {"export", exportDialog, "cmdCancel", nothing, closes},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.window) + ": " + row.button);
        prompter.clear();
        opened = false;
        // Puts the main window back on a known selection, as earlier rows move it: the first one
        // leaves it at 2, 1, 2.
        mainForm->MainForm_init(1, 1, 1);
        QWidget* window = row.make();
        // Owns only a window made for this row. For the main window it stays null, or the
        // fixture's window would be deleted twice.
        std::unique_ptr<QWidget> made(window == mainForm.get() ? nullptr : window);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        auto* button = window->findChild<QPushButton*>(QString::fromLatin1(row.button));
        ASSERT_NE(button, nullptr);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // Runs once the window is active and before the key, so that typed values, scripted
        // answers and modal watches are ready when the handler starts.
        row.before(window);
        pressEnterOn(window, button);
        row.check(window);
        if (made && made->isVisible())
            made->close();
        // An answer left over means that the question it was scripted for never came.
        EXPECT_EQ(prompter.pendingAnswers(), 0);
    }
}

TEST_F(EnterKeyTest, EnterElsewhereDoesWhatItDidBeforeAndAHeldEnterPressesOnce)
{
    // The fault that once ticked every group: the focus leaves "全て選択" for a check box, and Enter
    // there must not press the button that had the focus last.
    frmExport dialog(table, prompter);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* selectAll = dialog.findChild<QPushButton*>(QStringLiteral("cmdAllSelected"));
    const QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
    // Enter on the button ticks the boxes and makes it the last button focused. They are then
    // cleared, so a single tick after Enter on a box would show that the button had been pressed
    // again.
    for (QCheckBox* box : {boxes.first(), boxes.last()}) {
        pressEnterOn(&dialog, selectAll, Qt::Key_Enter);
        for (QCheckBox* each : boxes)
            each->setChecked(false);
        pressEnterOn(&dialog, box);
        pressEnterOn(&dialog, box, Qt::Key_Enter);
        EXPECT_EQ(ticks(&dialog), QList<bool>(4, false));
        EXPECT_TRUE(dialog.isVisible());
    }

    // A value box converts on Enter, as it always did.
    mainForm->MainForm_init(2, 1, 2);
    auto* value = control<QLineEdit>("txtPrevUnitValue");
    value->setText(QStringLiteral("4"));
    pressEnterOn(mainForm.get(), value);
    EXPECT_EQ(control<QLineEdit>("txtResult")->text(), QStringLiteral(" 4 [kPa] = 4000 [Pa]"));

    // Asked before the editor opens, because saving there adds a message of its own.
    EXPECT_TRUE(prompter.shown().empty());

    // The key's repeats while it is held press nothing more.
    frmEditUnitFile editor(table, prompter, *mainForm, dataPath);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    auto* save = editor.findChild<QPushButton*>(QStringLiteral("cmdSave"));
    pressEnterOn(&editor, save);
    for (int repeat = 0; repeat < 2; ++repeat) {
        // The last argument marks the event as an auto-repeat. It is sent straight to the button,
        // which already had its one real press.
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(save, &held);
    }
    // One press and two repeats must leave exactly one message; a repeat that counted would make
    // the list longer.
    EXPECT_EQ(prompter.messages(), QStringList{messages::dataFileWritten()});
}

} // namespace
} // namespace pelvarin::test
