/*
 * Checks the unit data editor through its own widgets: what it shows on opening, its layout,
 * limits, deletions, saving and closing. Each test prepares the shared table and the fake main
 * window, opens the editor, queues answers in the scripted prompter where a question will come,
 * and clicks a button. It then compares the messages, the table, the lists and the refreshes the
 * main window received. Answers are queued before the click, because the question comes up while
 * the click is being handled. Parameterized suites cover the limits, the unit selections, the
 * closing positions and the paths that cannot be written.
 */
#include "EditorFixture.h"

#include "core/format/CommonFunction.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <QTimer>
#include <functional>

#include "tests/support/DesignedGeometry.h"

#ifndef _WIN32
#include "tests/support/ChildProcess.h"
#endif

namespace pelvarin::test {
namespace {

// Messages are compared as whole strings, so a change of wording in the editor has to be made here
// as well.
const QString TooManyGroups = QStringLiteral("これ以上単位グループは追加できません");
const QString TooManyUnits = QStringLiteral("これ以上単位は追加できません");
const QString NoMoreUnitDelete = QStringLiteral("これ以上単位は削除できません");
// The leading space and the trailing empty line belong to the expected text.
const QString DeleteUnitsQuestion = QStringLiteral(" 現在選択されている単位を削除してよろしいですか？\r\n\r\n");

// Builds the expected question from a name and a unit count.
// GroupDeleteConfirmationIsExactAndNoKeepsEverything compares with a literal instead, so that
// check does not depend on this helper.
QString deleteGroupQuestion(const QString& name, int units)
{
    return QStringLiteral(" 単位グループ名 : ") + name + QStringLiteral("  登録単位数 : ") + QString::number(units) +
           QStringLiteral("\r\n\r\n この単位グループを削除しますか？\r\n");
}

using EditorWindow = EditorTest;

TEST_F(EditorWindow, OpensOnTheMainWindowsGroupWithItsUnitsAndBothCounts)
{
    fillTable(table, 5, [](int k) { return k + 1; });
    // Position 2 counts from 0 while currentGroup() counts from 1, so the editor must open on
    // group 3, "G3", which has 3 + 1 = 4 units.
    mainForm.group = 2;
    openEditor();

    EXPECT_EQ(itemTexts(groupList()), QStringList({"G1", "G2", "G3", "G4", "G5"}));
    EXPECT_EQ(selectedRows(groupList()), QList<int>({2}));
    EXPECT_EQ(editor->currentGroup(), 3);
    EXPECT_EQ(editor->groupEntryText(2), QStringLiteral("G3"));
    EXPECT_EQ(itemTexts(unitList()), QStringList({"g3u1", "g3u2", "g3u3", "g3u4"}));
    // Entry 0 carries the focus mark without being selected.
    EXPECT_EQ(unitList()->currentRow(), 0);
    EXPECT_TRUE(selectedRows(unitList()).isEmpty());
    EXPECT_EQ(caption("lblUnitGroup"), QStringLiteral("単位グループ (登録数：5)"));
    EXPECT_EQ(caption("lblRegUnit"), QStringLiteral("登録単位 (登録数：4)"));
    EXPECT_TRUE(prompter.shown().empty());
    // Opening alone must not refresh the main window; that belongs to closing.
    EXPECT_TRUE(mainForm.inits.empty());
}

TEST_F(EditorWindow, HasTheDesignedLayout)
{
    fillTable(table, 2);
    openEditor();

    EXPECT_EQ(editor->windowTitle(), QStringLiteral("単位変換データの編集"));
    EXPECT_EQ(editor->size(), twipsSize(7245, 6840));
    // Equal minimum and maximum sizes keep the user from resizing the window.
    EXPECT_EQ(editor->minimumSize(), editor->maximumSize());
    EXPECT_FALSE(editor->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(editor->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(editor->windowFlags() & Qt::WindowCloseButtonHint);

    auto* frame = child<QGroupBox>("Frame1");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), QStringLiteral("単位の編集"));
    EXPECT_EQ(frame->geometry(), twipsRect(120, 240, 6975, 5895));

    struct Control
    {
        const char* name;
        // Measured from the window's corner even for controls inside the frame, so all rows of the
        // table share one origin.
        QRect twipsInWindow;
        bool inFrame;
        const char* caption; // buttons only
    };
    // A control marked true must be a child of Frame1, one marked false a child of the window
    // itself, although both kinds may be drawn over the frame's area. The labels and lists have no
    // caption here, which skips the button checks for them.
    const Control controls[] = {
        {"lblUnitGroup", {360, 600, 2415, 255}, true, nullptr},
        {"lstUnitGroups", {360, 840, 2415, 3120}, true, nullptr},
        {"lblRegUnit", {2880, 600, 2295, 255}, true, nullptr},
        {"lstRegUnit", {2880, 840, 2295, 3120}, true, nullptr},
        {"cmdAddUnitGroup", {360, 4080, 2415, 375}, true, "グループの追加"},
        {"cmdDelUnitGroup", {360, 5040, 2415, 375}, true, "グループの削除"},
        {"cmdAddUnit", {2880, 4080, 2295, 375}, true, "単位の追加"},
        {"cmdDelUnit", {2880, 5040, 2295, 375}, true, "単位の削除"},
        {"cmdImport", {5280, 840, 1695, 495}, true, "ファイルからの\nインポート"},
        {"cmdExport", {5280, 1440, 1695, 495}, true, "ファイルへの\nエクスポート"},
        {"cmdSave", {5280, 2040, 1695, 495}, false, "現在の状態を\nファイルに保存"},
        {"cmdGroupCombine", {360, 4560, 2415, 375}, false, "グループの結合"},
        {"cmdBatchAdd", {2880, 4560, 2295, 375}, false, "単位の一括登録"},
        {"cmdGroupNameChange", {360, 5520, 2415, 375}, false, "グループ名の変更"},
        {"cmdUnitNameChange", {2880, 5520, 2295, 375}, false, "単位名の変更"},
        {"cmdOK", {5400, 6240, 1695, 495}, false, "OK"},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        auto* widget = child<QWidget>(c.name);
        ASSERT_NE(widget, nullptr);
        const QRect& t = c.twipsInWindow;
        // A widget's own position is relative to its parent. Mapping its corner to the window
        // makes framed and unframed controls comparable with the table.
        EXPECT_EQ(QRect(widget->mapTo(editor.get(), QPoint(0, 0)), widget->size()),
                  twipsRect(t.x(), t.y(), t.width(), t.height()));
        EXPECT_EQ(widget->parentWidget(), c.inFrame ? static_cast<QWidget*>(frame) : editor.get());
        if (c.caption) {
            auto* button = qobject_cast<QPushButton*>(widget);
            ASSERT_NE(button, nullptr);
            // The captions are narrow literals holding Japanese text and line breaks, so they are
            // decoded as UTF-8 before comparing.
            EXPECT_EQ(button->text(), QString::fromUtf8(c.caption));
            // No button is the default button.
            EXPECT_FALSE(button->isDefault());
            EXPECT_FALSE(button->autoDefault());
        }
    }
    EXPECT_EQ(groupList()->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(unitList()->selectionMode(), QAbstractItemView::ExtendedSelection);
}

TEST_F(EditorWindow, NeitherEscapeNorEnterClosesIt)
{
    fillTable(table, 2);
    openEditor();
    // A plain QDialog rejects on Escape and presses its default button on Enter. The keys go to
    // the group list, from where an unhandled key travels up to the dialog.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(groupList(), key);
        EXPECT_TRUE(editor->isVisible()) << key;
    }
    EXPECT_TRUE(mainForm.inits.empty());
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(EditorWindow, ChangingTheGroupSelectionRedrawsTheUnitList)
{
    // Group k has k + 1 units, so both the names and the count tell which group is drawn: 3 units
    // can only mean group 2.
    fillTable(table, 4, [](int k) { return k + 1; });
    openEditor();
    ASSERT_EQ(editor->currentGroup(), 1);

    clickEntry(groupList(), 1);
    EXPECT_EQ(editor->currentGroup(), 2);
    EXPECT_EQ(itemTexts(unitList()), QStringList({"g2u1", "g2u2", "g2u3"}));
    EXPECT_EQ(caption("lblRegUnit"), QStringLiteral("登録単位 (登録数：3)"));

    // The keyboard has to trigger the same redraw as the mouse click above.
    QTest::keyClick(groupList(), Qt::Key_Down);
    EXPECT_EQ(editor->currentGroup(), 3);
    EXPECT_EQ(itemTexts(unitList()), QStringList({"g3u1", "g3u2", "g3u3", "g3u4"}));
    EXPECT_EQ(unitList()->currentRow(), 0);
    EXPECT_TRUE(selectedRows(unitList()).isEmpty());

    // A selection made by a caller runs the same rule.
    editor->RefillGroupList(3);
    EXPECT_EQ(selectedRows(groupList()), QList<int>({3}));
    EXPECT_EQ(itemTexts(unitList()), QStringList({"g4u1", "g4u2", "g4u3", "g4u4", "g4u5"}));
    EXPECT_EQ(caption("lblRegUnit"), QStringLiteral("登録単位 (登録数：5)"));
}

TEST_F(EditorWindow, ControlClickDoesNotLeaveTheGroupListWithoutACurrentGroup)
{
    fillTable(table, 3);
    mainForm.group = 1;
    openEditor();
    // In a single-selection list Qt deselects the selected row on Ctrl+click. The editor must
    // still have a current group afterwards, since the unit list is drawn from it.
    clickEntry(groupList(), 1, Qt::ControlModifier);
    EXPECT_EQ(editor->currentGroup(), 2);
    EXPECT_EQ(itemTexts(unitList()), QStringList({"g2u1", "g2u2", "g2u3"}));
}

TEST_F(EditorWindow, RefillsAndCaptionsFollowTheTable)
{
    fillTable(table, 3);
    openEditor();
    // The table is changed behind the editor's back; the lists are expected to follow once
    // RefillGroupList runs.
    table.UnitGroup(2).GroupName = StoredName(QStringLiteral("圧力"));
    table.append(makeGroup(QStringLiteral("新"), numberedNames(QStringLiteral("n"), 2)));
    editor->RefillGroupList(3);
    EXPECT_EQ(itemTexts(groupList()), QStringList({"G1", "圧力", "G3", "新"}));
    EXPECT_EQ(caption("lblUnitGroup"), QStringLiteral("単位グループ (登録数：4)"));
    EXPECT_EQ(itemTexts(unitList()), QStringList({"n1", "n2"}));

    // The numbers differ on purpose from the table's 4 groups and 2 units: the captions must show
    // the argument, not a count taken from the table.
    editor->setGroupCountCaption(12);
    editor->setUnitCountCaption(50);
    EXPECT_EQ(caption("lblUnitGroup"), QStringLiteral("単位グループ (登録数：12)"));
    EXPECT_EQ(caption("lblRegUnit"), QStringLiteral("登録単位 (登録数：50)"));
    // A screen reader hears each list by its name and the count, as the caption has it now.
    EXPECT_EQ(groupList()->accessibleName(), QStringLiteral("単位グループ"));
    EXPECT_EQ(groupList()->accessibleDescription(), QStringLiteral("登録数：12"));
    EXPECT_EQ(unitList()->accessibleName(), QStringLiteral("登録単位"));
    EXPECT_EQ(unitList()->accessibleDescription(), QStringLiteral("登録数：50"));
}

// The limit tests of the buttons that open the dialogs of other windows, on both sides of each limit.
struct LimitCase
{
    // Object name of the button to click.
    const char* button;
    int groups;
    // Every group of the table gets this many units, so it holds for whichever group is current.
    int unitsInCurrent;
    QStringList expected; // notices, in order
};

void PrintTo(const LimitCase& c, std::ostream* os)
{
    *os << c.button << " with " << c.groups << " groups and " << c.unitsInCurrent << " units";
}

class EditorLimits : public EditorTest, public ::testing::WithParamInterface<LimitCase>
{
};

// Clicks one button with the table at or just inside a limit. The notices must match exactly, no
// question may be asked, and neither the table nor the main window may change, whichever side of
// the limit the case is on.
TEST_P(EditorLimits, RefuseAtTheLimitWithTheirMessageAndNothingElse)
{
    const LimitCase& c = GetParam();
    fillTable(table, c.groups, [&](int) { return c.unitsInCurrent; });
    openEditor();
    // A cancelled file choice, in case the import asks for one.
    prompter.chooseOpenFile(QString());

    // Whatever dialog a button opens is closed unused, so only the limit test's effect remains.
    QStringList opened;
    // A modal dialog runs its own event loop inside the click, so the test cannot act until it
    // closes. The timer fires in that inner loop and rejects the dialog from there.
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // activeModalWidget() is null while nothing is open, and the cast then gives null too, so
        // such a tick does nothing.
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened << QString::fromLatin1(dialog->metaObject()->className());
            dialog->reject();
        }
    });
    // The timer must run before the click, because the click returns only after any dialog has
    // been closed.
    closer.start();
    click(c.button);
    closer.stop();

    EXPECT_EQ(prompter.messages(), c.expected);
    // A refusal has to come before any question: with one group left, the delete button must not
    // ask for confirmation first.
    for (const auto& shown : prompter.shown())
        EXPECT_NE(shown.kind, ScriptedPrompter::Kind::Question) << shown.text.toStdString();
    // Only a refused action must open no dialog. On the allowed side the class names are collected
    // but not compared.
    if (!c.expected.isEmpty()) {
        EXPECT_TRUE(opened.isEmpty()) << opened.join(',').toStdString();
    }
    EXPECT_EQ(table.UnitGroupNumber(), c.groups);
    EXPECT_EQ(table.UnitGroup(1).UnitNumber, c.unitsInCurrent);
    EXPECT_TRUE(mainForm.inits.empty());
}

// Adding, combining and importing groups are refused at 50 and accepted at 49; adding units,
// singly or in a batch, has the same limit per group. Combining also has a lower limit: 1 group is
// refused, 2 are enough. Export has no limit, so a full table of 50 groups with 50 units each
// gives no notice.
INSTANTIATE_TEST_SUITE_P(
    Buttons, EditorLimits,
    ::testing::Values(LimitCase{"cmdAddUnitGroup", 50, 3, {TooManyGroups}}, LimitCase{"cmdAddUnitGroup", 49, 3, {}},
                      LimitCase{"cmdGroupCombine", 50, 3, {TooManyGroups}},
                      LimitCase{"cmdGroupCombine", 1, 3, {QStringLiteral("単位グループ数が1つでは結合できません")}},
                      LimitCase{"cmdGroupCombine", 2, 3, {}}, LimitCase{"cmdGroupCombine", 49, 3, {}},
                      LimitCase{"cmdImport", 50, 3, {TooManyGroups}}, LimitCase{"cmdImport", 49, 3, {}},
                      LimitCase{"cmdDelUnitGroup", 1, 3, {QStringLiteral("単位グループはこれ以上削除できません")}},
                      LimitCase{"cmdAddUnit", 1, 50, {TooManyUnits}}, LimitCase{"cmdAddUnit", 1, 49, {}},
                      LimitCase{"cmdBatchAdd", 1, 50, {TooManyUnits}}, LimitCase{"cmdBatchAdd", 1, 49, {}},
                      LimitCase{"cmdExport", 50, 50, {}}));

TEST_F(EditorWindow, DeletingGroupThreeOfFiveMovesTheLaterGroupsDown)
{
    fillTable(table, 5, [](int k) { return k + 1; });
    // The addresses are taken before the deletion. Finding them again at numbers 3 and 4 proves
    // that the table moved the group objects down by reference and did not copy their contents.
    const clsUnitGroup* fourth = &table.UnitGroup(4);
    const clsUnitGroup* fifth = &table.UnitGroup(5);
    // Entry 2 is G3 with 4 units, the name and count the question must quote.
    mainForm.group = 2;
    openEditor();
    prompter.answerYes();

    click("cmdDelUnitGroup");

    EXPECT_EQ(prompter.messages(), QStringList({deleteGroupQuestion("G3", 4)}));
    ASSERT_EQ(table.UnitGroupNumber(), 4);
    EXPECT_EQ(groupNames(table), QStringList({"G1", "G2", "G4", "G5"}));
    EXPECT_EQ(&table.UnitGroup(3), fourth);
    EXPECT_EQ(&table.UnitGroup(4), fifth);
    EXPECT_EQ(itemTexts(groupList()), QStringList({"G1", "G2", "G4", "G5"}));
    // After a deletion the first group is selected, not the neighbour of the deleted one, so the
    // unit list must show G1's two units.
    EXPECT_EQ(selectedRows(groupList()), QList<int>({0}));
    EXPECT_EQ(caption("lblUnitGroup"), QStringLiteral("単位グループ (登録数：4)"));
    EXPECT_EQ(itemTexts(unitList()), QStringList({"g1u1", "g1u2"}));
    EXPECT_EQ(caption("lblRegUnit"), QStringLiteral("登録単位 (登録数：2)"));
}

TEST_F(EditorWindow, GroupDeleteConfirmationIsExactAndNoKeepsEverything)
{
    table.append(makeGroup(QStringLiteral("X"), numberedNames(QStringLiteral("x"), 2)));
    // The second group has a different name and unit count from the first, so a question about the
    // wrong group would show.
    table.append(makeGroup(QStringLiteral("A"), numberedNames(QStringLiteral("a"), 7)));
    mainForm.group = 1;
    openEditor();
    prompter.answerNo();

    click("cmdDelUnitGroup");

    ASSERT_EQ(prompter.shown().size(), 1u);
    const auto& question = prompter.shown().front();
    EXPECT_EQ(question.kind, ScriptedPrompter::Kind::Question);
    // Yes has to be the preselected answer.
    EXPECT_TRUE(question.defaultYes);
    EXPECT_EQ(question.text, QStringLiteral(" 単位グループ名 : A  登録単位数 : 7\r\n"
                                            "\r\n"
                                            " この単位グループを削除しますか？\r\n"));
    EXPECT_EQ(groupNames(table), QStringList({"X", "A"}));
    EXPECT_EQ(itemTexts(groupList()), QStringList({"X", "A"}));
    // Answering No must leave the selection alone too; a successful deletion would have moved it
    // to group 1.
    EXPECT_EQ(editor->currentGroup(), 2);
}

// Units chosen by clicking (Ctrl+click adds), then "単位の削除" answered Yes.
struct UnitDeleteCase
{
    const char* what;
    int units;
    // 0-based and in ascending order, because the list is compared with selectedRows(), which
    // reports rows from top to bottom.
    QList<int> clickedRows;
    // Names left in group 2, in order.
    QStringList kept;
    // How many selected units must be refused because the group is already down to its smallest
    // size.
    int refusals;
};

void PrintTo(const UnitDeleteCase& c, std::ostream* os)
{
    *os << c.what;
}

class UnitDeletion : public EditorTest, public ::testing::WithParamInterface<UnitDeleteCase>
{
};

// Selects rows in group 2, confirms the deletion and checks which units are left. Going from the
// highest row down matters: removing a low row first would shift the rows above it, and the
// remaining row numbers would point at other units.
TEST_P(UnitDeletion, DeletesTheSelectedUnitsFromTheHighestDown)
{
    const UnitDeleteCase& c = GetParam();
    // Only group 2 varies in size; groups 1 and 3 keep three units so that a deletion in the wrong
    // group shows.
    fillTable(table, 3, [&](int k) { return k == 2 ? c.units : 3; });
    mainForm.group = 1;
    openEditor();
    bool first = true;
    for (int row : c.clickedRows) {
        // A plain click replaces the selection and Ctrl+click extends it, so only the first click
        // goes without the modifier.
        clickEntry(unitList(), row, first ? Qt::NoModifier : Qt::ControlModifier);
        first = false;
    }
    // Checked before deleting, so that a wrong selection is not mistaken for a wrong deletion.
    ASSERT_EQ(selectedRows(unitList()), c.clickedRows);
    prompter.answerYes();

    click("cmdDelUnit");

    // The question comes once for the whole selection, followed by one notice for each unit that
    // is refused.
    QStringList expected{DeleteUnitsQuestion};
    for (int i = 0; i < c.refusals; ++i)
        expected << NoMoreUnitDelete;
    EXPECT_EQ(prompter.messages(), expected);
    EXPECT_EQ(unitNamesOf(table.UnitGroup(2)), c.kept);
    EXPECT_EQ(itemTexts(unitList()), c.kept);
    EXPECT_EQ(caption("lblRegUnit"), unitCountCaption(int(c.kept.size())));
    EXPECT_EQ(editor->currentGroup(), 2);
    EXPECT_EQ(unitList()->currentRow(), 0);
    EXPECT_TRUE(selectedRows(unitList()).isEmpty());
    // The other groups are untouched.
    EXPECT_EQ(table.UnitGroup(1).UnitNumber, 3);
    EXPECT_EQ(table.UnitGroup(3).UnitNumber, 3);
}

// A group keeps at least two units. With all of four selected, rows 3 and 2 go, then rows 1 and 0
// are refused, giving two notices. With rows 1 to 4 of five, rows 4, 3 and 2 go and row 1 is
// refused. Rows 1 and 3 of five both go and leave g2u1, g2u3 and g2u5. An empty selection still
// brings up the question but deletes nothing.
INSTANTIATE_TEST_SUITE_P(
    Selections, UnitDeletion,
    ::testing::Values(UnitDeleteCase{"nothing selected", 4, {}, {"g2u1", "g2u2", "g2u3", "g2u4"}, 0},
                      UnitDeleteCase{"all of four", 4, {0, 1, 2, 3}, {"g2u1", "g2u2"}, 2},
                      UnitDeleteCase{"second and fourth of five", 5, {1, 3}, {"g2u1", "g2u3", "g2u5"}, 0},
                      UnitDeleteCase{"last four of five", 5, {1, 2, 3, 4}, {"g2u1", "g2u2"}, 1},
                      UnitDeleteCase{"one of two", 2, {0}, {"g2u1", "g2u2"}, 1}));

TEST_F(EditorWindow, UnitDeleteQuestionComesFirstAndNoKeepsTheUnits)
{
    fillTable(table, 1, [](int) { return 4; });
    openEditor();
    clickEntry(unitList(), 2);
    prompter.answerNo();

    click("cmdDelUnit");

    // Exactly one message: after No there must be neither a deletion nor a refusal notice.
    ASSERT_EQ(prompter.shown().size(), 1u);
    EXPECT_EQ(prompter.shown().front().kind, ScriptedPrompter::Kind::Question);
    EXPECT_TRUE(prompter.shown().front().defaultYes);
    EXPECT_EQ(prompter.shown().front().text, DeleteUnitsQuestion);
    EXPECT_EQ(table.UnitGroup(1).UnitNumber, 4);
    EXPECT_EQ(itemTexts(unitList()).size(), 4);
}

// How the editor hands the main window back its positions when it closes.
struct CloseCase
{
    const char* what;
    // The same struct serves both directions with different bases: here the positions count from
    // 0, in expected they count from 1.
    FakeMainForm::Init shownBefore; // 0-based positions of the main window
    // 0-based row in the group list; this deletion runs before the unit deletions.
    int deleteGroupEntry;           // -1: none
    QList<int> deleteUnitRows;      // of the current group
    FakeMainForm::Init expected;    // MainForm_init arguments
};

void PrintTo(const CloseCase& c, std::ostream* os)
{
    *os << c.what;
}

// Both routes must give the same refresh, so the suite combines each of them with every case.
enum class CloseRoute { OkButton, CloseBox };

void PrintTo(CloseRoute route, std::ostream* os)
{
    *os << (route == CloseRoute::OkButton ? "OK button" : "close box");
}

class EditorClosing : public EditorTest, public ::testing::WithParamInterface<std::tuple<CloseCase, CloseRoute>>
{
};

// Puts the main window at given positions, deletes groups or units in the editor and closes it.
// The refresh must carry the old positions where they still exist and fall back to 1 where they do
// not.
TEST_P(EditorClosing, RefreshesTheMainWindowWithPositionsThatStillExist)
{
    const auto& [c, route] = GetParam();
    // Five groups of five units make 4 the highest valid position for groups and units alike.
    fillTable(table, 5, [](int) { return 5; });
    mainForm.group = c.shownBefore.group;
    mainForm.prevUnit = c.shownBefore.prevUnit;
    mainForm.afterUnit = c.shownBefore.afterUnit;
    openEditor();
    if (c.deleteGroupEntry >= 0) {
        clickEntry(groupList(), c.deleteGroupEntry);
        prompter.answerYes();
        click("cmdDelUnitGroup");
    }
    if (!c.deleteUnitRows.isEmpty()) {
        bool first = true;
        for (int row : c.deleteUnitRows) {
            clickEntry(unitList(), row, first ? Qt::NoModifier : Qt::ControlModifier);
            first = false;
        }
        prompter.answerYes();
        click("cmdDelUnit");
    }
    // Deleting must not refresh the main window by itself; otherwise the single refresh checked
    // below would prove nothing about closing.
    ASSERT_TRUE(mainForm.inits.empty());

    if (route == CloseRoute::OkButton)
        click("cmdOK");
    else
        editor->close();

    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(mainForm.inits, std::vector<FakeMainForm::Init>({c.expected}));
    // An answer left over would mean that an expected question was never asked.
    EXPECT_EQ(prompter.pendingAnswers(), 0);
}

// Positions decide, not identities. With group position 4 shown, deleting any group leaves
// positions 0 to 3, so everything falls back to {1, 1, 1}, even if the shown group itself
// survived. Position 3 still exists after the fifth group goes and gives {4, 3, 4}. If one of the
// two units is out of range, both return to 1: target position 3 with three units left gives {2,
// 1, 1}, but with four units left it stays, giving {2, 2, 4}.
INSTANTIATE_TEST_SUITE_P(
    Positions, EditorClosing,
    ::testing::Combine(::testing::Values(CloseCase{"nothing changed", {1, 2, 1}, -1, {}, {2, 3, 2}},
                                         CloseCase{"group 5 of 5 deleted", {4, 2, 3}, 4, {}, {1, 1, 1}},
                                         CloseCase{"an earlier group deleted", {4, 2, 3}, 0, {}, {1, 1, 1}},
                                         CloseCase{
                                             "the last group deleted, group 4 now last", {3, 2, 3}, 4, {}, {4, 3, 4}},
                                         CloseCase{"target unit 4 of group 2 gone", {1, 0, 3}, -1, {3, 4}, {2, 1, 1}},
                                         CloseCase{"source unit 5 of group 2 gone", {1, 4, 0}, -1, {4}, {2, 1, 1}},
                                         CloseCase{"target unit 4 of group 2 now last", {1, 1, 3}, -1, {4}, {2, 2, 4}}),
                       ::testing::Values(CloseRoute::OkButton, CloseRoute::CloseBox)));

// Every way out reaches the main window's refresh through done(), once, however often the editor is
// told to close afterwards; Escape is no way out at all.
TEST_F(EditorWindow, ClosesOnceWhicheverWayItIsClosed)
{
    struct Way
    {
        const char* what;
        // False only for Escape, which must leave the editor open.
        bool closes;
        std::function<void()> close;
    };
    const Way ways[] = {
        {"OK", true, [this] { click("cmdOK"); }},
        {"close box", true, [this] { editor->close(); }},
        {"Escape", false, [this] { QTest::keyClick(editor.get(), Qt::Key_Escape); }},
        {"done()", true, [this] { editor->done(QDialog::Accepted); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        fillTable(table, 2);
        // The fake main window lives through the whole loop, so its log is emptied to count each
        // way on its own.
        mainForm.inits.clear();
        // Builds a new editor for each way; the previous one is destroyed when the pointer is
        // reassigned.
        openEditor();
        way.close();
        EXPECT_EQ(editor->isVisible(), !way.closes);
        EXPECT_EQ(mainForm.inits.size(), way.closes ? 1u : 0u);
        // Closing again, by any route, refreshes nothing more.
        editor->close();
        editor->done(QDialog::Rejected);
        EXPECT_FALSE(editor->isVisible());
        // The total is 1 for every way. For Escape the refresh comes from the close() just above;
        // for the others it came earlier, and the two further calls must add nothing.
        EXPECT_EQ(mainForm.inits.size(), 1u);
        EXPECT_TRUE(prompter.shown().empty());
    }
}

TEST_F(EditorWindow, SaveWritesWhatClosingTheMainWindowWrites)
{
    table.append(makeGroup(QStringLiteral("長さ"), {QStringLiteral("m"), QStringLiteral("cm"), QStringLiteral("mm")}));
    // The spaces around this name are part of the table's contents and go into the comparison of
    // the bytes.
    table.append(makeGroup(QStringLiteral(" 圧力 "), {QStringLiteral("kPa"), QStringLiteral("Pa")}));
    table.append(makeGroup(QStringLiteral("質量"), {QStringLiteral("kg"), QStringLiteral("g")}));
    // An existing file checks that saving replaces the contents and does not append to them.
    writeBytes(dataPath(), "old contents that must go\r\n");
    openEditor();
    // A group other than the first is selected, so a save that reset the selection would be
    // noticed.
    clickEntry(groupList(), 1);
    // The bytes the save writes, made without writing them anywhere: a save elsewhere would make that file
    // the table's own.
    const QByteArray expected = dataFileBytes(table);

    click("cmdSave");

    EXPECT_EQ(prompter.messages(), QStringList({QStringLiteral("書き込みが完了しました")}));
    EXPECT_EQ(readBytes(dataPath()), expected);
    // The editor stays open with its lists as they were, and the main window is not touched.
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->currentGroup(), 2);
    EXPECT_EQ(itemTexts(unitList()), QStringList({"kPa", "Pa"}));
    EXPECT_TRUE(mainForm.inits.empty());
}

// Paths where the data file cannot be written, even by a privileged user.
class FailedSave : public EditorTest, public ::testing::WithParamInterface<const char*>
{
protected:
    QString failingPath;
    // Creates the obstacle named by kind and sets failingPath. The strings must match those in the
    // suite's value list; any other string leaves the path empty without a failure.
    void prepare(const std::string& kind)
    {
        if (kind == "inside a plain file") {
            // With "plain" being a file, no path below it can exist.
            writeBytes(path(QStringLiteral("plain")), "x");
            failingPath = path(QStringLiteral("plain/Pelvarin.dat"));
        } else if (kind == "is a directory") {
            // The inner folder keeps the directory from being empty, so it cannot simply be
            // replaced by a file of that name.
            ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Pelvarin.dat/inner")));
            failingPath = path(QStringLiteral("Pelvarin.dat"));
        } else if (kind == "in a missing directory") {
            // The parent folder is deliberately not created: saving must report this and not
            // create the folder itself.
            failingPath = path(QStringLiteral("missing/Pelvarin.dat"));
        }
    }
};

TEST_P(FailedSave, ShowsThePathAndKeepsTheTable)
{
    fillTable(table, 2);
    prepare(GetParam());
    // Taken before the attempt, to show afterwards that a failed save left the table's contents as
    // they were.
    const QByteArray bytesBefore = dataFileBytes(table);
    // Built directly because openEditor() always uses dataPath().
    editor = std::make_unique<frmEditUnitFile>(table, prompter, mainForm, failingPath);
    editor->show();

    click("cmdSave");

    // The path, then the system's reason in parentheses (its words differ between the systems).
    ASSERT_EQ(prompter.messages().size(), 1);
    const QString shown = prompter.messages()[0];
    const QString start = QStringLiteral("データファイルに書き込めませんでした。\r\n") +
                          QDir::toNativeSeparators(failingPath) + QStringLiteral("\r\n(");
    // The start ends with the opening parenthesis, so a message only one character longer would be
    // an empty "()". Requiring more than that makes sure a reason is given, whatever its words.
    EXPECT_TRUE(shown.startsWith(start) && shown.endsWith(u')') && shown.size() > start.size() + 1)
        << shown.toStdString();
    EXPECT_EQ(dataFileBytes(table), bytesBefore);
    EXPECT_EQ(itemTexts(groupList()), QStringList({"G1", "G2"}));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(mainForm.inits.empty());
}

INSTANTIATE_TEST_SUITE_P(Paths, FailedSave,
                         ::testing::Values("inside a plain file", "is a directory", "in a missing directory"));

// A folder's permissions are POSIX's: Windows ignores the read-only attribute of a folder, so any user may
// write into it.
#ifndef _WIN32
TEST_F(EditorWindow, FailedSaveInAReadOnlyDirectoryLeavesTheOldFileWhole)
{
#ifndef _WIN32
    if (ranAsUnprivilegedUser())
        return;
#endif
    fillTable(table, 2);
    const QString roDir = path(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkpath(roDir));
    const QString file = roDir + QStringLiteral("/Pelvarin.dat");
    const QByteArray old = "old data file\r\n";
    // The file has to be written before the permissions are taken away below.
    writeBytes(file, old);
    // A writable file in a read-only folder is saved in place; only a file that is read-only too cannot be.
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner));
    // Without write permission no entry can be created, renamed or removed in the folder. The
    // execute permission stays, since it is needed to reach the file inside.
    QFile::setPermissions(roDir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    {
        // Permission bits do not bind every user, root for one. Creating a file shows whether they
        // hold here; if it succeeds, the probe is removed, the folder made writable again and the
        // test skipped.
        QFile probe(roDir + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.close();
            probe.remove();
            QFile::setPermissions(roDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            GTEST_SKIP() << "this user may write into read-only directories";
        }
    }
    editor = std::make_unique<frmEditUnitFile>(table, prompter, mainForm, file);
    editor->show();

    click("cmdSave");

    // Write permission comes back right after the click and ahead of the checks, because the file
    // could not be removed from a read-only folder when the temporary directory is cleaned up.
    QFile::setPermissions(roDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Unlike the FailedSave cases, the reason is compared word for word here.
    EXPECT_EQ(prompter.messages(),
              QStringList({QStringLiteral("データファイルに書き込めませんでした。\r\n") +
                           QDir::toNativeSeparators(file) + QStringLiteral("\r\n(アクセスが拒否されました)")}));
    // The old bytes must survive: a save that emptied or removed the file before failing would
    // lose the user's data.
    EXPECT_EQ(readBytes(file), old);
}
#endif

} // namespace
} // namespace pelvarin::test
