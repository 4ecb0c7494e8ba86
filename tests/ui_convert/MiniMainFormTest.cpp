/*
 * Tests the small converter window against a live main window. Opening it from the menu or with
 * Ctrl+M hides the main window and carries over the chosen group, both units and both texts;
 * closing it carries them back and shows the main window again. The fixture keeps a guarded
 * pointer to the small window, because closing it leads to its deletion while the test still runs.
 * Keyboard tests send separate press and release events to the native window, since the Ctrl
 * shortcuts depend on which key events that window itself has seen. Other tests cover conversion,
 * refused input, out-of-date lists and the layout.
 */
#include "ConvertWindowTest.h"

#include "tests/support/CaptionRoom.h"
#include "ui/convert/frmMiniMainForm.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

namespace pelvarin::test {
namespace {

class MiniMainFormTest : public ConvertWindowTest
{
protected:
    // Does not own the window. The guarded pointer turns null once the window is destroyed, so a
    // test can check that the window is gone without touching freed memory.
    QPointer<frmMiniMainForm> mini;

    void SetUp() override
    {
        // The base set-up runs first, then the main window is opened, so each test body starts
        // with mainForm ready to use.
        ConvertWindowTest::SetUp();
        openMainForm();
    }

    // Goes through the menu action, as a user would, and then fetches the window the main form
    // created. Waiting for exposure matters because press and release need a native window that
    // can already take events.
    void openMini()
    {
        mainForm->findChild<QAction*>(QStringLiteral("mnuFileMini"))->trigger();
        mini = mainForm->miniWindow();
        ASSERT_NE(mini, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mini.data()));
    }
    template<class T> T* miniControl(const char* name) const { return control<T>(mini.data(), name); }
    // Keys as the keyboard delivers them: to the window, which hands them to the focused control.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyPress(mini->windowHandle(), key, modifiers);
    }
    // Needs the small window to be still there. After a key press that closes it, the release has
    // to go to the main window's handle instead, as closeMini does.
    void release(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyRelease(mini->windowHandle(), key, modifiers);
    }
    // A closed window can exist for a while before its deferred delete runs, so both the pointer
    // and the visibility are tested.
    bool miniIsOpen() const { return mini && mini->isVisible(); }
};

TEST_F(MiniMainFormTest, OpensWithTheMainWindowsChoicesAndTextsAndHidesIt)
{
    // Takes numbers counted from 1, while the combo boxes count from 0: 3, 2, 1 here becomes 2, 1,
    // 0 below, which is the third group, from g to kg.
    mainForm->MainForm_init(3, 2, 1);
    // The blanks around the 5 are deliberate test data: the text has to arrive as typed, not
    // trimmed.
    mainForm->setValueText(QStringLiteral(" 5 "));
    // Set by hand with no conversion run, so finding it in the small window shows that the text
    // itself was carried over.
    mainForm->setResultText(QStringLiteral(" 5 [g] = 0.005 [kg]"));
    openMini();

    EXPECT_FALSE(mainForm->isVisible());
    EXPECT_EQ(
        comboTexts(miniControl<QComboBox>("cboUnitGroups")),
        (QStringList{QStringLiteral("長さ"), QStringLiteral("圧力"), QStringLiteral("質量"), QStringLiteral("巨大")}));
    EXPECT_EQ(comboTexts(miniControl<QComboBox>("cboPrevUnit")), (QStringList{"kg", "g", "t"}));
    EXPECT_EQ(positions(mini.data()), (std::array<int, 3>{2, 1, 0}));
    EXPECT_EQ(miniControl<QLineEdit>("txtPrevUnitValue")->text(), QStringLiteral(" 5 "));
    EXPECT_EQ(miniControl<QLineEdit>("txtResult")->text(), QStringLiteral(" 5 [g] = 0.005 [kg]"));
    EXPECT_EQ(mini->windowTitle(), QStringLiteral("Pelvarin"));
    EXPECT_FALSE(mini->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(mini->size(), QSize(232, 121));
}

// The three ways to close the mini window hand its choices and texts back alike.
class MiniMainFormCloseTest : public MiniMainFormTest, public ::testing::WithParamInterface<const char*>
{
protected:
    void closeMini()
    {
        // Held as std::string so that the comparisons below look at the characters; comparing
        // const char* values would compare addresses.
        const std::string way = GetParam();
        if (way == "cmdClose") {
            QTest::mouseClick(miniControl<QPushButton>("cmdClose"), Qt::LeftButton);
        } else if (way == "Ctrl+M") {
            press(Qt::Key_Control);
            // The press of M already closes the window, before either key is released.
            press(Qt::Key_M, Qt::ControlModifier);
            // The keys come up where the keyboard now is: over the main window.
            QTest::keyRelease(mainForm->windowHandle(), Qt::Key_M, Qt::ControlModifier);
            QTest::keyRelease(mainForm->windowHandle(), Qt::Key_Control);
        } else {
            // Closes through the native window rather than the widget, the route a close request
            // from the window system takes. A parameter value that matches neither branch above
            // also ends up here.
            mini->windowHandle()->close();
        }
    }
};

TEST_P(MiniMainFormCloseTest, HandsGroupUnitsAndTextsBackToTheMainWindow)
{
    mainForm->MainForm_init(3, 2, 1);
    mainForm->setValueText(QStringLiteral("5"));
    // A placeholder result that the conversion below must replace, so that the text handed back
    // cannot be the one the main window had before.
    mainForm->setResultText(QStringLiteral("earlier"));
    openMini();

    // Changing the group refills both unit lists and puts them back on their first entry, hence 1,
    // 0, 0 below.
    miniControl<QComboBox>("cboUnitGroups")->setCurrentIndex(1);
    EXPECT_EQ(comboTexts(miniControl<QComboBox>("cboAfterUnit")), (QStringList{"kPa", "Pa"}));
    EXPECT_EQ(positions(mini.data()), (std::array<int, 3>{1, 0, 0}));
    // Picks Pa as the target, so that the two unit positions differ and a mix-up on the way back
    // would show: 2 kPa gives 2000 Pa, and the positions become 1, 0, 1.
    miniControl<QComboBox>("cboAfterUnit")->setCurrentIndex(1);
    miniControl<QLineEdit>("txtPrevUnitValue")->setText(QStringLiteral("2"));
    QTest::mouseClick(miniControl<QPushButton>("cmdConvert"), Qt::LeftButton);
    EXPECT_EQ(miniControl<QLineEdit>("txtResult")->text(), QStringLiteral(" 2 [kPa] = 2000 [Pa]"));

    closeMini();
    EXPECT_FALSE(miniIsOpen());
    EXPECT_TRUE(mainForm->isVisible());
    EXPECT_EQ(positions(mainForm.get()), (std::array<int, 3>{1, 0, 1}));
    EXPECT_EQ(comboTexts(control<QComboBox>("cboPrevUnit")), (QStringList{"kPa", "Pa"}));
    EXPECT_EQ(mainForm->valueText(), QStringLiteral("2"));
    EXPECT_EQ(mainForm->resultText(), QStringLiteral(" 2 [kPa] = 2000 [Pa]"));

    // It changed nothing in the table and wrote nothing.
    EXPECT_EQ(readBytes(dataPath), fileBytes);
    // The file alone would not reveal a change held in memory, so the table is also turned into
    // bytes and compared.
    EXPECT_EQ(dataFileBytes(table), fileBytes);
    EXPECT_TRUE(prompter.shown().empty());

    // The window is gone; the menu opens a fresh one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Qt leaves a deferred delete waiting until control returns to the event loop, which does not
    // happen inside a test body. Delivering the posted deletes by hand is what makes this pointer
    // null here.
    EXPECT_EQ(mini, nullptr);
    EXPECT_EQ(mainForm->miniWindow(), nullptr);
    openMini();
    // The new window starts from what the previous one handed back, not from the 3, 2, 1 the test
    // began with.
    EXPECT_EQ(positions(mini.data()), (std::array<int, 3>{1, 0, 1}));
}

INSTANTIATE_TEST_SUITE_P(Ways, MiniMainFormCloseTest, ::testing::Values("cmdClose", "Ctrl+M", "close box"),
                         [](const auto& test) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "Ctrl+M" becomes "Ctrl_M" and "close box" becomes
                             // "close_box". The results must also stay distinct from each other.
                             // The cast to unsigned char is needed because isalnum is undefined
                             // for negative char values.
                             std::string name = test.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST_F(MiniMainFormTest, CtrlMClosesOnlyWhileCtrlIsHeld)
{
    openMini();
    QLineEdit* value = miniControl<QLineEdit>("txtPrevUnitValue");
    value->setFocus();
    // Starts from an empty box, so that the text afterwards is exactly the letters that reached
    // it.
    value->clear();

    // M alone is a letter for the focused control.
    press(Qt::Key_M);
    release(Qt::Key_M);
    EXPECT_TRUE(miniIsOpen());
    EXPECT_EQ(value->text(), QStringLiteral("m"));

    // Ctrl pressed and let go, then M: Ctrl is no longer down.
    press(Qt::Key_Control);
    release(Qt::Key_Control);
    press(Qt::Key_M);
    release(Qt::Key_M);
    EXPECT_TRUE(miniIsOpen());
    EXPECT_EQ(value->text(), QStringLiteral("mm"));

    // Another key between Ctrl and M does not matter while Ctrl stays down.
    press(Qt::Key_Control);
    press(Qt::Key_Shift, Qt::ControlModifier);
    release(Qt::Key_Shift, Qt::ControlModifier);
    press(Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(miniIsOpen());
    // Read from the main window because the value box belongs to the small window that has just
    // closed. The text "mm" also shows that the closing M was not typed into the box.
    EXPECT_EQ(mainForm->valueText(), QStringLiteral("mm"));
    EXPECT_TRUE(mainForm->isVisible());
}

TEST_F(MiniMainFormTest, CtrlIsKnownFromItsOwnKeyEventsNotFromTheModifiers)
{
    openMini();
    // Single key events with no key-down of Ctrl before them (QTest's own helpers would press it).
    const auto send = [this](QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        // sendEvent delivers at once and does not take ownership, so an event on the stack is fine
        // here; postEvent would need one on the heap.
        QKeyEvent event(type, key, modifiers);
        QCoreApplication::sendEvent(mini->windowHandle(), &event);
    };
    // Ctrl went down before the window opened (over the main window): M with the Ctrl flag does not close.
    send(QEvent::KeyPress, Qt::Key_M, Qt::ControlModifier);
    send(QEvent::KeyRelease, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(miniIsOpen());

    // The flags say no modifier is down, yet this key-down is what the window goes by when M
    // follows.
    send(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    EXPECT_TRUE(miniIsOpen());
    // Once Ctrl's own key-down was seen, the flag that comes with M does not matter.
    send(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier);
    EXPECT_FALSE(miniIsOpen());
}

TEST_F(MiniMainFormTest, CtrlMClosesWhicheverControlHasTheFocus)
{
    const char* focused[] = {"cboUnitGroups", "cboAfterUnit", "txtResult", "cmdConvert"};
    for (const char* name : focused) {
        openMini();
        // Looked up as plain QWidget because the names cover combo boxes, a line edit and a
        // button.
        miniControl<QWidget>(name)->setFocus();
        press(Qt::Key_Control);
        press(Qt::Key_M, Qt::ControlModifier);
        EXPECT_FALSE(miniIsOpen()) << name;
        EXPECT_TRUE(mainForm->isVisible()) << name;
        // Destroys the closed window before the next round, so that each round works on a fresh
        // one that has not yet seen a Ctrl press.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MiniMainFormTest, CtrlMFromTheMainWindowOpensIt)
{
    // Qt matches shortcuts against the active window, so the key is sent only once activation has
    // been confirmed.
    mainForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainForm.get()));
    QTest::keyClick(mainForm->windowHandle(), Qt::Key_M, Qt::ControlModifier);
    // This test opens the window by keyboard instead of through openMini, so it has to fill the
    // pointer itself.
    mini = mainForm->miniWindow();
    ASSERT_NE(mini, nullptr);
    EXPECT_TRUE(mini->isVisible());
    EXPECT_FALSE(mainForm->isVisible());
}

TEST_F(MiniMainFormTest, ConvertsLikeTheMainWindowAndRefusesWhatIsNotANumber)
{
    openMini();
    miniControl<QComboBox>("cboUnitGroups")->setCurrentIndex(0);
    // Position 3 is km and position 0 is m in the first group, so 1.5 becomes 1500.
    miniControl<QComboBox>("cboPrevUnit")->setCurrentIndex(3);
    miniControl<QComboBox>("cboAfterUnit")->setCurrentIndex(0);
    miniControl<QLineEdit>("txtPrevUnitValue")->setText(QStringLiteral("1.5"));
    QTest::mouseClick(miniControl<QPushButton>("cmdConvert"), Qt::LeftButton);
    EXPECT_EQ(miniControl<QLineEdit>("txtResult")->text(), QStringLiteral(" 1.5 [km] = 1500 [m]"));

    miniControl<QLineEdit>("txtPrevUnitValue")->setText(QStringLiteral("x"));
    QTest::mouseClick(miniControl<QPushButton>("cmdConvert"), Qt::LeftButton);
    // The list holds just this one message, which also shows that the successful conversion before
    // it said nothing.
    EXPECT_EQ(prompter.messages(), QStringList{QStringLiteral("変換前の数値には数値を入れてください。")});
    // A refused value leaves the earlier result standing rather than clearing it.
    EXPECT_EQ(miniControl<QLineEdit>("txtResult")->text(), QStringLiteral(" 1.5 [km] = 1500 [m]"));
}

// The main window's 入れ替え and 結果をコピー, by the key table's rule as Ctrl+M is: Ctrl (and Shift) known
// from their own key events.
TEST_F(MiniMainFormTest, CtrlRSwapsAndCtrlShiftCCopiesTheNumberWhileCtrlIsHeld)
{
    openMini();
    miniControl<QComboBox>("cboPrevUnit")->setCurrentIndex(3);
    miniControl<QComboBox>("cboAfterUnit")->setCurrentIndex(0);
    QLineEdit* value = miniControl<QLineEdit>("txtPrevUnitValue");
    value->setText(QStringLiteral("1.5"));
    QTest::mouseClick(miniControl<QPushButton>("cmdConvert"), Qt::LeftButton);
    value->setFocus();

    // Ctrl stays down from here until after the copy, so a single Ctrl press serves both
    // shortcuts.
    press(Qt::Key_Control);
    press(Qt::Key_R, Qt::ControlModifier);
    release(Qt::Key_R, Qt::ControlModifier);
    // The positions 3 and 0 have changed places. The result is worked out again without a click on
    // the convert button: 1.5 m is 0.0015 km.
    EXPECT_EQ(miniControl<QComboBox>("cboPrevUnit")->currentIndex(), 0);
    EXPECT_EQ(miniControl<QComboBox>("cboAfterUnit")->currentIndex(), 3);
    EXPECT_EQ(miniControl<QLineEdit>("txtResult")->text(), QStringLiteral(" 1.5 [m] = 0.0015 [km]"));

    // Known old contents, so that a copy that never happens cannot pass by accident.
    QGuiApplication::clipboard()->setText(QStringLiteral("older"));
    press(Qt::Key_Shift, Qt::ControlModifier);
    press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    release(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    release(Qt::Key_Shift, Qt::ControlModifier);
    release(Qt::Key_Control);
    // Just the converted number is copied, without the value, the units or the brackets of the
    // result text.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("0.0015"));

    // Ctrl let go: R is a letter for the value box again.
    press(Qt::Key_R);
    release(Qt::Key_R);
    EXPECT_EQ(miniControl<QComboBox>("cboPrevUnit")->currentIndex(), 0);
    // The letter lands after 1.5, so the value box kept the focus through the swap and the copy.
    EXPECT_EQ(value->text(), QStringLiteral("1.5r"));
    EXPECT_TRUE(miniIsOpen());
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(MiniMainFormTest, StaleMainWindowListsFallBackToTheFirstGroup)
{
    mainForm->MainForm_init(4, 2, 1);
    // Removes the group from the shared table without telling the main window, whose selection now
    // points at a group that no longer exists. The small window builds its list from the table and
    // finds three groups.
    table.remove(4);
    openMini();
    EXPECT_EQ(positions(mini.data()), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(miniControl<QComboBox>("cboUnitGroups")->count(), 3);
    mini->close();
    // Closing also repairs the main window: its list is down to three groups and its selection has
    // moved to the first.
    EXPECT_EQ(positions(mainForm.get()), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(control<QComboBox>("cboUnitGroups")->count(), 3);
}

TEST_F(MiniMainFormTest, LayoutFollowsTheDesign)
{
    openMini();
    // One row per control: its place in twips and the caption it should show. Controls without a
    // caption of their own leave the last field empty.
    struct Placed
    {
        const char* name;
        QRect twips;
        QString caption;
    };
    const Placed placed[] = {
        {"cboUnitGroups", {120, 120, 2895, 300}, {}},
        {"cmdClose", {3120, 120, 255, 255}, QStringLiteral("↓")},
        {"txtPrevUnitValue", {120, 600, 1455, 300}, {}},
        {"cboPrevUnit", {1680, 600, 1695, 300}, {}},
        {"Label1", {120, 960, 375, 255}, QStringLiteral("数値")},
        {"cboAfterUnit", {1680, 960, 1695, 300}, {}},
        {"Label2", {1080, 1080, 375, 255}, QStringLiteral("結果")},
        {"cmdConvert", {120, 1320, 855, 375}, QStringLiteral("変換")},
        {"txtResult", {1080, 1320, 2325, 420}, {}},
    };
    for (const Placed& p : placed) {
        const QWidget* w = miniControl<QWidget>(p.name);
        ASSERT_NE(w, nullptr);
        // At 1440 twips and 96 pixels to the inch, 15 twips make one pixel. The combo box at 120,
        // 120 sized 2895 by 300 must therefore sit at 8, 8 and measure 193 by 20. All the values
        // in the table divide evenly, so the integer division loses nothing.
        EXPECT_EQ(w->geometry(), QRect(p.twips.x() / 15, p.twips.y() / 15, p.twips.width() / 15, p.twips.height() / 15))
            << p.name;
        // Stays empty for combo boxes and line edits, which matches their rows in the table.
        QString caption;
        if (auto* label = qobject_cast<const QLabel*>(w))
            caption = label->text();
        else if (auto* button = qobject_cast<const QPushButton*>(w))
            caption = button->text();
        EXPECT_EQ(caption, p.caption) << p.name;
    }
    const QFont closeFont = miniControl<QPushButton>("cmdClose")->font();
    EXPECT_TRUE(closeFont.bold());
    EXPECT_EQ(closeFont.pointSizeF(), 9.0);
    EXPECT_EQ(closeFont.families().value(0), QStringLiteral("ＭＳ Ｐゴシック"));
    // Joined into the failure message, so that a failing run names the captions that do not fit.
    const QStringList cut = cutCaptions(*mini);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

} // namespace
} // namespace pelvarin::test
