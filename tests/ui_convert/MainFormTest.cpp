/*
 * Drives the main window through its named child widgets and checks what the user would see: list
 * positions, the result line, recorded messages, and the bytes of the data file after closing.
 * Each test starts from a table that the fixture has loaded from a file, and may swap the file or
 * edit the table. It then opens the window, since the helpers look controls up in it. Answers to
 * questions are queued before the action that asks, and the fixture fails a test that leaves one
 * unused. The closing tests build on the same helpers and compare the saved file byte for byte.
 */
#include "ConvertWindowTest.h"
#include "tests/support/TailCases.h"

#include "tests/support/CaptionRoom.h"
#include "tests/support/ModalWatchdog.h"
#include "ui/convert/frmMiniMainForm.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace pelvarin::test {
namespace {

class MainFormTest : public ConvertWindowTest
{
protected:
    // Takes zero-based list positions, unlike MainForm_init() and GroupTable::UnitGroup(), which
    // count from 1. The group has to be set first: changing it refills both unit lists and puts
    // them back at position 0, so units chosen earlier would be lost.
    void choose(int group, int prevUnit, int afterUnit)
    {
        control<QComboBox>("cboUnitGroups")->setCurrentIndex(group);
        control<QComboBox>("cboPrevUnit")->setCurrentIndex(prevUnit);
        control<QComboBox>("cboAfterUnit")->setCurrentIndex(afterUnit);
    }
    // Sets the text in one go, without key events, then presses the button with a simulated click.
    // The conversion has run by the time this returns, so result() and the prompter can be read
    // straight away. The units are whatever the lists currently show.
    void convert(const QString& value)
    {
        control<QLineEdit>("txtPrevUnitValue")->setText(value);
        QTest::mouseClick(control<QPushButton>("cmdConvert"), Qt::LeftButton);
    }
    QString result() const { return control<QLineEdit>("txtResult")->text(); }
};

TEST_F(MainFormTest, StartsOnTheFirstGroupWithItsFirstUnitOnBothSides)
{
    // Replaces the four-group file written by SetUp(). This comes before openMainForm() because an
    // open window does not follow later changes to the table by itself.
    useDataFile({QStringLiteral(" 1 "), QString(), QStringLiteral("圧力,2,kPa,Pa"), QStringLiteral("1,1000"),
                 QStringLiteral("0.001,1")});
    openMainForm();

    EXPECT_EQ(comboTexts(control<QComboBox>("cboUnitGroups")), QStringList{QStringLiteral("圧力")});
    EXPECT_EQ(comboTexts(control<QComboBox>("cboPrevUnit")), (QStringList{"kPa", "Pa"}));
    EXPECT_EQ(comboTexts(control<QComboBox>("cboAfterUnit")), (QStringList{"kPa", "Pa"}));
    // Both sides begin on the same unit, so a conversion made without touching the lists is the
    // identity.
    EXPECT_EQ(positions(mainForm.get()), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(control<QLineEdit>("txtPrevUnitValue")->text(), QString());
    EXPECT_EQ(result(), QString());
    EXPECT_TRUE(prompter.shown().empty());
}

// Bytes of the data file that did not decode show as U+FFFD in the lists and the result line, and closing
// the window writes them back as they were.
TEST_F(MainFormTest, UndecodableBytesShowAsReplacementCharactersAndAreWrittenBack)
{
    // The first two bytes decode to 圧, while \xA0 and \xFD decode to nothing and each become one
    // U+FFFD. The rest is already in the form the program writes, so any difference after closing
    // comes from those two bytes.
    const QByteArray bytes(" 1 \r\n\r\n\x88\xB3\xA0,2,k\xFD,Pa\r\n1,1000\r\n0.001,1\r\n");
    // Written raw rather than through useDataFile(), whose QString lines cannot carry undecodable
    // bytes. The member fileBytes therefore still holds the file from SetUp(), and the comparison
    // below uses the local array.
    writeBytes(dataPath, bytes);
    ASSERT_TRUE(UnitDataLoad(table, dataPath, prompter.notifier()).ok());
    openMainForm();
    EXPECT_EQ(comboTexts(control<QComboBox>("cboUnitGroups")), QStringList{QStringLiteral("圧\uFFFD")});
    EXPECT_EQ(comboTexts(control<QComboBox>("cboPrevUnit")), (QStringList{QStringLiteral("k\uFFFD"), "Pa"}));
    choose(0, 0, 1);
    convert(QStringLiteral("2"));
    EXPECT_EQ(result(), QStringLiteral(" 2 [k\uFFFD] = 2000 [Pa]"));
    // Closing through the QWindow sends the window a close event, as its close box does, so the
    // save on closing runs.
    mainForm->windowHandle()->close();
    EXPECT_EQ(readBytes(dataPath), bytes);
    EXPECT_TRUE(prompter.shown().empty());
}

// The result line repeats the typed text unchanged between a leading space and the unit, and only
// the product is formatted. "  2 " therefore keeps its own spaces, and "1e3" stays "1e3" while its
// product appears as 1000000.
TEST_F(MainFormTest, ConvertsTheValueAsTypedIntoTheResultLine)
{
    struct Case
    {
        // Zero-based positions in sampleLines(). The factor is row prevUnit, column afterUnit of
        // the group: {2, 2, 1} is t to g with factor 1000000, so 0.5 gives 500000.
        int group, prevUnit, afterUnit;
        QString value;
        QString expected;
    };
    const Case cases[] = {
        {1, 0, 1, QStringLiteral("2"), QStringLiteral(" 2 [kPa] = 2000 [Pa]")},
        {1, 1, 0, QStringLiteral("2"), QStringLiteral(" 2 [Pa] = 0.002 [kPa]")},
        {1, 0, 1, QStringLiteral("  2 "), QStringLiteral("   2  [kPa] = 2000 [Pa]")},
        {1, 0, 1, QStringLiteral("1e3"), QStringLiteral(" 1e3 [kPa] = 1000000 [Pa]")},
        {0, 0, 1, QStringLiteral("5"), QStringLiteral(" 5 [m] = 500 [cm]")},
        {0, 2, 2, QStringLiteral("-1.5"), QStringLiteral(" -1.5 [mm] = -1.5 [mm]")},
        {2, 2, 1, QStringLiteral("0.5"), QStringLiteral(" 0.5 [t] = 500000 [g]")},
    };
    openMainForm();
    // All cases share one window, so each also starts from the lists and texts the previous one
    // left behind.
    for (const Case& c : cases) {
        choose(c.group, c.prevUnit, c.afterUnit);
        convert(c.value);
        EXPECT_EQ(result(), c.expected) << c.value.toStdString();
    }
    EXPECT_TRUE(prompter.shown().empty());
}

// Unlike convert(), this sends the characters as key events, so whatever the field does to input
// while it is being typed takes part as well.
TEST_F(MainFormTest, TypedValueConverts)
{
    openMainForm();
    choose(1, 0, 1);
    QTest::keyClicks(control<QLineEdit>("txtPrevUnitValue"), QStringLiteral("12.5"));
    QTest::mouseClick(control<QPushButton>("cmdConvert"), Qt::LeftButton);
    EXPECT_EQ(result(), QStringLiteral(" 12.5 [kPa] = 12500 [Pa]"));
}

TEST_F(MainFormTest, ValueThatIsNotANumberIsRefusedAndTheResultKept)
{
    openMainForm();
    choose(1, 0, 1);
    convert(QStringLiteral("2"));
    // A real result rather than an empty line, so that clearing the line on a refusal would be
    // noticed too.
    const QString before = result();
    // Full-width digits are folded as they are typed (ViewMenuTest); a full-width letter is not.
    const QString values[] = {QStringLiteral("abc"),  QString(),
                              QStringLiteral("   "),  QStringLiteral("1,00"),
                              QStringLiteral("２ｘ"), QStringLiteral("1e")};
    for (const QString& value : values) {
        // Forgets the previous message, so that each value has to produce exactly one of its own.
        prompter.clear();
        convert(value);
        EXPECT_EQ(prompter.messages(), QStringList{QStringLiteral("変換前の数値には数値を入れてください。")})
            << value.toStdString();
        EXPECT_EQ(result(), before);
    }
}

// The factor from big to tiny is 1E+300. With 1e10 the product would be 1E+310, above the largest
// double of about 1.8E+308, although value and factor are both valid by themselves.
TEST_F(MainFormTest, ProductBeyondTheRangeOfADoubleIsReportedAndTheResultKept)
{
    openMainForm();
    control<QLineEdit>("txtResult")->setText(QStringLiteral("old"));
    choose(3, 0, 1);
    convert(QStringLiteral("1e10"));
    EXPECT_EQ(prompter.messages(), QStringList{QStringLiteral("変換結果が数値の範囲を超えました。")});
    EXPECT_EQ(result(), QStringLiteral("old"));

    // A value below the smallest double is refused as such, never converted as 0.
    prompter.clear();
    // The smallest positive double is about 4.9E-324, so 1e-400 would round to 0 and give a
    // plausible but wrong result of 0. It gets a message of its own, separate from the one for
    // text that is not a number.
    convert(QStringLiteral("1e-400"));
    EXPECT_EQ(prompter.messages(), QStringList{QStringLiteral("変換前の数値が小さすぎます。")});
    EXPECT_EQ(result(), QStringLiteral("old"));

    prompter.clear();
    // The same factor with a value that fits: 1e-10 times 1E+300 is 1E+290. The refusals above
    // thus depend on the value and not on the group.
    convert(QStringLiteral("1e-10"));
    EXPECT_TRUE(prompter.shown().empty());
    EXPECT_EQ(result(), QStringLiteral(" 1e-10 [big] = 1E+290 [tiny]"));
}

TEST_F(MainFormTest, ChoosingAGroupResetsBothUnitListsAndKeepsTheTexts)
{
    openMainForm();
    // Positions 2 and 3 are both away from 0, so the reset shows on either side. Position 3 does
    // not even exist among the three masses.
    choose(0, 2, 3);
    control<QLineEdit>("txtPrevUnitValue")->setText(QStringLiteral("7"));
    control<QLineEdit>("txtResult")->setText(QStringLiteral("a result"));

    QComboBox* groups = control<QComboBox>("cboUnitGroups");
    groups->setCurrentIndex(2);
    EXPECT_EQ(comboTexts(control<QComboBox>("cboPrevUnit")), (QStringList{"kg", "g", "t"}));
    EXPECT_EQ(comboTexts(control<QComboBox>("cboAfterUnit")), (QStringList{"kg", "g", "t"}));
    EXPECT_EQ(positions(mainForm.get()), (std::array<int, 3>{2, 0, 0}));
    EXPECT_EQ(control<QLineEdit>("txtPrevUnitValue")->text(), QStringLiteral("7"));
    EXPECT_EQ(result(), QStringLiteral("a result"));

    // The user's way: the keyboard on the closed list.
    groups->setFocus();
    // Moves from position 2 to 1 without opening the list. The unit lists have to follow a change
    // made by key just as they follow setCurrentIndex().
    QTest::keyClick(groups, Qt::Key_Up);
    EXPECT_EQ(positions(mainForm.get()), (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(comboTexts(control<QComboBox>("cboPrevUnit")), (QStringList{"kPa", "Pa"}));
}

TEST_F(MainFormTest, MainFormInitSelectsTheGivenGroupAndUnitsAndLeavesTheTexts)
{
    openMainForm();
    control<QLineEdit>("txtPrevUnitValue")->setText(QStringLiteral("3"));
    control<QLineEdit>("txtResult")->setText(QStringLiteral("kept"));
    // Arguments count from 1 and list positions from 0, so (3, 2, 1) selects positions 2, 1 and 0.
    // currentSelection() reports the numbers counted from 1 again.
    mainForm->MainForm_init(3, 2, 1);
    EXPECT_EQ(positions(mainForm.get()), (std::array<int, 3>{2, 1, 0}));
    EXPECT_EQ(mainForm->currentSelection(), (Selection{3, 2, 1}));
    EXPECT_EQ(comboTexts(control<QComboBox>("cboPrevUnit")), (QStringList{"kg", "g", "t"}));
    EXPECT_EQ(mainForm->valueText(), QStringLiteral("3"));
    EXPECT_EQ(mainForm->resultText(), QStringLiteral("kept"));

    // After the table changed under the window, a refill shows the table as it is now.
    table.UnitGroup(1).GroupName = StoredName(QStringLiteral("距離"));
    // Removing the pressure group moves the masses from number 3 to 2 and leaves three groups. The
    // open window still lists the old four until MainForm_init() refills it.
    table.remove(2);
    mainForm->MainForm_init(1, 4, 2);
    EXPECT_EQ(comboTexts(control<QComboBox>("cboUnitGroups")),
              (QStringList{QStringLiteral("距離"), QStringLiteral("質量"), QStringLiteral("巨大")}));
    EXPECT_EQ(positions(mainForm.get()), (std::array<int, 3>{0, 3, 1}));
}

// The lists are filled from the table at certain moments and are not tied to it, so a position can
// outlive its group or unit. Converting from such a position has to do nothing: no result, no
// message and no access beyond the table.
TEST_F(MainFormTest, StaleListsAfterTheTableShrankNeverReachPastIt)
{
    openMainForm();
    choose(3, 0, 1);
    control<QLineEdit>("txtResult")->setText(QStringLiteral("old"));
    // Groups 3 and 4 go, as the editor closed by its close box may leave them in the lists.
    table.remove(4);
    // The higher number goes first. Removing 3 first would turn group 4 into group 3, and the
    // second call would name a group that no longer exists.
    table.remove(3);

    // The list still stands at position 3, which is group 4, while the table now ends at group 2.
    convert(QStringLiteral("2"));
    EXPECT_EQ(result(), QStringLiteral("old"));
    // Position 2 is group 3, which is gone as well. With no group to refill from, the unit lists
    // keep the entries of the last one shown.
    control<QComboBox>("cboUnitGroups")->setCurrentIndex(2);
    EXPECT_EQ(comboTexts(control<QComboBox>("cboPrevUnit")), (QStringList{"big", "tiny"}));
    convert(QStringLiteral("2"));
    EXPECT_EQ(result(), QStringLiteral("old"));

    // A unit past the end of a group that lost units.
    control<QComboBox>("cboUnitGroups")->setCurrentIndex(0);
    control<QComboBox>("cboAfterUnit")->setCurrentIndex(3);
    // Deletes km, the fourth length, while the right-hand list still stands on it at position 3.
    // The group itself is valid here, so this exercises the check on the unit number alone.
    table.UnitGroup(1).UnitDel(4, prompter.notifier());
    convert(QStringLiteral("2"));
    EXPECT_EQ(result(), QStringLiteral("old"));
    EXPECT_TRUE(prompter.shown().empty());
}

// Controls are found by object name, so renaming one breaks this test even if the window looks the
// same. Positions are exact pixels, which makes any shift in the layout a failure.
TEST_F(MainFormTest, WindowHasTheCaptionsMenusAndLayoutOfTheDesign)
{
    openMainForm();
    EXPECT_EQ(mainForm->windowTitle(), QStringLiteral("Pelvarin"));
    EXPECT_FALSE(mainForm->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(mainForm->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(mainForm->centralWidget()->size(), QSize(299, 249));

    struct Item
    {
        // The object name of the QAction. An empty shortcut in the table below requires that the
        // action has none, so adding one to such an item fails here.
        const char* name;
        QString text;
        QKeySequence shortcut;
    };
    const Item items[] = {
        {"mnuFileEdit", QStringLiteral("単位変換データの編集(&E)"), QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"mnuFileMini", QStringLiteral("ミニウィンドウ(&M)"), QKeySequence(Qt::CTRL | Qt::Key_M)},
        {"mnuFileAppClose", QStringLiteral("終了(&Q)"), QKeySequence()},
        {"mnuHelpAbout", QStringLiteral("バージョン情報(&V)"), QKeySequence()},
        {"mnuViewSwap", QStringLiteral("入れ替え(&R)"), QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"mnuViewCopy", QStringLiteral("結果をコピー(&C)"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
        {"mnuViewSearch", QStringLiteral("単位の検索(&S)"), QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"mnuViewAllUnits", QStringLiteral("全単位の一覧(&L)"), QKeySequence(Qt::CTRL | Qt::Key_L)},
        {"mnuViewCheck", QStringLiteral("データの整合性チェック(&K)"), QKeySequence()},
        {"mnuViewKeepOnTop", QStringLiteral("常に手前に表示(&T)"), QKeySequence(Qt::CTRL | Qt::Key_T)},
    };
    for (const Item& item : items) {
        const QAction* action = mainForm->findChild<QAction*>(QString::fromLatin1(item.name));
        // Stops the test at a missing action, because the next lines dereference the pointer.
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->text(), item.text);
        EXPECT_EQ(action->shortcut(), item.shortcut) << item.name;
    }
    const QList<QAction*> titles = mainForm->menuBar()->actions();
    ASSERT_EQ(titles.size(), 3);
    EXPECT_EQ(titles[0]->text(), QStringLiteral("ファイル(&F)"));
    EXPECT_EQ(titles[1]->text(), QStringLiteral("表示(&V)"));
    EXPECT_EQ(titles[2]->text(), QStringLiteral("ヘルプ(&H)"));
    // Collects the object names with "-" for each separator, so that both the order of the items
    // and their grouping are compared at once.
    QStringList viewItems;
    for (const QAction* action : titles[1]->menu()->actions())
        viewItems << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    EXPECT_EQ(viewItems, (QStringList{"mnuViewSwap", "mnuViewCopy", "mnuViewSearch", "mnuViewAllUnits", "-",
                                      "mnuViewCheck", "-", "mnuViewKeepOnTop"}));
    EXPECT_TRUE(mainForm->findChild<QAction*>(QStringLiteral("mnuViewKeepOnTop"))->isCheckable());

    struct Placed
    {
        const char* name;
        QRect twips; // left, top, width, height in twips, within the container
        // Left empty for lists and text fields, which have no caption. The chain below reads one
        // only from labels, push buttons and group boxes.
        QString caption;
    };
    const Placed placed[] = {
        {"lblExplain1", {120, 120, 1215, 255}, QStringLiteral("単位グループ")},
        {"cboUnitGroups", {1320, 90, 2775, 300}, {}},
        {"fraUnitExchange", {120, 600, 4215, 3015}, QStringLiteral("単位の変換")},
        {"Frame1", {240, 240, 3615, 1935}, QStringLiteral("変換条件入力")},
        {"Label4", {240, 240, 375, 255}, QStringLiteral("数値")},
        {"txtPrevUnitValue", {240, 480, 1455, 300}, {}},
        {"Label6", {1980, 240, 1095, 255}, QStringLiteral("変換前の単位")},
        {"cboPrevUnit", {1800, 480, 1695, 300}, {}},
        {"Label3", {2640, 840, 375, 375}, QStringLiteral("↓")},
        {"Label7", {1980, 1200, 1095, 255}, QStringLiteral("変換後の単位")},
        {"cboAfterUnit", {1800, 1440, 1695, 300}, {}},
        {"cmdConvert", {120, 2400, 1215, 495}, QStringLiteral("変換")},
        {"Label1", {1440, 2280, 855, 255}, QStringLiteral("変換結果")},
        {"txtResult", {1440, 2520, 2565, 420}, {}},
    };
    for (const Placed& p : placed) {
        const QWidget* w = control<QWidget>(p.name);
        ASSERT_NE(w, nullptr);
        // One pixel is 15 twips, and the values listed are all multiples of 15, so the integer
        // division loses nothing. For cmdConvert, {120, 2400, 1215, 495} becomes x 8, y 160, width
        // 81, height 33.
        const QRect pixels(p.twips.x() / 15, p.twips.y() / 15, p.twips.width() / 15, p.twips.height() / 15);
        EXPECT_EQ(w->geometry(), pixels) << p.name;
        QString caption;
        if (auto* label = qobject_cast<const QLabel*>(w))
            caption = label->text();
        else if (auto* button = qobject_cast<const QPushButton*>(w))
            caption = button->text();
        else if (auto* frame = qobject_cast<const QGroupBox*>(w))
            caption = frame->title();
        EXPECT_EQ(caption, p.caption) << p.name;
    }
    // geometry() is relative to the parent widget, so the rectangles above place a control
    // correctly only if it also sits in the right container.
    EXPECT_EQ(control<QWidget>("Frame1")->parentWidget(), control<QWidget>("fraUnitExchange"));
    EXPECT_EQ(control<QWidget>("cboPrevUnit")->parentWidget(), control<QWidget>("Frame1"));
    EXPECT_EQ(control<QWidget>("txtResult")->parentWidget(), control<QWidget>("fraUnitExchange"));

    const QFont arrow = control<QLabel>("Label3")->font();
    EXPECT_EQ(arrow.pointSizeF(), 18.0);
    EXPECT_TRUE(arrow.bold());
    const QFont resultCaption = control<QLabel>("Label1")->font();
    EXPECT_EQ(resultCaption.pointSizeF(), 9.75);
    EXPECT_TRUE(resultCaption.bold());
    EXPECT_EQ(control<QLabel>("lblExplain1")->font().pointSizeF(), 9.75);
    // value(0) yields an empty string if the font names no family, so that case fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(control<QLabel>("lblExplain1")->font().families().value(0), QStringLiteral("ＭＳ Ｐゴシック"));
    const QStringList cut = cutCaptions(*mainForm);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
    EXPECT_FALSE(mainForm->windowIcon().isNull());
}

// Closing, by the menu or by the close box, writes the whole table back.
class MainFormCloseTest : public MainFormTest
{
protected:
    // Factors written in a form the program does not write itself, so that a rewrite shows.
    static QStringList looseLines()
    {
        // Four things differ from the written form: the count has no spaces around it, the unit
        // line has a surplus field, and "1.0,1000.000" and "0.0010" carry needless zeros. The
        // second group is already in the written form.
        return {QStringLiteral("2"),
                QString(),
                QStringLiteral("圧力,2,kPa,Pa,extra"),
                QStringLiteral("1.0,1000.000"),
                QStringLiteral("0.0010,1"),
                QString(),
                QStringLiteral("長さ,2,m,cm"),
                QStringLiteral("1,100"),
                QStringLiteral("0.01,1")};
    }
    static QByteArray writtenBytes()
    {
        // What saving makes of looseLines(): the count becomes " 2 ", "extra" is dropped, 1000.000
        // turns into 1000 and 0.0010 into 0.001. The order of groups and units is kept.
        return crlfLines({QStringLiteral(" 2 "), QString(), QStringLiteral("圧力,2,kPa,Pa"), QStringLiteral("1,1000"),
                          QStringLiteral("0.001,1"), QString(), QStringLiteral("長さ,2,m,cm"), QStringLiteral("1,100"),
                          QStringLiteral("0.01,1")});
    }
};

TEST_F(MainFormCloseTest, MenuAndCloseBoxWriteTheSameBytes)
{
    useDataFile(looseLines());
    openMainForm();
    mainForm->findChild<QAction*>(QStringLiteral("mnuFileAppClose"))->trigger();
    EXPECT_FALSE(mainForm->isVisible());
    const QByteArray byMenu = readBytes(dataPath);

    // The first close has already rewritten the file, so the loose form is put back and loaded
    // again. Otherwise the second close could leave the file untouched and still pass.
    useDataFile(looseLines());
    openMainForm();
    mainForm->windowHandle()->close();
    EXPECT_FALSE(mainForm->isVisible());
    const QByteArray byCloseBox = readBytes(dataPath);

    EXPECT_EQ(byMenu, writtenBytes());
    EXPECT_EQ(byCloseBox, byMenu);
    EXPECT_TRUE(prompter.shown().empty());
}

// Opened and closed, the main window writes what lies after the counted groups back after the table; a
// group added to the table (as the editor adds one) goes before it.
TEST_F(MainFormCloseTest, ClosingKeepsWhatLiesAfterTheCountedGroups)
{
    // Each case gives the file to open, an optional group to add and the bytes expected after
    // closing. An empty c.added means that the window is opened and closed without an edit.
    for (const TailCase& c : tailCases()) {
        writeBytes(dataPath, c.file);
        ASSERT_TRUE(UnitDataLoad(table, dataPath, prompter.notifier()).ok()) << c.name;
        openMainForm();
        if (!c.added.isEmpty())
            addGroup(table, c.added);
        mainForm->windowHandle()->close();
        EXPECT_FALSE(mainForm->isVisible()) << c.name;
        EXPECT_EQ(readBytes(dataPath), c.saved) << c.name;
        // Destroys the window before the next round reloads the table it was built on.
        mainForm.reset();
    }
    EXPECT_TRUE(prompter.shown().empty());
}

// Read bits only. Combining this with QFile::WriteOwner, as a test below does, makes the file
// writable again.
constexpr QFile::Permissions ReadOnly = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;

// Answering No has to cancel the close altogether: the window stays visible, and the table and the
// selected positions stay as they were, so the user can try again.
TEST_F(MainFormCloseTest, FailedSaveAsksAndNoKeepsTheWindowAndTheTable)
{
    openMainForm();
    // Selects positions 1, 1 and 0 instead of the opening 0, 0, 0, so that a window rebuilt or
    // reset after the failed save would be noticed.
    mainForm->MainForm_init(2, 2, 1);
    // An edit the failed save would lose.
    table.UnitGroup(1).GroupName = StoredName(QStringLiteral("気圧"));
    // The bytes a successful save of the edited table has to produce, taken now and compared with
    // the file after the last close.
    const QByteArray edited = dataFileBytes(table);
    // A data file its owner made read-only: no save replaces it (not even as root).
    ASSERT_TRUE(QFile::setPermissions(dataPath, ReadOnly));

    // Queued before the trigger, because the question is asked and answered while the action is
    // still running.
    prompter.answerNo();
    mainForm->findChild<QAction*>(QStringLiteral("mnuFileAppClose"))->trigger();
    // An assertion that ends the test, since the lines after it index the first entry.
    ASSERT_EQ(prompter.shown().size(), 1u);
    EXPECT_EQ(prompter.shown()[0].kind, ScriptedPrompter::Kind::Question);
    EXPECT_EQ(prompter.shown()[0].text,
              QStringLiteral("データファイルに書き込めませんでした。\r\n") + QDir::toNativeSeparators(dataPath) +
                  QStringLiteral("\r\n(アクセスが拒否されました)\r\n\r\n保存せずに終了しますか？"));
    // The preselected answer is No, so confirming the question without reading it does not throw
    // the edit away.
    EXPECT_FALSE(prompter.shown()[0].defaultYes);
    EXPECT_TRUE(mainForm->isVisible());
    EXPECT_EQ(table.UnitGroupNumber(), 4);
    EXPECT_EQ(positions(mainForm.get()), (std::array<int, 3>{1, 1, 0}));

    // The close box asks the same; once the obstacle is gone the next close writes the file.
    prompter.answerNo();
    mainForm->windowHandle()->close();
    EXPECT_TRUE(mainForm->isVisible());
    ASSERT_TRUE(QFile::setPermissions(dataPath, ReadOnly | QFile::WriteOwner));
    // No answer is queued for this third close. The save now succeeds, and the count of two at the
    // end shows that no further question came up.
    mainForm->findChild<QAction*>(QStringLiteral("mnuFileAppClose"))->trigger();
    EXPECT_FALSE(mainForm->isVisible());
    EXPECT_EQ(readBytes(dataPath), edited);
    EXPECT_EQ(prompter.shown().size(), 2u);
}

TEST_F(MainFormCloseTest, FailedSaveAnsweredYesEndsWithoutWriting)
{
    openMainForm();
    mainForm->MainForm_init(2, 2, 1);
    // The edit makes the table differ from the file. Without it nothing would be lost, and the
    // window would close without asking.
    table.UnitGroup(1).GroupName = StoredName(QStringLiteral("気圧"));
    ASSERT_TRUE(QFile::setPermissions(dataPath, ReadOnly));
    prompter.answerYes();
    mainForm->windowHandle()->close();
    EXPECT_FALSE(mainForm->isVisible());
    // The file still holds the bytes from SetUp(), without the new group name, and the check after
    // it shows that closing did not lift the write protection either.
    EXPECT_EQ(readBytes(dataPath), fileBytes);
    EXPECT_FALSE(QFileInfo(dataPath).permissions() & QFile::WriteOwner);
}

// A read-only file closed without an edit: the save fails, but the file already holds what it would write,
// so nothing can be lost. The window closes without asking and says so in one line on stderr.
TEST_F(MainFormCloseTest, AFailedSaveWithNothingToLoseEndsWithoutAsking)
{
    // sampleLines() is already in the form the program writes, such as " 4 " for the count and
    // 1E-05 for a factor, so an unedited table yields exactly the bytes in the file.
    openMainForm();
    ASSERT_TRUE(QFile::setPermissions(dataPath, ReadOnly));
    // Only the close runs inside the capture, so the comparison below covers everything written to
    // stderr meanwhile, including the final line break.
    const std::string said = stderrOf([&] { mainForm->windowHandle()->close(); });
    EXPECT_FALSE(mainForm->isVisible());
    EXPECT_TRUE(prompter.shown().empty());
    EXPECT_EQ(said, ("データファイルに書き込めませんでした: " + QDir::toNativeSeparators(dataPath) +
                     QStringLiteral(" (アクセスが拒否されました)\n"))
                        .toStdString());
    EXPECT_EQ(readBytes(dataPath), fileBytes);
}

TEST_F(MainFormTest, AboutBoxIsModalAndTheWindowTakesInputAgainHoweverItCloses)
{
    struct Way
    {
        const char* name;
        std::function<void(QWidget*)> close;
    };
    const Way ways[] = {
        {"OK button", [](QWidget* box) { QTest::mouseClick(box->findChild<QPushButton*>("cmdOK"), Qt::LeftButton); }},
        {"Enter", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }},
        {"Escape", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); }},
        {"close box", [](QWidget* box) { box->windowHandle()->close(); }},
    };
    openMainForm();
    for (const Way& way : ways) {
        // The checks on the box sit inside the callback and would be skipped silently if the box
        // failed to open. The flag turns that into a failure.
        bool seen = false;
        // Set up before the trigger, because the menu action returns only after the box has
        // closed. The callback therefore has to both inspect the box and close it.
        whenModal("pelvarin::frmAbout", [&](QWidget* box) {
            seen = true;
            EXPECT_EQ(box->parentWidget(), mainForm.get());
            EXPECT_NE(box->windowModality(), Qt::NonModal);
            // The main window is held back by the modality of the box and not by being disabled,
            // so there is no disabled state to undo, whichever way the box closes.
            EXPECT_TRUE(mainForm->isEnabled());
            EXPECT_TRUE(box->isEnabled());
            way.close(box);
        });
        mainForm->findChild<QAction*>(QStringLiteral("mnuHelpAbout"))->trigger();
        EXPECT_TRUE(seen) << way.name;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << way.name;
        EXPECT_TRUE(mainForm->isEnabled()) << way.name;
        EXPECT_TRUE(mainForm->isVisible()) << way.name;
    }
    // It takes input again: a conversion works.
    choose(1, 0, 1);
    convert(QStringLiteral("2"));
    EXPECT_EQ(result(), QStringLiteral(" 2 [kPa] = 2000 [Pa]"));
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(MainFormTest, EditorOpensModallyFromTheMenu)
{
    openMainForm();
    mainForm->MainForm_init(3, 1, 1);
    bool seen = false;
    whenModal("pelvarin::frmEditUnitFile", [&](QWidget* editor) {
        seen = true;
        EXPECT_EQ(editor->parentWidget(), mainForm.get());
        EXPECT_NE(editor->windowModality(), Qt::NonModal);
        // Ends the editor by calling its slot by name, which needs no knowledge of the dialog's
        // class here. Without this call the trigger below would not return.
        QMetaObject::invokeMethod(editor, "accept");
    });
    mainForm->findChild<QAction*>(QStringLiteral("mnuFileEdit"))->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(mainForm->isEnabled());
}

// F10 takes the keyboard to the menu bar, as in every Windows program; the Down that follows is the
// menu's, not the group list's.
TEST_F(MainFormTest, F10OpensTheMenuBar)
{
    openMainForm();
    mainForm->activateWindow();
    // Keyboard focus takes effect only in an active window, and activation may arrive later
    // through the event loop, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainForm.get()));
    auto* groups = control<QComboBox>("cboUnitGroups");
    groups->setFocus();
    QTest::keyClick(groups, Qt::Key_F10);
    auto* file = mainForm->findChild<QMenu*>(QStringLiteral("mnuFile"));
    // Polls instead of checking once, since the menu may open only after further events have been
    // processed.
    QTRY_COMPARE(QApplication::activePopupWidget(), file);
    QTest::keyClick(file, Qt::Key_Down);
    // Had the Down key reached the list, it would have moved from position 0 to 1.
    EXPECT_EQ(groups->currentIndex(), 0);
    QTest::keyClick(file, Qt::Key_Escape);
    EXPECT_FALSE(file->isVisible());
    EXPECT_TRUE(prompter.shown().empty());
}

} // namespace
} // namespace pelvarin::test
