// The search, all-units and consistency-check windows, opened from the real main window's menu.

#include "tests/support/ModalWatchdog.h"
#include "tests/support/SearchCases.h"
#include "tests/support/TailCases.h"
#include "tests/ui_convert/ConvertWindowTest.h"
#include "ui/common/WindowPlace.h"
#include "ui/convert/frmMiniMainForm.h"
#include "ui/view/frmAllUnits.h"
#include "ui/view/frmUnitSearch.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>

namespace pelvarin::test {
namespace {

// Drives the real main window by its menu actions and by synthetic keys and clicks, then reads the
// search, all-units and consistency windows back through child widgets found by object name. A
// test calls open first, since trigger, openSearch and openAllUnits work on mainForm.
// MainForm_init takes positions counted from 1, while positions() reports group, source unit and
// target unit counted from 0. The unit table, the data file path and the recorded prompts come
// from the base fixture, so an edit to the table or file reaches the windows under test.
class ViewWindowsTest : public ConvertWindowTest
{
protected:
    // Waits for activation because shortcuts and focus depend on the active window. A failed
    // ASSERT here leaves only this helper; the calling test goes on.
    void open()
    {
        openMainForm();
        mainForm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mainForm.get()));
    }
    // The name must be the object name of an action under the main window. An action that opens a
    // modal window does not return until that window closes, so its whenModal handler has to be
    // set beforehand.
    void trigger(const char* action) { mainForm->findChild<QAction*>(QString::fromLatin1(action))->trigger(); }

    // EXPECT is used rather than ASSERT, as gtest's ASSERT macros return without a value and so
    // cannot stand in a function that returns a pointer.
    frmUnitSearch* openSearch()
    {
        trigger("mnuViewSearch");
        frmUnitSearch* search = mainForm->searchWindow();
        EXPECT_NE(search, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(search));
        return search;
    }
    static QLineEdit* searchBox(QWidget* search) { return search->findChild<QLineEdit*>(QStringLiteral("txtSearch")); }
    static QStringList entries(QWidget* search)
    {
        auto* list = search->findChild<QListWidget*>(QStringLiteral("lstFound"));
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }

    frmAllUnits* openAllUnits()
    {
        trigger("mnuViewAllUnits");
        frmAllUnits* window = mainForm->allUnitsWindow();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return window;
    }
    static QTableWidget* grid(QWidget* window) { return window->findChild<QTableWidget*>(QStringLiteral("grdValues")); }
    // Each row as "unit=value".
    static QStringList rows(QWidget* window)
    {
        QStringList texts;
        QTableWidget* table = grid(window);
        for (int row = 0; row < table->rowCount(); ++row)
            texts << table->item(row, 0)->text() + u'=' + table->item(row, 1)->text();
        return texts;
    }
    // A hidden label counts as no message, whatever text it still holds. isVisible is also false
    // while the window itself is hidden, so this means something only for a shown window.
    static QString message(QWidget* window)
    {
        auto* label = window->findChild<QLabel*>(QStringLiteral("lblMessage"));
        return label->isVisible() ? label->text() : QString();
    }
};

TEST_F(ViewWindowsTest, SearchListsTheSharedCasesAsUnitAndGroup)
{
    const std::pair<QStringList, std::vector<SearchCase>> tables[] = {{searchDataLines(), searchCases()},
                                                                      {readingDataLines(), readingCases()},
                                                                      {saidNameDataLines(), saidNameCases()}};
    for (const auto& [lines, cases] : tables) {
        mainForm.reset();
        useDataFile(lines);
        open();
        frmUnitSearch* search = openSearch();
        for (const SearchCase& c : cases) {
            searchBox(search)->clear();
            typeText(searchBox(search), c.query);
            QStringList expected;
            // "unit — group", or "unit（alias） — group" for a unit found through an alias.
            for (const QString& found : c.found) {
                const QStringList fields = found.split(u'\t');
                const QString unit = fields.size() > 2 ? fields[1] + u'（' + fields[2] + u'）' : fields[1];
                expected << unit + QStringLiteral(" — ") + fields[0];
            }
            EXPECT_EQ(entries(search), expected) << '"' << c.query.toStdString() << '"';
        }
    }
}

// Two groups of one name: their results would read alike, so each says its group's number, to the eye
// and to a screen reader; a result that reads as no other stays as it is.
TEST_F(ViewWindowsTest, ResultsThatWouldReadAlikeCarryTheirGroupsNumber)
{
    useDataFile({QStringLiteral(" 3 "), QString(), QStringLiteral("時間,2,時間,分"), QStringLiteral("1,60"),
                 QStringLiteral("0.0166666666666667,1"), QString(), QStringLiteral("長さ,2,m,cm"),
                 QStringLiteral("1,100"), QStringLiteral("0.01,1"), QString(), QStringLiteral("時間,2,分,秒"),
                 QStringLiteral("1,60"), QStringLiteral("0.0166666666666667,1")});
    open();
    frmUnitSearch* search = openSearch();
    typeText(searchBox(search), QStringLiteral("分"));
    EXPECT_EQ(entries(search), (QStringList{"分 — 時間 (グループ 1)", "分 — 時間 (グループ 3)"}));
    auto* list = search->findChild<QListWidget*>(QStringLiteral("lstFound"));
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(found, nullptr);
    ASSERT_GE(found->childCount(), 1);
    EXPECT_EQ(found->child(0)->text(QAccessible::Name), QStringLiteral("分 — 時間 (グループ 1)"));
    searchBox(search)->setText(QStringLiteral("秒"));
    EXPECT_EQ(entries(search), (QStringList{"秒 — 時間"}));
}

TEST_F(ViewWindowsTest, EnterChoosesTheSourceUnitShiftEnterTheTargetAndEscapeCloses)
{
    open();
    mainForm->MainForm_init(1, 1, 1);

    // Within the current group only that list changes.
    QPointer<frmUnitSearch> search = openSearch();
    // The equal name first, then one starting with the text, then those containing it.
    typeText(searchBox(search), QStringLiteral("m"));
    EXPECT_EQ(entries(search), (QStringList{"m — 長さ", "mm — 長さ", "cm — 長さ", "km — 長さ"}));
    QTest::keyClick(searchBox(search), Qt::Key_Down);
    QTest::keyClick(searchBox(search), Qt::Key_Down);
    QTest::keyClick(searchBox(search), Qt::Key_Return);
    EXPECT_EQ(positions(mainForm.get()), (std::array<int, 3>{0, 1, 0}));
    QCoreApplication::processEvents();
    EXPECT_TRUE(search.isNull() || !search->isVisible());

    search = openSearch();
    typeText(searchBox(search), QStringLiteral("KM"));
    QTest::keyClick(searchBox(search), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(positions(mainForm.get()), (std::array<int, 3>{0, 1, 3}));

    // In another group the main window starts over on that group: MainForm_init(g, u, 1) or (g, 1, u).
    search = openSearch();
    typeText(searchBox(search), QStringLiteral("ｔ"));
    EXPECT_EQ(entries(search), (QStringList{"t — 質量", "tiny — 巨大"}));
    QTest::keyClick(searchBox(search), Qt::Key_Return);
    EXPECT_EQ(positions(mainForm.get()), (std::array<int, 3>{2, 2, 0}));

    search = openSearch();
    typeText(searchBox(search), QStringLiteral("pa")); // Pa, then kPa
    QTest::keyClick(searchBox(search), Qt::Key_Down);
    QTest::keyClick(searchBox(search), Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
    EXPECT_EQ(positions(mainForm.get()), (std::array<int, 3>{1, 0, 0}));

    // A double click chooses the source unit.
    search = openSearch();
    typeText(searchBox(search), QStringLiteral("big"));
    auto* list = search->findChild<QListWidget*>(QStringLiteral("lstFound"));
    const QRect first = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center()); // the press a double click ends
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(positions(mainForm.get()), (std::array<int, 3>{3, 0, 0}));

    // Escape closes and chooses nothing; an empty query lists nothing.
    search = openSearch();
    EXPECT_EQ(searchBox(search)->text(), QString()); // each opening starts empty
    EXPECT_EQ(entries(search), QStringList());
    QTest::keyClick(searchBox(search), Qt::Key_Return);
    QTest::keyClick(searchBox(search), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(search.isNull() || !search->isVisible());
    EXPECT_EQ(positions(mainForm.get()), (std::array<int, 3>{3, 0, 0}));
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(ViewWindowsTest, AllUnitsFollowsTheMainWindowLive)
{
    open();
    mainForm->MainForm_init(1, 1, 1);
    frmAllUnits* window = openAllUnits();
    // An empty box is no value yet: empty values, and no message until something is typed.
    EXPECT_EQ(message(window), QString());
    EXPECT_EQ(rows(window), (QStringList{"m=", "cm=", "mm=", "km="}));
    EXPECT_GE(window->frameGeometry().left(), mainForm->frameGeometry().right()); // beside it

    auto* value = control<QLineEdit>("txtPrevUnitValue");
    value->setFocus();
    typeText(value, QStringLiteral("2"));
    EXPECT_EQ(message(window), QString());
    EXPECT_EQ(rows(window), (QStringList{"m=2", "cm=200", "mm=2000", "km=0.002"}));

    control<QComboBox>("cboPrevUnit")->setCurrentIndex(3);
    EXPECT_EQ(rows(window), (QStringList{"m=2000", "cm=200000", "mm=2000000", "km=2"}));
    control<QComboBox>("cboUnitGroups")->setCurrentIndex(2);
    EXPECT_EQ(rows(window), (QStringList{"kg=2", "g=2000", "t=0.002"}));

    typeText(value, QStringLiteral("x"));
    EXPECT_EQ(message(window), QStringLiteral("変換前の数値には数値を入れてください。"));
    EXPECT_EQ(rows(window), (QStringList{"kg=", "g=", "t="}));

    // A product beyond a double's range: that value stays empty and the line says why.
    value->setText(QStringLiteral("1e10"));
    control<QComboBox>("cboUnitGroups")->setCurrentIndex(3);
    EXPECT_EQ(rows(window), (QStringList{"big=10000000000", "tiny="}));
    EXPECT_EQ(message(window), QStringLiteral("変換結果が数値の範囲を超えました。"));

    value->setText(QStringLiteral("1e-999999999"));
    EXPECT_EQ(rows(window), (QStringList{"big=", "tiny="}));
    EXPECT_EQ(message(window), QStringLiteral("変換前の数値が小さすぎます。"));
    EXPECT_TRUE(prompter.shown().empty());
}

// An expression in the value box redraws the table as a value does; a large value's tooltip reads it in 万進法,
// and a refusal says where the expression could not be read.
TEST_F(ViewWindowsTest, AllUnitsTakesAnExpressionAndReadsLargeValuesInMan)
{
    open();
    mainForm->MainForm_init(1, 1, 1);
    frmAllUnits* window = openAllUnits();
    auto* value = control<QLineEdit>("txtPrevUnitValue");
    value->setText(QStringLiteral("(1+2)×4.5万"));
    EXPECT_EQ(message(window), QString());
    EXPECT_EQ(rows(window), (QStringList{"m=135000", "cm=13500000", "mm=135000000", "km=135"}));
    QTableWidget* values = grid(window);
    EXPECT_EQ(values->item(0, 1)->toolTip(), QStringLiteral("135000\n13万5000"));
    EXPECT_EQ(values->item(2, 1)->toolTip(), QStringLiteral("135000000\n1億3500万"));
    EXPECT_EQ(values->item(3, 1)->toolTip(), QStringLiteral("135"));
    // A screen reader hears the reading too.
    EXPECT_EQ(values->item(0, 1)->data(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("135000\n13万5000"));
    EXPECT_EQ(values->item(3, 1)->data(Qt::AccessibleDescriptionRole).toString(), QString());

    value->setText(QStringLiteral("(1+2"));
    EXPECT_EQ(message(window), QStringLiteral("変換前の数値には数値を入れてください。\n（5 文字目）"));
    EXPECT_EQ(rows(window), (QStringList{"m=", "cm=", "mm=", "km="}));
    value->setText(QStringLiteral("1/0"));
    EXPECT_EQ(message(window), QStringLiteral("0 で割ることはできません。"));
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(ViewWindowsTest, AllUnitsDoubleClickChoosesTheTargetAndCtrlCCopiesTheSelectedRows)
{
    open();
    mainForm->MainForm_init(1, 2, 1);
    control<QLineEdit>("txtPrevUnitValue")->setText(QStringLiteral("5"));
    frmAllUnits* window = openAllUnits();
    QTableWidget* values = grid(window);
    const QPoint cell = values->visualItemRect(values->item(2, 1)).center();
    QTest::mouseClick(values->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(values->viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(positions(mainForm.get()), (std::array<int, 3>{0, 1, 2}));

    values->setFocus();
    values->selectRow(2);
    QTest::keyClick(values, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(values, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("50\tmm\n5E-05\tkm\n"));

    // Rows chosen in one group are not chosen in the next: Ctrl+C then copies nothing.
    control<QComboBox>("cboUnitGroups")->setCurrentIndex(2);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(values, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    // Enter on a row does what a double click does; Shift+Enter makes the row's unit the source.
    values->setCurrentCell(2, 0);
    QTest::keyClick(values, Qt::Key_Return);
    EXPECT_EQ(positions(mainForm.get()), (std::array<int, 3>{2, 0, 2}));
    values->setCurrentCell(1, 0);
    QTest::keyClick(values, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(positions(mainForm.get()), (std::array<int, 3>{2, 0, 1}));
    values->setCurrentCell(2, 1);
    QTest::keyClick(values, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(positions(mainForm.get()), (std::array<int, 3>{2, 2, 1}));
    EXPECT_TRUE(window->isVisible());

    // Escape closes it, as it does the search window.
    QTest::keyClick(values, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ViewWindowsTest, TheMenusShortcutsActFromTheSearchAndAllUnitsWindows)
{
    open();
    mainForm->MainForm_init(2, 1, 2);
    frmUnitSearch* search = openSearch();
    frmAllUnits* allUnits = openAllUnits();
    for (QWidget* focus : std::initializer_list<QWidget*>{searchBox(search), grid(allUnits)}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        QWidget* window = focus->window();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        focus->setFocus();
        const std::array<int, 3> before = positions(mainForm.get());
        QTest::keyClick(focus, Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(positions(mainForm.get()), (std::array<int, 3>{before[0], before[2], before[1]}));

        bool editorSeen = false;
        whenModal("pelvarin::frmEditUnitFile", [&](QWidget* editor) {
            editorSeen = true;
            QMetaObject::invokeMethod(editor, "reject");
        });
        QTest::keyClick(focus, Qt::Key_E, Qt::ControlModifier);
        EXPECT_TRUE(editorSeen);
    }
    // The all-units list keeps its own Ctrl+C.
    control<QLineEdit>("txtPrevUnitValue")->setText(QStringLiteral("2"));
    grid(allUnits)->selectRow(1);
    QTest::keyClick(grid(allUnits), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("2000\tPa\n"));

    // Asked for again from the main window while it is open, each comes forward with the focus in it.
    const std::pair<Qt::Key, QWidget*> reopen[] = {{Qt::Key_L, grid(allUnits)}, {Qt::Key_F, searchBox(search)}};
    for (const auto& [key, focus] : reopen) {
        SCOPED_TRACE(focus->objectName().toStdString());
        mainForm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mainForm.get()));
        control<QLineEdit>("txtPrevUnitValue")->setFocus();
        QTest::keyClick(control<QLineEdit>("txtPrevUnitValue"), key, Qt::ControlModifier);
        // (A window beside the main window counts as active with it: ask the application.)
        QTRY_COMPARE(QApplication::activeWindow(), focus->window());
        EXPECT_EQ(QApplication::focusWidget(), focus);
    }
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(ViewWindowsTest, AllUnitsShowsCompoundsAfterTheUnitsAndReadingsInTheUnitsTooltips)
{
    useDataFile(readingDataLines());
    open();
    mainForm->MainForm_init(1, 1, 2); // 尺 -> 寸 in 長さ(尺貫法)
    control<QLineEdit>("txtPrevUnitValue")->setText(QStringLiteral("7.25"));
    frmAllUnits* window = openAllUnits();
    EXPECT_EQ(rows(window), (QStringList{"尺=7.25", "寸=72.5", "分=725", "間=1.20833333333333",
                                         "間・尺・寸=1間1尺2.5寸", "尺・寸・分=7尺2寸5分"}));
    QTableWidget* values = grid(window);
    EXPECT_EQ(values->item(0, 0)->toolTip(), QStringLiteral("尺（しゃく）"));
    EXPECT_EQ(values->item(2, 0)->toolTip(), QStringLiteral("分（ぶ）")); // as a length
    EXPECT_EQ(values->item(4, 0)->toolTip(), QStringLiteral("間・尺・寸"));
    // The readings are the cell's description for a screen reader; a compound row has none.
    QAccessibleTableInterface* cells = QAccessible::queryAccessibleInterface(values)->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->cellAt(2, 0)->text(QAccessible::Description), QStringLiteral("分（ぶ）"));
    EXPECT_EQ(cells->cellAt(4, 0)->text(QAccessible::Description), QString());

    // A compound row names no unit to choose; Ctrl+C copies its text.
    const QPoint cell = values->visualItemRect(values->item(5, 1)).center();
    QTest::mouseClick(values->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(values->viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(positions(mainForm.get()), (std::array<int, 3>{0, 0, 1}));
    values->setFocus();
    values->setCurrentCell(5, 0);
    QTest::keyClick(values, Qt::Key_Return);
    QTest::keyClick(values, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(positions(mainForm.get()), (std::array<int, 3>{0, 0, 1}));
    values->selectRow(5);
    QTest::keyClick(values, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("7尺2寸5分\n"));
    values->clearSelection();
    values->setRangeSelected(QTableWidgetSelectionRange(3, 0, 4, 1), true);
    QTest::keyClick(values, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1.20833333333333\t間\n1間1尺2.5寸\n"));

    // The rows follow the value: a value of one part has no compound, nor has a text that is no value. The
    // answers are exact: 3 尺 is 0.5 間, where binary arithmetic on 0.166666666666667 gave 0.500000000000001.
    control<QLineEdit>("txtPrevUnitValue")->setText(QStringLiteral("3"));
    EXPECT_EQ(rows(window), (QStringList{"尺=3", "寸=30", "分=300", "間=0.5"}));
    control<QLineEdit>("txtPrevUnitValue")->setText(QStringLiteral("1.1万"));
    EXPECT_EQ(rows(window),
              (QStringList{"尺=11000", "寸=110000", "分=1100000", "間=1833.33333333333", "間・尺・寸=1833間2尺"}));
    control<QLineEdit>("txtPrevUnitValue")->setText(QStringLiteral("x"));
    EXPECT_EQ(values->rowCount(), 4);
}

// Where the all-units window opens beside the main window's frame.
TEST(AllUnitsPlaceTest, RightElseLeftElseBelowElseClearOfTheValueBoxAndMenus)
{
    const QRect screen(0, 0, 1280, 1000);
    const QSize size(330, 450);
    struct Case
    {
        const char* what;
        QRect owner;
        QRect room;
        QPoint expected; // (-1, -1): anywhere on the screen clear of the value box and the menu bar
    };
    const Case cases[] = {
        {"room on the right", {100, 100, 310, 300}, screen, {410, 100}},
        {"slid up to stay on the screen", {100, 700, 310, 300}, screen, {410, 550}},
        {"no room on the right", {900, 100, 310, 300}, screen, {570, 100}},
        {"room below only", {200, 100, 700, 300}, QRect(0, 0, 1100, 1000), {200, 400}},
        // Scale 2 on 1600 × 1200: an 800 × 600 screen where no side has room.
        {"no room anywhere", {250, 150, 310, 300}, QRect(0, 0, 800, 600), {-1, -1}},
        {"no room anywhere, at the corner", {0, 0, 310, 300}, QRect(0, 0, 600, 600), {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The value box and the menu bar's titles, where the main window's form puts them.
        const QRect menuBar(c.owner.left() + 4, c.owner.top() + 24, 150, 20);
        const QRect valueBox(c.owner.left() + 36, c.owner.top() + 110, 97, 20);
        const QPoint at = placeBeside(c.owner, size, c.room, {valueBox, menuBar});
        const QRect placed(at, size);
        EXPECT_TRUE(c.room.contains(placed)) << placed.x() << "," << placed.y();
        if (c.expected != QPoint(-1, -1)) {
            EXPECT_EQ(at, c.expected);
            EXPECT_FALSE(placed.intersects(c.owner));
        } else {
            EXPECT_FALSE(placed.intersects(valueBox)) << placed.x() << "," << placed.y();
            EXPECT_FALSE(placed.intersects(menuBar)) << placed.x() << "," << placed.y();
        }
    }
}

TEST_F(ViewWindowsTest, ViewWindowsHideWithTheMainWindowAndComeBackWithIt)
{
    open();
    mainForm->move(mainForm->pos() + QPoint(40, 30));
    const QPoint place = mainForm->pos();
    frmAllUnits* allUnits = openAllUnits();
    frmUnitSearch* search = openSearch();
    search->move(search->pos() + QPoint(17, 37));
    const QPoint searchPlace = search->pos();
    const QPoint allUnitsPlace = allUnits->pos();
    trigger("mnuFileMini");
    frmMiniMainForm* mini = mainForm->miniWindow();
    ASSERT_NE(mini, nullptr);
    EXPECT_FALSE(allUnits->isVisible());
    EXPECT_FALSE(search->isVisible());
    // The mini window hands a new value back: the table shows it at once.
    mini->findChild<QLineEdit*>(QStringLiteral("txtPrevUnitValue"))->setText(QStringLiteral("3"));
    mini->close();
    EXPECT_TRUE(allUnits->isVisible());
    EXPECT_TRUE(search->isVisible());
    EXPECT_EQ(mainForm->pos(), place); // where it stood, not where a new window would go
    EXPECT_EQ(search->pos(), searchPlace);
    EXPECT_EQ(allUnits->pos(), allUnitsPlace);
    EXPECT_EQ(rows(allUnits).first(), QStringLiteral("m=3"));

    // Closing the main window closes them.
    QPointer<QWidget> keptAllUnits = allUnits;
    QPointer<QWidget> keptSearch = search;
    mainForm->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(keptAllUnits.isNull() || !keptAllUnits->isVisible());
    EXPECT_TRUE(keptSearch.isNull() || !keptSearch->isVisible());
}

TEST_F(ViewWindowsTest, AfterTheEditorTheWindowsRedrawFromTheTable)
{
    open();
    mainForm->MainForm_init(4, 1, 1);
    control<QLineEdit>("txtPrevUnitValue")->setText(QStringLiteral("2"));
    frmAllUnits* allUnits = openAllUnits();
    EXPECT_EQ(rows(allUnits), (QStringList{"big=2", "tiny=2E+300"}));
    frmUnitSearch* search = openSearch();
    typeText(searchBox(search), QStringLiteral("i"));
    EXPECT_EQ(entries(search), (QStringList{"big — 巨大", "tiny — 巨大"}));

    // The editor removes the first group and is closed by its close box, which refreshes the main
    // window as OK does: its fourth position holds no group now, so it shows the first group. Nothing
    // may show or choose a group or unit that is gone.
    whenModal("pelvarin::frmEditUnitFile", [&](QWidget* editor) {
        // Positions in the table count from 1, so this takes out 長さ, and 圧力, 質量 and 巨大 each move
        // down by one. The window's old fourth position now lies past the end.
        table.remove(1);
        QMetaObject::invokeMethod(editor, "reject");
    });
    trigger("mnuFileEdit");
    EXPECT_EQ(table.UnitGroupNumber(), 3);
    EXPECT_EQ(positions(mainForm.get()), (std::array<int, 3>{0, 0, 0}));
    // The value 2 survives the refresh and is shown in the new first group: 2 kPa is 2000 Pa.
    EXPECT_EQ(rows(allUnits), (QStringList{"kPa=2", "Pa=2000"}));
    EXPECT_EQ(entries(search), (QStringList{"big — 巨大", "tiny — 巨大"}));
    QTest::keyClick(searchBox(search), Qt::Key_Return);
    EXPECT_EQ(positions(mainForm.get()), (std::array<int, 3>{2, 0, 0})); // 巨大 is group 3 now
    EXPECT_EQ(rows(allUnits), (QStringList{"big=2", "tiny=2E+300"}));
}

TEST_F(ViewWindowsTest, ConsistencyCheckListsFindingsOrSaysThereAreNone)
{
    // Runs the check and returns its lines. The handler is set first, reads the list while the
    // dialog is open and closes it with Escape; trigger comes back only then, so lines is filled
    // by the time it is returned. If no dialog appeared the result would be empty, which matches
    // no expectation here, as even a table without findings gives one line.
    const auto findings = [this] {
        QStringList lines;
        whenModal("pelvarin::frmConsistencyCheck", [&](QWidget* dialog) {
            auto* list = dialog->findChild<QListWidget*>(QStringLiteral("lstFindings"));
            for (int i = 0; i < list->count(); ++i)
                lines << list->item(i)->text();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        trigger("mnuViewCheck");
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        return lines;
    };
    open();
    EXPECT_EQ(findings(), QStringList{QStringLiteral("問題はありません。")});

    QStringList lines = sampleLines();
    lines[4] = QStringLiteral("0.01,1,10,2E-05"); // cm -> km wrong
    useDataFile(lines);
    mainForm.reset();
    open();
    // The first finding is there and back: 2E-05 × 100000 is 2, not 1. The others compare a detour
    // with the direct factor: m to cm to km is 100 × 2E-05 = 0.002 against 0.001, and cm to mm to
    // km is 10 × 1E-06 = 1E-05 against 2E-05. Triples are expected in the units' own order only,
    // so mm to cm to km is not listed though it disagrees too.
    EXPECT_EQ(findings(), (QStringList{"長さ / cm / km / 2 / 1", "長さ / m / cm / km / 0.002 / 0.001",
                                       "長さ / cm / mm / km / 1E-05 / 2E-05"}));
    EXPECT_EQ(readBytes(dataPath), crlfLines(lines)); // it only reads

    // A file that goes on after its counted groups: a line of its own, above the factors' findings.
    lines << QString() << QStringLiteral("メモ");
    // The wrong factor is still in these lines, so the same three findings must follow the one
    // about the tail.
    useDataFile(lines);
    mainForm.reset();
    open();
    EXPECT_EQ(findings(), (QStringList{tailFinding(21), "長さ / cm / km / 2 / 1", "長さ / m / cm / km / 0.002 / 0.001",
                                       "長さ / cm / mm / km / 1E-05 / 2E-05"}));
    // The added lines must also survive the check byte for byte.
    EXPECT_EQ(readBytes(dataPath), crlfLines(lines));
}

} // namespace
} // namespace pelvarin::test
