// The main window's daily-use fixes and its 表示 menu, driven by keyboard and clipboard.

#include "tests/support/ExpressionCases.h"
#include "tests/support/ModalWatchdog.h"
#include "tests/support/ValueCases.h"
#include "tests/ui_convert/ConvertWindowTest.h"
#include "ui/convert/frmMiniMainForm.h"
#include "ui/view/frmAllUnits.h"
#include "ui/view/frmUnitSearch.h"

#include <QClipboard>
#include <QInputMethodEvent>

#include <functional>

namespace pelvarin::test {
namespace {

// Drives the main window and its mini window with simulated keys, pasted text and input-method
// events, then checks the boxes, the result's tooltip, the clipboard and the messages. Each test
// calls open() before it touches a window, since shortcuts need an active one. MainForm_init then
// picks a group and two units, counted from 1, and typeAndEnter converts. The two windows share
// state: the mini window starts from the main window's result and hands its own back on closing,
// so the order of steps within a test matters. An empty prompter.shown() means that no message was
// raised.
class ViewMenuTest : public ConvertWindowTest
{
protected:
    // Waits until the window is really active, because activateWindow() only asks for it. It
    // returns void because ASSERT_TRUE leaves a function with a plain return.
    void open()
    {
        openMainForm();
        mainForm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mainForm.get()));
    }
    // These accessors serve the main window. The mini window has boxes with the same object names,
    // so the tests reach those through mini->findChild instead.
    QLineEdit* value() const { return control<QLineEdit>("txtPrevUnitValue"); }
    QLineEdit* resultBox() const { return control<QLineEdit>("txtResult"); }
    QComboBox* list(const char* name) const { return control<QComboBox>(name); }
    // Types text into the value box and presses Enter.
    void typeAndEnter(const QString& text)
    {
        // Clearing first makes the text replace what the last conversion left in the box; typed
        // keys would otherwise add to it.
        value()->setFocus();
        value()->clear();
        typeText(value(), text);
        QTest::keyClick(value(), Qt::Key_Return);
    }
};

// Presses Ctrl+E, Ctrl+L, Ctrl+F and Ctrl+M with the focus in each of the two text boxes, because
// a focused line edit may claim a key before it counts as a menu shortcut.
TEST_F(ViewMenuTest, MenuShortcutsWinOverTheTextBoxesOwnBindings)
{
    open();
    for (QWidget* focus : std::initializer_list<QWidget*>{value(), resultBox()}) {
        focus->setFocus();
        bool editorSeen = false;
        // Set up before the key press, because a modal editor holds control until it is closed.
        // The handler notes that it came up and accepts it by method name, which needs no editor
        // type here.
        whenModal("pelvarin::frmEditUnitFile", [&](QWidget* editor) {
            editorSeen = true;
            QMetaObject::invokeMethod(editor, "accept");
        });
        QTest::keyClick(focus, Qt::Key_E, Qt::ControlModifier);
        EXPECT_TRUE(editorSeen);
        // Offscreen has no window manager to hand the activation back once the modal editor closes.
        mainForm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mainForm.get()));
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_L, Qt::ControlModifier);
        // An ASSERT rather than an EXPECT, since the next lines go through this pointer.
        ASSERT_NE(mainForm->allUnitsWindow(), nullptr);
        EXPECT_TRUE(mainForm->allUnitsWindow()->isVisible());
        mainForm->allUnitsWindow()->close();

        mainForm->activateWindow();
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_F, Qt::ControlModifier);
        ASSERT_NE(mainForm->searchWindow(), nullptr);
        mainForm->searchWindow()->close();

        mainForm->activateWindow();
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_M, Qt::ControlModifier);
        ASSERT_NE(mainForm->miniWindow(), nullptr);
        // Ctrl+M puts the mini window in the main window's place. The main window therefore has to
        // come back and be active again before the next box can take the focus.
        EXPECT_FALSE(mainForm->isVisible());
        mainForm->miniWindow()->close();
        QCoreApplication::processEvents();
        mainForm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mainForm.get()));
    }
    QCoreApplication::processEvents();
}

TEST_F(ViewMenuTest, EnterConvertsAndTheResultShowsItsStartWithTheWholeLineAsTooltip)
{
    open();
    // Positions count from 1, so 4 is the fourth unit of the group: 1234.5 m / 1000 = 1.2345 km.
    mainForm->MainForm_init(1, 1, 4); // m -> km in 長さ
    typeAndEnter(QStringLiteral("1234.5"));
    EXPECT_EQ(resultBox()->text(), QStringLiteral(" 1234.5 [m] = 1.2345 [km]"));
    // QLineEdit::setText leaves the cursor at the end, which would scroll a long line to its tail;
    // position 0 keeps the start in view.
    EXPECT_EQ(resultBox()->cursorPosition(), 0);
    // The added newline makes the check fail if the tooltip held the result line alone.
    EXPECT_TRUE(resultBox()->toolTip().startsWith(resultBox()->text() + u'\n'));

    // The mini window's value box converts on Enter too.
    mainForm->findChild<QAction*>(QStringLiteral("mnuFileMini"))->trigger();
    frmMiniMainForm* mini = mainForm->miniWindow();
    ASSERT_NE(mini, nullptr);
    auto* miniValue = mini->findChild<QLineEdit*>(QStringLiteral("txtPrevUnitValue"));
    miniValue->clear();
    typeText(miniValue, QStringLiteral("2"));
    // Key_Enter with the keypad modifier is the number pad's key, a different code from the
    // Key_Return used by typeAndEnter.
    QTest::keyClick(miniValue, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(mini->findChild<QLineEdit*>(QStringLiteral("txtResult"))->text(), QStringLiteral(" 2 [m] = 0.002 [km]"));
    mini->close();
    EXPECT_TRUE(prompter.shown().empty());
}

// Each step acts in one window and reads the tooltip of a result box: the result line, then the two
// factors behind it, for as long as the line is the one the program wrote.
TEST_F(ViewMenuTest, TheResultsTooltipShowsTheFactorsBehindTheLine)
{
    open();
    mainForm->MainForm_init(2, 1, 2); // kPa -> Pa
    // Stays null until the third step opens the mini window. miniBox captures it by reference, so
    // it may be called only from then on.
    frmMiniMainForm* mini = nullptr;
    const auto miniBox = [&](const char* name) { return mini->findChild<QLineEdit*>(QString::fromLatin1(name)); };
    // The factor of the current direction comes first, so swapping the units swaps these two lines
    // as well.
    const QString kPaToPa = QStringLiteral("\n1 [kPa] = 1000 [Pa]\n1 [Pa] = 0.001 [kPa]");
    const QString paToKPa = QStringLiteral("\n1 [Pa] = 0.001 [kPa]\n1 [kPa] = 1000 [Pa]");
    // The steps build on each other and cannot be reordered or run alone: each starts from the
    // units, value and result that the one before it left.
    const struct
    {
        const char* what;
        std::function<void()> act;
        // A function instead of a pointer, because the mini window's box does not exist yet when
        // this table is built.
        std::function<QLineEdit*()> box;
        QString tip;
    } steps[] = {
        {"a conversion", [&] { typeAndEnter(QStringLiteral("2")); }, [&] { return resultBox(); },
         QStringLiteral(" 2 [kPa] = 2000 [Pa]") + kPaToPa},
        {"入れ替え", [&] { QTest::keyClick(value(), Qt::Key_R, Qt::ControlModifier); }, [&] { return resultBox(); },
         QStringLiteral(" 2 [Pa] = 0.002 [kPa]") + paToKPa},
        {"the mini window takes them over",
         [&] {
             mainForm->findChild<QAction*>(QStringLiteral("mnuFileMini"))->trigger();
             mini = mainForm->miniWindow();
         },
         [&] { return miniBox("txtResult"); }, QStringLiteral(" 2 [Pa] = 0.002 [kPa]") + paToKPa},
        {"a conversion in the mini window",
         [&] {
             // 3万 is 30000, and 30000 Pa x 0.001 = 30 kPa. The line keeps the value as it was
             // written.
             miniBox("txtPrevUnitValue")->setText(QStringLiteral("3万"));
             QTest::keyClick(miniBox("txtPrevUnitValue"), Qt::Key_Return);
         },
         [&] { return miniBox("txtResult"); }, QStringLiteral(" 3万 [Pa] = 30 [kPa]") + paToKPa},
        {"the hand-over from the mini window",
         [&] {
             mini->close();
             // Runs posted deletions now instead of on return to the event loop, so the main
             // window's box is read once the mini window is done with. After this, mini must not
             // be used until the last step sets it again.
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         },
         [&] { return resultBox(); }, QStringLiteral(" 3万 [Pa] = 30 [kPa]") + paToKPa},
        {"the user's own text",
         [&] {
             // End puts the cursor behind the line, so the mark is appended. One changed character
             // is enough for the tooltip to drop the factors and repeat just the box's text.
             resultBox()->setFocus();
             QTest::keyClick(resultBox(), Qt::Key_End);
             typeText(resultBox(), QStringLiteral("!"));
         },
         [&] { return resultBox(); }, QStringLiteral(" 3万 [Pa] = 30 [kPa]!")},
        {"which the mini window takes over as it is",
         [&] {
             mainForm->findChild<QAction*>(QStringLiteral("mnuFileMini"))->trigger();
             mini = mainForm->miniWindow();
         },
         [&] { return miniBox("txtResult"); }, QStringLiteral(" 3万 [Pa] = 30 [kPa]!")},
    };
    for (const auto& step : steps) {
        step.act();
        ASSERT_NE(step.box(), nullptr) << step.what;
        EXPECT_EQ(step.box()->toolTip(), step.tip) << step.what;
    }
    mini->close();
    EXPECT_TRUE(prompter.shown().empty());
}

// The value rule, typed into the value box as a user types it.
TEST_F(ViewMenuTest, TheValueBoxReadsTheValueRule)
{
    open();
    // With the same unit on both sides the factor is 1, so the answer is the number that was read
    // from the typed text.
    mainForm->MainForm_init(1, 1, 1); // m -> m
    for (const ValueCase& c : valueCases()) {
        // Message list and result box are emptied for each case; otherwise a refused value could
        // pass or fail on what the previous case left.
        prompter.clear();
        resultBox()->clear();
        typeAndEnter(c.typed);
        // An empty value marks a case that must be refused: exactly one message, and a result box
        // that stays empty.
        if (c.value.isEmpty()) {
            EXPECT_EQ(prompter.messages(), QStringList{c.refusal}) << c.typed.toStdString();
            EXPECT_EQ(resultBox()->text(), QString()) << c.typed.toStdString();
        } else {
            EXPECT_TRUE(prompter.shown().empty()) << c.typed.toStdString();
            EXPECT_EQ(resultBox()->text(),
                      u' ' + c.shown + QStringLiteral(" [m] = ") + c.value + QStringLiteral(" [m]"));
        }
    }
}

// Expressions, typed into the value box as a user types them.
TEST_F(ViewMenuTest, TheValueBoxWorksOutExpressions)
{
    // Comes before open(), so that the window starts with the units that the cases name.
    useDataFile(expressionDataLines());
    open();
    const QStringList units = comboTexts(list("cboPrevUnit"));
    for (const ExpressionCase& c : expressionCases()) {
        // indexOf counts from 0 and MainForm_init from 1, hence the + 1. Both units are looked up
        // in the list of cboPrevUnit.
        mainForm->MainForm_init(1, int(units.indexOf(c.from)) + 1, int(units.indexOf(c.to)) + 1);
        prompter.clear();
        resultBox()->clear();
        typeAndEnter(c.typed);
        if (c.answer.isEmpty()) {
            // The lines of a refusal arrive as one message joined with CR LF, not as several
            // messages.
            EXPECT_EQ(prompter.messages(), QStringList{c.message.join(QStringLiteral("\r\n"))})
                << c.typed.toStdString();
            EXPECT_EQ(resultBox()->text(), QString()) << c.typed.toStdString();
        } else {
            EXPECT_TRUE(prompter.shown().empty()) << c.typed.toStdString();
            EXPECT_EQ(resultBox()->text(), u' ' + c.shown + QStringLiteral(" [") + c.from + QStringLiteral("] = ") +
                                               c.answer + QStringLiteral(" [") + c.to + u']');
        }
    }
    // In a value box a text that starts with -- is no option: it is minus minus 3.
    mainForm->MainForm_init(1, 1, 2);
    typeAndEnter(QStringLiteral("--3"));
    EXPECT_EQ(resultBox()->text(), QStringLiteral(" --3 [m] = 300 [cm]"));
}

// A large answer is read in 万進法 in the result box's tooltip, between the line and its factors, in both
// windows and across the hand-over; the box itself and what is copied stay the answer.
TEST_F(ViewMenuTest, TheResultsTooltipReadsALargeAnswerInMan)
{
    open();
    mainForm->MainForm_init(2, 1, 2); // kPa -> Pa
    const QString factors = QStringLiteral("\n1 [kPa] = 1000 [Pa]\n1 [Pa] = 0.001 [kPa]");
    // 123456.7895 x 1000 = 123456789.5, which splits into groups of four digits from the point:
    // 1億, 2345万, 6789.5.
    typeAndEnter(QStringLiteral("123456.7895"));
    EXPECT_EQ(resultBox()->text(), QStringLiteral(" 123456.7895 [kPa] = 123456789.5 [Pa]"));
    EXPECT_EQ(resultBox()->toolTip(),
              QStringLiteral(" 123456.7895 [kPa] = 123456789.5 [Pa]\n1億2345万6789.5") + factors);
    // 9999 is still below 1万, so the tooltip has no reading line and the factors follow the result
    // directly.
    typeAndEnter(QStringLiteral("9.999"));
    EXPECT_EQ(resultBox()->toolTip(), QStringLiteral(" 9.999 [kPa] = 9999 [Pa]") + factors);

    // 2 x 15000 = 30000 kPa, times 1000 is 30000000 Pa, or 3000万.
    typeAndEnter(QStringLiteral("2×1.5万"));
    const QString line = QStringLiteral(" 2×1.5万 [kPa] = 30000000 [Pa]");
    EXPECT_EQ(resultBox()->toolTip(), line + QStringLiteral("\n3000万") + factors);
    mainForm->findChild<QAction*>(QStringLiteral("mnuFileMini"))->trigger();
    frmMiniMainForm* mini = mainForm->miniWindow();
    ASSERT_NE(mini, nullptr);
    auto* miniResult = mini->findChild<QLineEdit*>(QStringLiteral("txtResult"));
    EXPECT_EQ(miniResult->toolTip(), line + QStringLiteral("\n3000万") + factors);
    auto* miniValue = mini->findChild<QLineEdit*>(QStringLiteral("txtPrevUnitValue"));
    // 1e13 x 1000 = 1E+16, which is 1京: the reading is given even where the answer itself is
    // written with an exponent.
    miniValue->setText(QStringLiteral("1e13"));
    QTest::keyClick(miniValue, Qt::Key_Return);
    EXPECT_EQ(miniResult->toolTip(), QStringLiteral(" 1e13 [kPa] = 1E+16 [Pa]\n1京") + factors);
    mini->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(resultBox()->toolTip(), QStringLiteral(" 1e13 [kPa] = 1E+16 [Pa]\n1京") + factors);
    EXPECT_TRUE(prompter.shown().empty());
}

// Full-width characters are replaced in the value box itself, not merely understood by the
// conversion. The test takes each way text can get in: typing, pasting, setText and an input
// method.
TEST_F(ViewMenuTest, FullWidthNumbersFoldAsTheyAreCommitted)
{
    open();
    mainForm->MainForm_init(2, 1, 2); // kPa -> Pa
    typeAndEnter(QStringLiteral("１２３"));
    EXPECT_EQ(value()->text(), QStringLiteral("123"));
    EXPECT_EQ(resultBox()->text(), QStringLiteral(" 123 [kPa] = 123000 [Pa]"));

    // Pasted text folds too; only the listed characters change.
    value()->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("－１．５Ｅ＋２"));
    value()->setFocus();
    QTest::keyClick(value(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(value()->text(), QStringLiteral("-1.5E+2"));
    // The minus here is the mathematical sign, not the full-width one pasted above; both become a
    // plain hyphen. The letter keeps its case, so ｅ gives e.
    value()->setText(QStringLiteral("−３ｅ１"));
    EXPECT_EQ(value()->text(), QStringLiteral("-3e1"));
    value()->clear();
    // The full-width x and the full-width space stay as they are; only the digit is folded.
    typeText(value(), QStringLiteral("１ｘ　"));
    EXPECT_EQ(value()->text(), QStringLiteral("1ｘ　"));

    // While an input method composes, its text is left alone; what it commits is folded.
    value()->clear();
    // The first argument is preedit text, which is not part of text() until it is committed.
    // Folding it early would disturb the composition.
    QInputMethodEvent composing(QStringLiteral("１２"), {});
    QCoreApplication::sendEvent(value(), &composing);
    EXPECT_EQ(value()->text(), QString());
    EXPECT_EQ(value()->displayText(), QString());
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("１２"));
    QCoreApplication::sendEvent(value(), &committed);
    EXPECT_EQ(value()->text(), QStringLiteral("12"));
}

TEST_F(ViewMenuTest, SwapExchangesTheUnitsAndConvertsAgain)
{
    open();
    mainForm->MainForm_init(2, 1, 2);
    value()->setFocus();
    QTest::keyClick(value(), Qt::Key_R, Qt::ControlModifier); // nothing converted yet: no result, no message
    // positions() counts from 0, as group, source unit, target unit. The start of (2, 1, 2) is {1,
    // 0, 1} here, and the swap makes it {1, 1, 0}.
    EXPECT_EQ(positions(mainForm.get()), (std::array<int, 3>{1, 1, 0}));
    EXPECT_EQ(resultBox()->text(), QString());

    typeAndEnter(QStringLiteral("2"));
    EXPECT_EQ(resultBox()->text(), QStringLiteral(" 2 [Pa] = 0.002 [kPa]"));
    QTest::keyClick(value(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(positions(mainForm.get()), (std::array<int, 3>{1, 0, 1}));
    EXPECT_EQ(resultBox()->text(), QStringLiteral(" 2 [kPa] = 2000 [Pa]"));

    // The reconversion reads the value as a conversion does: 万 and the rest of the value rule.
    value()->setText(QStringLiteral("1.5万"));
    QTest::keyClick(value(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(resultBox()->text(), QStringLiteral(" 1.5万 [Pa] = 15 [kPa]"));
    // An expression too.
    value()->setText(QStringLiteral("1/2"));
    QTest::keyClick(value(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(resultBox()->text(), QStringLiteral(" 1/2 [kPa] = 500 [Pa]"));
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(ViewMenuTest, CopyPutsTheLastResultsNumberAloneOnTheClipboard)
{
    open();
    // A marker text: if it is still there after the shortcut, nothing was copied.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    value()->setFocus();
    QTest::keyClick(value(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before")); // no conversion yet

    mainForm->MainForm_init(1, 1, 2);
    // 1.5 m is 150 cm. The spaces typed around the value do no harm, and the clipboard gets the
    // number without its unit.
    typeAndEnter(QStringLiteral(" 1.5 "));
    QTest::keyClick(value(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("150"));

    // A conversion in the mini window is the last one when it hands back.
    mainForm->findChild<QAction*>(QStringLiteral("mnuFileMini"))->trigger();
    frmMiniMainForm* mini = mainForm->miniWindow();
    auto* miniValue = mini->findChild<QLineEdit*>(QStringLiteral("txtPrevUnitValue"));
    miniValue->setText(QStringLiteral("3"));
    QTest::keyClick(miniValue, Qt::Key_Return);
    mini->close();
    mainForm->findChild<QAction*>(QStringLiteral("mnuViewCopy"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("300"));

    // Once the user has changed the result box, its number is gone with it: nothing is copied, and
    // nothing said. The same holds for a result box changed in the mini window.
    QCoreApplication::processEvents();
    // One round edits the result box of the main window, the other that of the mini window before
    // it hands back.
    for (const bool inMini : {false, true}) {
        // Makes a fresh result of 400 cm, so there is a number that would be copied if the box
        // were left alone.
        typeAndEnter(QStringLiteral("4"));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QLineEdit* box = resultBox();
        if (inMini) {
            mainForm->findChild<QAction*>(QStringLiteral("mnuFileMini"))->trigger();
            mini = mainForm->miniWindow();
            box = mini->findChild<QLineEdit*>(QStringLiteral("txtResult"));
        }
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        // Removes only the closing bracket. The number is still readable in the box, yet the line
        // no longer counts as the program's own.
        QTest::keyClick(box, Qt::Key_Backspace);
        if (inMini) {
            mini->close();
            QCoreApplication::processEvents(); // the closed mini window goes
        }
        // Brings the focus back to the main window's value box, so that the copy shortcut is
        // pressed there in both rounds.
        value()->setFocus();
        QTest::keyClick(value(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before")) << inMini;
    }
    EXPECT_TRUE(prompter.shown().empty());
}

// The mini window gets the press of Ctrl but never its release, which goes to another window. If
// it still took Ctrl as held, a bare M would act as Ctrl+M and leave the mini window.
TEST_F(ViewMenuTest, TheMiniWindowForgetsCtrlWhenItLosesTheFocus)
{
    open();
    mainForm->findChild<QAction*>(QStringLiteral("mnuFileMini"))->trigger();
    // A QPointer turns null when the window is deleted, so the checks below can look at it even
    // after it has gone.
    QPointer<frmMiniMainForm> mini = mainForm->miniWindow();
    ASSERT_NE(mini, nullptr);
    mini->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mini));
    // Keys go to the window handle here, not to a chosen widget, so they take the window's own
    // path to whatever has the focus.
    QTest::keyPress(mini->windowHandle(), Qt::Key_Control);

    // Ctrl is let go over another window.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QTest::keyRelease(other.windowHandle(), Qt::Key_Control);

    mini->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mini));
    QTest::keyClick(mini->windowHandle(), Qt::Key_M);
    EXPECT_FALSE(mini.isNull());
    EXPECT_TRUE(mini && mini->isVisible());
    // The counterpart: with Ctrl really held, M does leave. Deleted or merely hidden both count,
    // as either may be the state after one pass of events.
    QTest::keyClick(mini->windowHandle(), Qt::Key_M, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(mini.isNull() || !mini->isVisible());
}

} // namespace
} // namespace pelvarin::test
