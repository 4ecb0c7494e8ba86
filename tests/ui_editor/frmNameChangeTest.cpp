/*
 * Checks the rename dialog in both its modes, group names and unit names. Most tests open it
 * directly over a real editor, type into its numbered boxes and press its buttons; the last three
 * reach it through the editor's own buttons, where it runs modally. The outcome is read from the
 * table, the editor's lists and the prompter's messages. The cases cover the layout, keyboard
 * order, trimming, refusals, length limits, names beyond plain text, and what each way of closing
 * leaves behind. An editor must be open before a dialog is created, since the dialog works on it.
 */
#include "EditorFixture.h"

#include "core/model/NumberText.h"
#include "tests/support/DesignedGeometry.h"
#include "ui/editor/frmNameChange.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "tests/support/ModalWatchdog.h"

namespace pelvarin::test {
namespace {

using Mode = frmNameChange::Mode;

// One message covers every reason for a refusal, be it an empty name, a comma or too many
// characters. The two modes differ in wording and in the limit, 14 characters for groups and 8 for
// units.
const QString GroupRefusal = QStringLiteral(
    "単位グループ名が不正です\r\n単位グループ名にカンマ(,)は使用できません\r\n単位グループ名は14文字までです");
const QString UnitRefusal =
    QStringLiteral("単位名が不正です\r\n単位名にカンマ(,)は使用できません\r\n単位名は8文字までです");

// The rename dialog opened over a real editor, as the editor's buttons open it.
class RenameTest : public EditorTest
{
protected:
    // The dialog is also a Qt child of the editor. As a member of the derived class it is
    // destroyed before the base's editor; the other way round, the editor would delete its child
    // and this pointer would delete it again.
    std::unique_ptr<frmNameChange> dialog;

    // Needs openEditor() first, because the editor pointer is dereferenced. Calling it again
    // replaces the earlier dialog.
    void openDialog(Mode mode)
    {
        dialog = std::make_unique<frmNameChange>(mode, table, prompter, *editor, editor.get());
        // show() does not block, so the test itself can go on typing and pressing buttons.
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    // Indices count from 0. The result is null when no such label exists, which the tests use to
    // prove that a pair was never created or has been dropped.
    QLabel* label(int i) const { return dialog->findChild<QLabel*>(QStringLiteral("lblPrevName_%1").arg(i)); }
    QLineEdit* box(int i) const { return dialog->findChild<QLineEdit*>(QStringLiteral("txtAftName_%1").arg(i)); }
    // Replaces the whole text of box i by simulated input.
    void type(int i, const QString& text)
    {
        QLineEdit* b = box(i);
        ASSERT_NE(b, nullptr) << i;
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Delete);
        typeText(b, text);
        // The box must hold exactly what was typed. A text cut by the box's length limit fails
        // here, so tests of that limit type without this helper.
        ASSERT_EQ(b->text(), text);
    }
    // A name that matches no button gives null, which clickButton reports as a failure.
    void press(const char* name) { clickButton(dialog->findChild<QPushButton*>(QString::fromLatin1(name))); }
};

struct LayoutCase
{
    int names;
    // Added height: nothing up to 25 names, then 680 for each row after the fifth. 26 names need a
    // sixth row, so 680; 50 names fill ten rows, so 5 × 680 = 3400.
    int growth;       // twips
    // Position of the pair with index names - 1.
    QPoint lastLabel; // twips, within the frame
    QPoint lastBox;
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.names << " names";
}

class RenameLayout : public RenameTest, public ::testing::WithParamInterface<std::tuple<LayoutCase, Mode>>
{
};

// Opens the dialog with a given number of names in either mode and checks the window, the frame,
// the buttons and every pair. The buttons must move down by the same growth as the frame and the
// window, or they would end up under the added rows.
TEST_P(RenameLayout, PairsStandFiveToARowAndTheWindowGrowsBeyondFiveRows)
{
    // Named, not bound: a lambda below captures c, and clang 14 refuses to capture a structured binding.
    const LayoutCase& c = std::get<0>(GetParam());
    const Mode mode = std::get<1>(GetParam());
    if (mode == Mode::GroupNames)
        fillTable(table, c.names);
    else
        fillTable(table, 2, [&](int k) { return k == 2 ? c.names : 2; });
    // Makes group 2 current. Every case has at least three groups in group mode, so the position
    // exists in both modes.
    mainForm.group = 1;
    openEditor();
    openDialog(mode);

    const QString caption =
        mode == Mode::GroupNames ? QStringLiteral("単位グループ名の変更") : QStringLiteral("単位名の変更");
    EXPECT_EQ(dialog->windowTitle(), caption);
    auto* frame = dialog->findChild<QGroupBox*>(QStringLiteral("Frame1"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), caption);

    EXPECT_EQ(dialog->size(), twipsSize(10440, 4785 + c.growth));
    EXPECT_EQ(frame->geometry(), twipsRect(120, 120, 10215, 3975 + c.growth));
    EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("cmdChange"))->geometry(),
              twipsRect(7560, 4200 + c.growth, 1335, 495));
    EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->geometry(),
              twipsRect(9000, 4200 + c.growth, 1335, 495));

    for (int i = 0; i < c.names; ++i) {
        SCOPED_TRACE(i);
        QLabel* l = label(i);
        QLineEdit* b = box(i);
        ASSERT_NE(l, nullptr);
        ASSERT_NE(b, nullptr);
        const QString name =
            mode == Mode::GroupNames ? QStringLiteral("G%1").arg(i + 1) : QStringLiteral("g2u%1").arg(i + 1);
        EXPECT_EQ(l->parentWidget(), frame);
        EXPECT_EQ(b->parentWidget(), frame);
        // Column i % 5 and row i / 5 give the place. Index 26 is column 1, row 5, so its label
        // stands at 120 + 2040 = 2160 across and 360 + 3400 = 3760 down. The sum is converted to
        // pixels as a whole, so rounding does not pile up from column to column.
        EXPECT_EQ(l->geometry(), QRect(pixelsFromTwips(120 + 2040 * (i % 5)), pixelsFromTwips(360 + 680 * (i / 5)),
                                       pixelsFromTwips(1695), pixelsFromTwips(255)));
        EXPECT_EQ(b->geometry(), QRect(pixelsFromTwips(120 + 2040 * (i % 5)), pixelsFromTwips(600 + 680 * (i / 5)),
                                       pixelsFromTwips(1815), pixelsFromTwips(300)));
        EXPECT_TRUE(l->isVisible());
        EXPECT_TRUE(b->isVisible());
        EXPECT_EQ(l->text(), name);
        EXPECT_EQ(b->text(), name);
        // The box limit is 14 in unit mode too, although a unit name may have only 8 characters:
        // the stricter rule is applied when the change is pressed, after trimming.
        EXPECT_EQ(b->maxLength(), 14);
    }
    // The index after the last name must have no widgets, so no spare pairs are left lying in the
    // frame.
    EXPECT_EQ(label(c.names), nullptr);
    EXPECT_EQ(box(c.names), nullptr);
    // Compares the last pair with literal positions as well, so a mistake in the formula used in
    // the loop cannot hide itself.
    EXPECT_EQ(label(c.names - 1)->pos(), QPoint(pixelsFromTwips(c.lastLabel.x()), pixelsFromTwips(c.lastLabel.y())));
    EXPECT_EQ(box(c.names - 1)->pos(), QPoint(pixelsFromTwips(c.lastBox.x()), pixelsFromTwips(c.lastBox.y())));
}

INSTANTIATE_TEST_SUITE_P(Names, RenameLayout,
                         ::testing::Combine(::testing::Values(LayoutCase{3, 0, {4200, 360}, {4200, 600}},
                                                              LayoutCase{25, 0, {8280, 3080}, {8280, 3320}},
                                                              LayoutCase{26, 680, {120, 3760}, {120, 4000}},
                                                              LayoutCase{50, 3400, {8280, 6480}, {8280, 6720}}),
                                            ::testing::Values(Mode::GroupNames, Mode::UnitNames)));

TEST_F(RenameTest, FirstBoxHasTheFocusAndTabVisitsBoxesThenButtons)
{
    fillTable(table, 7);
    openEditor();
    openDialog(Mode::GroupNames);
    dialog->activateWindow();
    // The application reports a focus widget only while one of its windows is active, so the test
    // waits for that before reading it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    EXPECT_EQ(QApplication::focusWidget(), box(0));

    QStringList visited;
    // Seven boxes and two buttons make a cycle of nine stops. Starting from box 0, the ninth Tab
    // must arrive there again.
    for (int step = 0; step < 9; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, QStringList({"txtAftName_1", "txtAftName_2", "txtAftName_3", "txtAftName_4", "txtAftName_5",
                                    "txtAftName_6", "cmdChange", "cmdCancel", "txtAftName_0"}));

    // Neither button is the default or the cancel button.
    QTest::keyClick(box(0), Qt::Key_Escape);
    QTest::keyClick(box(0), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->NowMode(), Mode::GroupNames);
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(RenameTest, NamesAreStoredWithoutTheirSurroundingSpaces)
{
    fillTable(table, 3);
    mainForm.group = 2;
    openEditor();
    openDialog(Mode::GroupNames);
    type(0, QStringLiteral("  新しい名前  "));
    // U+3000 is the full-width space, which must not be trimmed.
    type(1, QStringLiteral("\u3000全角\u3000"));
    // After trimming this equals the name typed into box 0.
    type(2, QStringLiteral(" 新しい名前"));

    press("cmdChange");

    EXPECT_TRUE(prompter.shown().empty());
    // Only ASCII spaces go; two groups may share a name.
    EXPECT_EQ(groupNames(table), QStringList({"新しい名前", "\u3000全角\u3000", "新しい名前"}));
    EXPECT_EQ(itemTexts(groupList()), groupNames(table));
    // Box 0 is still there after closing, while later pairs are dropped, so it can show that the
    // trimmed text was written back.
    EXPECT_EQ(box(0)->text(), QStringLiteral("新しい名前"));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->NowMode(), Mode::Closed);
    // The editor keeps its current group.
    EXPECT_EQ(editor->currentGroup(), 3);
    EXPECT_EQ(caption("lblUnitGroup"), QStringLiteral("単位グループ (登録数：3)"));
}

TEST_F(RenameTest, UnitNamesAreCheckedAfterTrimming)
{
    fillTable(table, 1, [](int) { return 2; });
    openEditor();
    openDialog(Mode::UnitNames);
    // Three spaces on each side make 14 characters, just what the box takes. Only a check made
    // after trimming sees the permitted 8.
    type(0, QStringLiteral("   abcdefgh   "));
    // Exactly 8 characters, so a limit counted in bytes would wrongly refuse it.
    type(1, QStringLiteral("単位名八文字です"));

    press("cmdChange");

    EXPECT_TRUE(prompter.shown().empty());
    EXPECT_EQ(unitNamesOf(table.UnitGroup(1)), QStringList({"abcdefgh", "単位名八文字です"}));
}

struct RefusalCase
{
    const char* what;
    Mode mode;
    // Row of the box that gets the faulty text.
    int boxIndex; // -1: the last box
    QString typed;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.what;
}

class RenameRefusal : public RenameTest, public ::testing::WithParamInterface<RefusalCase>
{
};

// Enters one valid and one faulty name and presses the change button. Nothing may be stored, not
// even the valid name, and the dialog must stay open with both texts so that the user can correct
// the faulty one.
TEST_P(RenameRefusal, RefusesTheWholeChangeAndKeepsTheBoxes)
{
    const RefusalCase& c = GetParam();
    // Four groups of four units give four boxes in either mode, so index 3 is the last box in
    // both.
    fillTable(table, 4, [](int) { return 4; });
    openEditor();
    const QStringList groupsBefore = groupNames(table);
    const QStringList unitsBefore = unitNamesOf(table.UnitGroup(1));
    openDialog(c.mode);
    const int failing = c.boxIndex >= 0 ? c.boxIndex : 3;
    // Picks another box for the valid name: box 1 if box 0 fails, otherwise box 0. In most cases
    // it comes before the faulty one, so storing names as they are checked would be caught.
    const int other = failing == 0 ? 1 : 0;
    type(other, QStringLiteral("valid"));
    type(failing, c.typed);

    press("cmdChange");

    EXPECT_EQ(prompter.messages(), QStringList({c.mode == Mode::GroupNames ? GroupRefusal : UnitRefusal}));
    EXPECT_EQ(groupNames(table), groupsBefore);
    EXPECT_EQ(unitNamesOf(table.UnitGroup(1)), unitsBefore);
    EXPECT_EQ(itemTexts(groupList()), groupsBefore);
    EXPECT_EQ(itemTexts(unitList()), unitsBefore);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->NowMode(), c.mode);
    EXPECT_EQ(box(other)->text(), QStringLiteral("valid"));
    EXPECT_EQ(box(failing)->text(), c.typed);

    // Corrected, the same change goes through.
    prompter.clear();
    type(failing, QStringLiteral("ok"));
    press("cmdChange");
    EXPECT_TRUE(prompter.shown().empty());
    EXPECT_FALSE(dialog->isVisible());
    const QStringList stored = c.mode == Mode::GroupNames ? groupNames(table) : unitNamesOf(table.UnitGroup(1));
    EXPECT_EQ(stored[other], QStringLiteral("valid"));
    EXPECT_EQ(stored[failing], QStringLiteral("ok"));
}

// Unit names of 9 characters are one over the limit, counted the same for Latin letters and kanji;
// 14 still fit the box but not the rule. There is no group case for length, since the box itself
// stops typing at 14. Commas and faults in the last box make sure that the check reaches the end
// of the list.
INSTANTIATE_TEST_SUITE_P(
    Names, RenameRefusal,
    ::testing::Values(RefusalCase{"group: spaces only", Mode::GroupNames, 2, QStringLiteral("   ")},
                      RefusalCase{"group: empty", Mode::GroupNames, 1, QString()},
                      RefusalCase{"group: comma in the last box", Mode::GroupNames, -1, QStringLiteral("a,b")},
                      RefusalCase{"unit: spaces only", Mode::UnitNames, 0, QStringLiteral("  ")},
                      RefusalCase{"unit: comma in the last box", Mode::UnitNames, -1, QStringLiteral("m,m")},
                      RefusalCase{"unit: 9 characters", Mode::UnitNames, 1, QStringLiteral("abcdefghi")},
                      RefusalCase{"unit: 14 characters", Mode::UnitNames, 2, QStringLiteral("abcdefghijklmn")},
                      RefusalCase{"unit: 9 kanji", Mode::UnitNames, -1, QStringLiteral("一二三四五六七八九")}));

TEST_F(RenameTest, BoxesTakeAtMostFourteenCharacters)
{
    fillTable(table, 2);
    openEditor();
    openDialog(Mode::GroupNames);
    // type() would fail here, because it requires the whole text to arrive.
    QLineEdit* b = box(1);
    b->selectAll();
    QTest::keyClick(b, Qt::Key_Delete);
    // Fifteen characters are sent as one committed text, and only the closing mark, the fifteenth,
    // must be dropped.
    typeText(b, QStringLiteral("十五文字の単位グループ名です。"));
    EXPECT_EQ(b->text(), QStringLiteral("十五文字の単位グループ名です"));
}

TEST_F(RenameTest, NamesWithCharactersBeyondTheBmpAreShownAndStoredWhole)
{
    const QString longName = QStringLiteral("\U00020BB7野家の単位グループ名前です"); // 14 characters
    // Eight characters take 16 UTF-16 units here, and the group name above takes 15 for its 14. A
    // limit counted in units would cut either of them in the box or refuse it.
    const QString unitName =
        QStringLiteral("\U00020BB7\U00020BB7\U00020BB7\U00020BB7\U00020BB7\U00020BB7\U00020BB7\U00020BB7");
    ASSERT_EQ(characterCount(longName), 14);
    table.append(makeGroup(longName, {unitName, QStringLiteral("b")}));
    table.append(makeGroup(QStringLiteral("G2"), {QStringLiteral("a"), QStringLiteral("b")}));
    openEditor();
    // The group names are changed first, then the units of the same group. Only box 1 is edited,
    // so the long name in box 0 goes through the dialog untouched and must come out whole.
    for (const Mode mode : {Mode::GroupNames, Mode::UnitNames}) {
        SCOPED_TRACE(int(mode));
        openDialog(mode);
        EXPECT_EQ(box(0)->text(), mode == Mode::GroupNames ? longName : unitName);
        type(1, QStringLiteral("renamed"));
        press("cmdChange");
        EXPECT_TRUE(prompter.shown().empty());
        EXPECT_EQ(mode == Mode::GroupNames ? table.UnitGroup(1).GroupName : table.UnitGroup(1).Get_UnitName(1),
                  mode == Mode::GroupNames ? longName : unitName);
    }
    EXPECT_EQ(groupNames(table), QStringList({longName, "renamed"}));
    EXPECT_EQ(unitNamesOf(table.UnitGroup(1)), QStringList({unitName, "renamed"}));
}

// A name holding bytes that did not decode shows them as U+FFFD, in the label, the box and the editor's list.
// Left as shown, it keeps those bytes through a change of the other names; edited, it is the text typed.
TEST_F(RenameTest, NamesWithUndecodableBytesKeepThemUnlessEdited)
{
    // A lone low surrogate between two characters can never be valid text, so it marks the place
    // of a byte that did not decode.
    const QString escaped = QStringLiteral("圧") + QChar(char16_t(0xDC88)) + QStringLiteral("力");
    const QString shown = QStringLiteral("圧\uFFFD力");
    table.append(makeGroup(escaped, {escaped, QStringLiteral("b")}));
    table.append(makeGroup(escaped + QStringLiteral("2"), {QStringLiteral("a"), QStringLiteral("b")}));
    openEditor();
    EXPECT_EQ(itemTexts(groupList()), QStringList({shown, shown + QStringLiteral("2")}));
    // The same name serves as group name and as first unit name, so both modes can be checked with
    // one pair of expected texts.
    EXPECT_EQ(itemTexts(unitList()), QStringList({shown, QStringLiteral("b")}));
    for (const Mode mode : {Mode::GroupNames, Mode::UnitNames}) {
        SCOPED_TRACE(int(mode));
        openDialog(mode);
        EXPECT_EQ(label(0)->text(), shown);
        EXPECT_EQ(box(0)->text(), shown);
        type(1, QStringLiteral("renamed"));
        press("cmdChange");
        EXPECT_TRUE(prompter.shown().empty());
        // The stored name is compared with the escaped form, not with the one shown. Copying the
        // box's text back would replace the byte by U+FFFD for good.
        EXPECT_EQ(mode == Mode::GroupNames ? table.UnitGroup(1).GroupName : table.UnitGroup(1).Get_UnitName(1),
                  escaped);
    }
    openDialog(Mode::GroupNames);
    // Once edited, the box's text counts as it stands, so U+FFFD itself is stored and the original
    // byte is gone.
    type(0, shown + QStringLiteral("x"));
    press("cmdChange");
    EXPECT_EQ(table.UnitGroup(1).GroupName, shown + QStringLiteral("x"));
}

enum class Route { Cancel, CloseBox, Change };

void PrintTo(Route route, std::ostream* os)
{
    *os << (route == Route::Cancel ? "cancel" : route == Route::CloseBox ? "close box" : "change");
}

class RenameClosing : public RenameTest, public ::testing::WithParamInterface<Route>
{
};

// Leaves edited boxes by one of three routes. Each must hide the dialog, set the mode to Closed
// and remove the pairs after the first, but only the change button may store the names.
TEST_P(RenameClosing, EveryWayOfClosingResetsTheModeAndDropsTheCreatedPairs)
{
    fillTable(table, 6);
    openEditor();
    openDialog(Mode::GroupNames);
    type(0, QStringLiteral("changed"));
    // The last of six boxes is edited too, so a change that stored only the first names would be
    // noticed.
    type(5, QStringLiteral("changed too"));
    // Shows that the pairs exist beforehand; without this the null checks below could pass for a
    // dialog that never created them.
    ASSERT_NE(box(5), nullptr);

    switch (GetParam()) {
    case Route::Cancel:
        press("cmdCancel");
        break;
    case Route::CloseBox:
        dialog->close();
        break;
    case Route::Change:
        press("cmdChange");
        break;
    }

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->NowMode(), Mode::Closed);
    EXPECT_EQ(box(1), nullptr);
    EXPECT_EQ(label(5), nullptr);
    EXPECT_TRUE(prompter.shown().empty());
    if (GetParam() == Route::Change) {
        EXPECT_EQ(groupNames(table), QStringList({"changed", "G2", "G3", "G4", "G5", "changed too"}));
    } else {
        EXPECT_EQ(groupNames(table), QStringList({"G1", "G2", "G3", "G4", "G5", "G6"}));
    }
    // Holds for every route: the editor's list must agree with the table whether or not the names
    // changed.
    EXPECT_EQ(itemTexts(groupList()), groupNames(table));
}

INSTANTIATE_TEST_SUITE_P(Routes, RenameClosing, ::testing::Values(Route::Cancel, Route::CloseBox, Route::Change));

// Through the editor's own buttons, the way a user reaches the dialog.
TEST_F(RenameTest, RenamingUnitsFromTheEditorKeepsItsGroupAndShowsTheNewNames)
{
    // Group k has k + 2 units, so group 2 gives four boxes, with indices 0 to 3.
    fillTable(table, 3, [](int k) { return k + 2; });
    mainForm.group = 1;
    openEditor();
    // The checks inside the callback count only if it runs. Without this flag a button that opened
    // no dialog would skip them silently.
    bool ran = false;
    // Must be set up before the click, which returns only when the modal dialog has closed.
    whenModal("pelvarin::frmNameChange", [&](QWidget* w) {
        auto* d = static_cast<frmNameChange*>(w);
        ran = true;
        EXPECT_EQ(d->NowMode(), Mode::UnitNames);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("単位名の変更"));
        auto* first = d->findChild<QLineEdit*>(QStringLiteral("txtAftName_0"));
        // Index 3 is the fourth and last box of this group.
        auto* third = d->findChild<QLineEdit*>(QStringLiteral("txtAftName_3"));
        ASSERT_NE(first, nullptr);
        ASSERT_NE(third, nullptr);
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("txtAftName_4")), nullptr);
        // Trimmed, this equals the name set in the last box: two units of one group may share a
        // name.
        first->setText(QStringLiteral(" 毎秒 "));
        third->setText(QStringLiteral("毎秒"));
        clickButton(d->findChild<QPushButton*>(QStringLiteral("cmdChange")));
    });

    click("cmdUnitNameChange");

    EXPECT_TRUE(ran);
    EXPECT_TRUE(prompter.shown().empty());
    EXPECT_EQ(unitNamesOf(table.UnitGroup(2)), QStringList({"毎秒", "g2u2", "g2u3", "毎秒"}));
    // The main window's position 1 made group 2 current, and renaming its units must not move the
    // selection.
    EXPECT_EQ(editor->currentGroup(), 2);
    EXPECT_EQ(itemTexts(unitList()), QStringList({"毎秒", "g2u2", "g2u3", "毎秒"}));
    EXPECT_EQ(caption("lblRegUnit"), QStringLiteral("登録単位 (登録数：4)"));
    // The same indices exist in group 1, so names written to the wrong group would show here.
    EXPECT_EQ(unitNamesOf(table.UnitGroup(1)), QStringList({"g1u1", "g1u2", "g1u3"}));
}

TEST_F(RenameTest, RenamingGroupsFromTheEditorRedrawsTheGroupList)
{
    fillTable(table, 3);
    // G3 is current while G2 is renamed. Redrawing the list must therefore keep the third entry
    // selected and not jump to the first or to the renamed one.
    mainForm.group = 2;
    openEditor();
    whenModal("pelvarin::frmNameChange", [&](QWidget* w) {
        auto* d = static_cast<frmNameChange*>(w);
        EXPECT_EQ(d->NowMode(), Mode::GroupNames);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("単位グループ名の変更"));
        d->findChild<QLineEdit*>(QStringLiteral("txtAftName_1"))->setText(QStringLiteral("圧力"));
        clickButton(d->findChild<QPushButton*>(QStringLiteral("cmdChange")));
    });

    click("cmdGroupNameChange");

    EXPECT_EQ(groupNames(table), QStringList({"G1", "圧力", "G3"}));
    EXPECT_EQ(itemTexts(groupList()), QStringList({"G1", "圧力", "G3"}));
    EXPECT_EQ(selectedRows(groupList()), QList<int>({2}));
    // The unit list still belongs to G3 after the group list has been rebuilt.
    EXPECT_EQ(itemTexts(unitList()), QStringList({"g3u1", "g3u2", "g3u3"}));
    EXPECT_EQ(caption("lblUnitGroup"), QStringLiteral("単位グループ (登録数：3)"));
}

TEST_F(RenameTest, CancelFromTheEditorStoresNothing)
{
    fillTable(table, 2);
    openEditor();
    whenModal("pelvarin::frmNameChange", [&](QWidget* w) {
        // A name that would be accepted, so only the cancel button can be the reason it is not
        // stored.
        w->findChild<QLineEdit*>(QStringLiteral("txtAftName_0"))->setText(QStringLiteral("別名"));
        clickButton(w->findChild<QPushButton*>(QStringLiteral("cmdCancel")));
    });

    click("cmdGroupNameChange");

    EXPECT_EQ(groupNames(table), QStringList({"G1", "G2"}));
    EXPECT_EQ(itemTexts(groupList()), QStringList({"G1", "G2"}));
    // Cancelling throws the edit away without asking.
    EXPECT_TRUE(prompter.shown().empty());
}

} // namespace
} // namespace pelvarin::test
