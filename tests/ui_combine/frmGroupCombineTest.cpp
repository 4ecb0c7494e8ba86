/*
 * Drives the dialog that joins two unit groups into a new one, by setting its named widgets and
 * pressing its buttons, then checks the table, the messages shown and the calls made to the
 * editor. The fixture owns the table, the scripted prompter and the recording editor that the
 * dialog is built on. A test fills the table, calls open(), then combine() or choose(), and reads
 * the outcome through last(), snapshot() and the two recorders. Groups and units count from 1 in
 * the table but from 0 in the combo boxes. Factors are mostly compared bit for bit, so the
 * expected values repeat the order of multiplication.
 */
#include "ui/combine/frmGroupCombine.h"
#include "core/model/GroupTable.h"
#include "core/model/NumberText.h"
#include "tests/support/ModalWatchdog.h"
#include "tests/support/RecordingEditor.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/StoredNames.h"
#include "ui/common/EditorFace.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace pelvarin;
using pelvarin::test::RecordingEditor;
using pelvarin::test::ScriptedPrompter;

namespace {

const QString NameMessage = QStringLiteral("単位グループ名又は単位名が不正です\r\n"
                                           "単位グループ名・単位名にカンマ(,)は使用できません\r\n"
                                           "単位グループ名は14文字、単位名は8文字までです");
const QString ValueMessage = QStringLiteral("値を入力するところには0以外の数値を入れてください。");
// A notice and not a refusal: the combination goes on after it with as many units of B as still
// fit.
const QString UnitLimitNotice =
    QStringLiteral("両グループに登録されている単位の合計が50個を超えるので\r\n単位グループBの単位は一部登録されません");
// Covers the products across the two groups and their reciprocals; either one out of range refuses
// the whole combination.
const QString OutOfRangeMessage = QStringLiteral("換算値が数値の範囲を超えるため登録できません。");

// Units prefix1..prefixN where one unit i is 2^(j - i) units j: every product of them is exact.
clsUnitGroup powersOfTwo(const QString& name, int n, const QString& prefix)
{
    QStringList units;
    for (int k = 1; k <= n; ++k)
        units << prefix + QString::number(k);
    // For i = 1 and j = 3 the factor is 2^2, so one p1 is 4 p3; the other way it is 2^-2, or 0.25.
    // Powers of two multiply without rounding, which lets the tests demand equal bits.
    return clsUnitGroup::fromNamesAndFactors(StoredName(name), test::storedNames(units),
                                             [](int i, int j) { return std::ldexp(1.0, j - i); });
}

clsUnitGroup metreGroup()
{
    return clsUnitGroup::fromTwoUnits(StoredName(QStringLiteral("メートル")), StoredName(QStringLiteral("m")),
                                      StoredName(QStringLiteral("cm")), 100.0);
}

clsUnitGroup inchGroup()
{
    // Both directions are given outright: from in (1) to ft (2) the factor is 1/12, and from ft to
    // in it is 12.
    return clsUnitGroup::fromNamesAndFactors(StoredName(QStringLiteral("インチ")),
                                             test::storedNames({QStringLiteral("in"), QStringLiteral("ft")}),
                                             [](int i, int j) { return i == j ? 1.0 : (i == 1 ? 1.0 / 12 : 12.0); });
}

// Two units where one u1 is f u2.
clsUnitGroup pairGroup(double f)
{
    // The tests pass an f near the ends of the double range, so that one more multiplication
    // leaves it.
    return clsUnitGroup::fromTwoUnits(StoredName(QStringLiteral("極端")), StoredName(QStringLiteral("u1")),
                                      StoredName(QStringLiteral("u2")), f);
}

// Everything a group holds, factors to the last bit.
QString dump(const clsUnitGroup& group)
{
    QString text = group.GroupName.stored() + QLatin1Char('|') + QString::number(group.UnitNumber);
    for (int i = 1; i <= group.UnitNumber; ++i) {
        text += QLatin1Char('|') + group.Get_UnitName(i).stored();
        // Seventeen significant digits tell any two different finite doubles apart, so equal dumps
        // mean equal factors. With fewer digits a change in the last bits would go unnoticed.
        for (int j = 1; j <= group.UnitNumber; ++j)
            text += QLatin1Char(',') + QString::number(group.Get_UnitConvVal(i, j), 'g', 17);
    }
    return text;
}

// The state of a table for a comparison before and after. The addresses show that the groups are
// still the same objects in the same order, the dumps that their contents did not change; either
// alone would miss a group replaced by an equal copy or one edited in place. The pointers are
// compared and not followed, but they mean something only while the table keeps its groups.
struct Snapshot
{
    std::vector<const clsUnitGroup*> objects;
    QStringList contents;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(GroupTable& table)
{
    Snapshot s;
    // Group numbers start at 1 and run up to and including the count.
    for (int k = 1; k <= table.UnitGroupNumber(); ++k) {
        s.objects.push_back(&table.UnitGroup(k));
        s.contents << dump(table.UnitGroup(k));
    }
    return s;
}

// The order of the members matters: editor is built on table, so table comes first, and dialog
// comes last so that it is destroyed before the three objects it was given.
class GroupCombineTest : public ::testing::Test
{
protected:
    GroupTable table;
    ScriptedPrompter prompter;
    RecordingEditor editor{table};
    std::unique_ptr<frmGroupCombine> dialog;

    // Replaces the dialog of an earlier pass, so that each case starts from fresh boxes and a
    // fresh result. It is shown with show() and not exec(), which returns at once and leaves the
    // test to work the widgets.
    void open()
    {
        dialog = std::make_unique<frmGroupCombine>(table, prompter, editor);
        dialog->show();
    }
    template<class W> W* child(const char* name) const
    {
        W* w = dialog->findChild<W*>(QString::fromLatin1(name));
        // A fatal assertion cannot be used in a function that returns a value, so a missing widget
        // is recorded here under its name and the null pointer is handed back.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QComboBox* combo(const char* name) const { return child<QComboBox>(name); }
    QLineEdit* edit(const char* name) const { return child<QLineEdit>(name); }
    static QStringList items(const QComboBox* box)
    {
        QStringList texts;
        for (int k = 0; k < box->count(); ++k)
            texts << box->itemText(k);
        return texts;
    }

    // Fills the dialog as a user would (positions are 0-based) and presses 結合.
    void combine(const QString& name, int groupA, int groupB, int unitA, int unitB, const QString& value)
    {
        choose(name, groupA, groupB, unitA, unitB, value);
        // A mouse event and not a direct call of the slot, so the button has to be enabled and
        // connected for anything to happen.
        QTest::mouseClick(child<QPushButton>("cmdCombine"), Qt::LeftButton);
    }
    void choose(const QString& name, int groupA, int groupB, int unitA, int unitB, const QString& value)
    {
        edit("txtNewUnitGroupName")->setText(name);
        combo("cboUnitGroupA")->setCurrentIndex(groupA);
        combo("cboUnitGroupB")->setCurrentIndex(groupB);
        // The units come after the groups because a change of group refills that side's unit list
        // and selects its first entry. Set earlier, a unitA of 1 would be back at 0 by the time
        // the button is pressed.
        combo("cboUnitA")->setCurrentIndex(unitA);
        combo("cboUnitB")->setCurrentIndex(unitB);
        edit("txtUnitBValue")->setText(value);
    }
    // Both halves are needed: a hidden dialog may have been cancelled, and the result alone does
    // not show that the window went away. A cancelled dialog satisfies neither this nor
    // stillOpen().
    bool closedWithCombine() const { return !dialog->isVisible() && dialog->result() == QDialog::Accepted; }
    bool stillOpen() const { return dialog->isVisible() && dialog->result() != QDialog::Accepted; }
    // The new group is appended, so it has the highest number, which equals the count. The table
    // must not be empty.
    const clsUnitGroup& last() { return table.UnitGroup(table.UnitGroupNumber()); }
};

TEST_F(GroupCombineTest, OpensWithGroupOneOnBothSidesAndEmptyBoxes)
{
    table.append(metreGroup());
    table.append(inchGroup());
    table.append(powersOfTwo(QStringLiteral("二進"), 3, QStringLiteral("p")));
    open();

    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("単位グループの結合"));
    const QStringList names{QStringLiteral("メートル"), QStringLiteral("インチ"), QStringLiteral("二進")};
    for (const char* side : {"cboUnitGroupA", "cboUnitGroupB"}) {
        EXPECT_EQ(items(combo(side)), names) << side;
        EXPECT_EQ(combo(side)->currentIndex(), 0) << side;
    }
    // Both sides stand on group 1, so both unit lists hold the units of the metre group from the
    // start, without a choice by the user.
    for (const char* side : {"cboUnitA", "cboUnitB"}) {
        EXPECT_EQ(items(combo(side)), QStringList({QStringLiteral("m"), QStringLiteral("cm")})) << side;
        EXPECT_EQ(combo(side)->currentIndex(), 0) << side;
    }
    EXPECT_TRUE(edit("txtNewUnitGroupName")->text().isEmpty());
    EXPECT_TRUE(edit("txtUnitBValue")->text().isEmpty());
    // The same limit of 14 characters that NameMessage states.
    EXPECT_EQ(edit("txtNewUnitGroupName")->maxLength(), 14);
    EXPECT_TRUE(prompter.shown().empty());
    // Opening the dialog must not redraw the editor; a redraw belongs to a finished combination.
    EXPECT_TRUE(editor.calls.isEmpty());
}

TEST_F(GroupCombineTest, ShowsEveryControlWithItsCaptionFontAndPlace)
{
    table.append(metreGroup());
    table.append(inchGroup());
    open();

    EXPECT_EQ(dialog->size(), QSize(457, 406));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);

    struct Place
    {
        const char* name;
        const char* parent;
        // Relative to the parent named beside it. cboUnitGroupA at (8, 40) in Frame1 at (16, 80)
        // in Frame3 at (8, 16) therefore lies at (32, 136) in the dialog.
        QRect rect; // twips / 15
        QString caption;
    };
    const Place places[] = {
        {"Frame3", "frmGroupCombine", {8, 16, 441, 345}, QStringLiteral("単位グループの結合")},
        {"Label3", "Frame3", {24, 29, 137, 25}, QStringLiteral("結合してできる新規単位グループのグループ名")},
        {"txtNewUnitGroupName", "Frame3", {168, 32, 177, 20}, QString()},
        {"Frame1", "Frame3", {16, 80, 409, 249}, QStringLiteral("結合する単位グループの選択")},
        {"Label8", "Frame1", {8, 24, 129, 17}, QStringLiteral("単位グループA")},
        {"cboUnitGroupA", "Frame1", {8, 40, 185, 20}, QString()},
        {"Label1", "Frame1", {216, 24, 129, 17}, QStringLiteral("単位グループB")},
        {"cboUnitGroupB", "Frame1", {216, 40, 185, 20}, QString()},
        {"Label2", "Frame1", {8, 80, 105, 17}, QStringLiteral("代表単位(単位A)")},
        {"cboUnitA", "Frame1", {8, 96, 113, 20}, QString()},
        {"Label6", "Frame1", {216, 80, 113, 17}, QStringLiteral("代表単位(単位B)")},
        {"cboUnitB", "Frame1", {216, 96, 113, 20}, QString()},
        {"Frame2", "Frame1", {32, 144, 337, 89}, QStringLiteral("代表単位の関係")},
        {"Label12",
         "Frame2",
         {32, 24, 265, 17},
         QStringLiteral("1 \"単位A\"あたりの \"単位B\" の値を入力してください")},
        {"Text4", "Frame2", {56, 48, 25, 20}, QStringLiteral("1")},
        {"Label5", "Frame2", {84, 51, 33, 17}, QStringLiteral("単位A")},
        {"Label13", "Frame2", {120, 46, 25, 25}, QStringLiteral("→")},
        {"txtUnitBValue", "Frame2", {156, 48, 97, 20}, QString()},
        {"Label16", "Frame2", {256, 51, 33, 17}, QStringLiteral("単位B")},
        {"cmdCombine", "frmGroupCombine", {264, 368, 89, 33}, QStringLiteral("結合")},
        {"cmdCancel", "frmGroupCombine", {360, 368, 89, 33}, QStringLiteral("キャンセル")},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        QWidget* w = child<QWidget>(place.name);
        // Ends the test here, since the checks below go through the pointer.
        ASSERT_NE(w, nullptr);
        // The rectangles hold only inside the right parent: the same numbers under another frame
        // would be another place on the screen.
        EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(place.parent));
        if (auto* label = qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(label->text(), place.caption);
            // A label may only grow, where a substitute font needs more room than the drawn size.
            EXPECT_EQ(label->pos(), place.rect.topLeft());
            EXPECT_GE(label->width(), place.rect.width());
            EXPECT_GE(label->height(), place.rect.height());
            // A wrapped label must be tall enough for its text at the width it really has. A
            // left-aligned label on one line must be as wide as its text instead, or the end would
            // be cut off.
            if (label->wordWrap()) {
                EXPECT_GE(label->height(), label->heightForWidth(label->width()));
            } else if (label->alignment() & Qt::AlignLeft) {
                EXPECT_GE(label->width(), label->sizeHint().width());
            }
            // Leaves out the exact comparison of geometry below, which a label that has grown
            // would fail.
            continue;
        }
        EXPECT_EQ(w->geometry(), place.rect);
        // Combo boxes match none of the three casts, so just their geometry is checked. For the
        // text boxes a caption of QString() compares equal to an empty text.
        if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            EXPECT_EQ(frame->title(), place.caption);
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            EXPECT_EQ(button->text(), place.caption);
        } else if (auto* box = qobject_cast<QLineEdit*>(w)) {
            EXPECT_EQ(box->text(), place.caption);
        }
    }

    for (const char* name : {"Label3", "Label8", "Label1"}) {
        const QFont font = child<QLabel>(name)->font();
        EXPECT_TRUE(font.bold()) << name;
        EXPECT_EQ(font.pointSize(), 9) << name;
        // families() gives the names the font asks for and not the font found for them, so the
        // check also holds on a machine without this font.
        EXPECT_EQ(font.families().value(0), QStringLiteral("ＭＳ Ｐゴシック")) << name;
    }
    for (const char* name : {"Label2", "Label6", "Label12", "Label5", "Label16"})
        EXPECT_FALSE(child<QLabel>(name)->font().bold()) << name;
    const QLabel* arrow = child<QLabel>("Label13");
    EXPECT_EQ(arrow->font().pointSize(), 18);
    EXPECT_TRUE(arrow->font().bold());
    EXPECT_TRUE(arrow->alignment() & Qt::AlignRight);

    const QLineEdit* one = edit("Text4");
    EXPECT_FALSE(one->isEnabled());
    // The mask drops the vertical flags, which would otherwise make the comparison fail.
    EXPECT_EQ(one->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // Enter in a text box must not combine: neither button is the default.
    EXPECT_FALSE(child<QPushButton>("cmdCombine")->isDefault());
    // Push buttons in a QDialog have autoDefault on unless it is turned off, and the dialog may
    // then press one of them on Enter even though none was made the default.
    EXPECT_FALSE(child<QPushButton>("cmdCombine")->autoDefault());
    EXPECT_FALSE(child<QPushButton>("cmdCancel")->autoDefault());
}

TEST_F(GroupCombineTest, ChoosingAGroupRefillsOnlyThatSideAndSelectsItsFirstUnit)
{
    table.append(metreGroup());
    table.append(inchGroup());
    table.append(powersOfTwo(QStringLiteral("二進"), 3, QStringLiteral("p")));
    const struct
    {
        const char* groupList;
        const char* unitList;
        const char* otherUnitList;
    } sides[] = {{"cboUnitGroupA", "cboUnitA", "cboUnitB"}, {"cboUnitGroupB", "cboUnitB", "cboUnitA"}};
    // Each side takes its turn as the changed one with a new dialog, so the second pass does not
    // start from the choices of the first.
    for (const auto& side : sides) {
        SCOPED_TRACE(side.groupList);
        open();
        // Both unit lists leave their first entry beforehand. Only then does index 0 on the
        // changed side prove a new selection, and index 1 on the other side prove that it was left
        // alone.
        combo(side.otherUnitList)->setCurrentIndex(1);
        combo(side.unitList)->setCurrentIndex(1);

        combo(side.groupList)->setCurrentIndex(2);
        EXPECT_EQ(items(combo(side.unitList)),
                  QStringList({QStringLiteral("p1"), QStringLiteral("p2"), QStringLiteral("p3")}));
        EXPECT_EQ(combo(side.unitList)->currentIndex(), 0);
        EXPECT_EQ(items(combo(side.otherUnitList)), QStringList({QStringLiteral("m"), QStringLiteral("cm")}));
        EXPECT_EQ(combo(side.otherUnitList)->currentIndex(), 1);

        // From three units to two: an entry left over from the earlier list would show up here.
        combo(side.groupList)->setCurrentIndex(1);
        EXPECT_EQ(items(combo(side.unitList)), QStringList({QStringLiteral("in"), QStringLiteral("ft")}));
        EXPECT_EQ(combo(side.unitList)->currentIndex(), 0);
    }
}

TEST_F(GroupCombineTest, WorkedExampleMetreAndInchThroughOneRelation)
{
    table.append(metreGroup());
    table.append(inchGroup());
    open();
    // The blanks around the name and the value must be trimmed: the group is stored as 長さ and the
    // factor is 39.37. Position 0 on both unit lists makes the relation one m = 39.37 in.
    combine(QStringLiteral("  長さ  "), 0, 1, 0, 0, QStringLiteral(" 39.37 "));

    EXPECT_TRUE(prompter.shown().empty());
    EXPECT_TRUE(closedWithCombine());
    ASSERT_EQ(table.UnitGroupNumber(), 3);
    const clsUnitGroup& N = table.UnitGroup(3);
    EXPECT_EQ(N.GroupName, QStringLiteral("長さ"));
    ASSERT_EQ(N.UnitNumber, 4);
    EXPECT_EQ(N.Get_UnitName(1), QStringLiteral("m"));
    EXPECT_EQ(N.Get_UnitName(2), QStringLiteral("cm"));
    EXPECT_EQ(N.Get_UnitName(3), QStringLiteral("in"));
    EXPECT_EQ(N.Get_UnitName(4), QStringLiteral("ft"));

    const double x = 39.37;
    // From m to ft by way of the relation: m to m is 1, times 39.37 in, times 1/12 ft, about 3.28.
    // The factor within A is multiplied by x first and the factor within B last; another order
    // could round differently and fail the exact comparison.
    const double c14 = (1 * x) * (1.0 / 12);
    const double c24 = (0.01 * x) * (1.0 / 12);
    // The upper left and lower right quarters are the factors of the two groups as they were. The
    // upper right holds the products, and the lower left the reciprocals of the mirrored products,
    // not products worked out anew.
    const double expected[4][4] = {
        {1, 100, (1 * x) * 1, c14},
        {0.01, 1, (0.01 * x) * 1, c24},
        {1 / x, 1 / ((0.01 * x) * 1), 1, 1.0 / 12},
        {1 / c14, 1 / c24, 12, 1},
    };
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            EXPECT_EQ(N.Get_UnitConvVal(i, j), expected[i - 1][j - 1]) << "(" << i << ", " << j << ")";
    // Compared with the decimal figure a user would expect, so a few units in the last place are
    // allowed: 0.01 times 39.37 need not be the double nearest to 0.3937.
    EXPECT_DOUBLE_EQ(N.Get_UnitConvVal(2, 3), 0.3937);
}

TEST_F(GroupCombineTest, ChecksRunInOrderAndOnlyTheFirstFailureShows)
{
    const struct
    {
        QString name;
        QString value;
        QString message;
    } cases[] = {
        {QString(), QStringLiteral("2"), NameMessage},
        {QStringLiteral("    "), QStringLiteral("2"), NameMessage},
        {QStringLiteral("長,さ"), QStringLiteral("2"), NameMessage},
        {QStringLiteral("長さ"), QString(), ValueMessage},
        {QStringLiteral("長さ"), QStringLiteral("   "), ValueMessage},
        {QStringLiteral("長さ"), QStringLiteral("0"), ValueMessage},
        {QStringLiteral("長さ"), QStringLiteral("0.0"), ValueMessage},
        {QStringLiteral("長さ"), QStringLiteral("-0"), ValueMessage},
        {QStringLiteral("長さ"), QStringLiteral("abc"), ValueMessage},
        {QStringLiteral("長さ"), QStringLiteral("1,000"), ValueMessage},
        {QStringLiteral("長さ"), QStringLiteral("1e"), ValueMessage},
        {QStringLiteral("長さ"), QStringLiteral("\t2"), ValueMessage}, // only the ASCII space is trimmed
        {QString(), QStringLiteral("0"), NameMessage},
        {QStringLiteral("a,b"), QStringLiteral("abc"), NameMessage},
    };
    table.append(metreGroup());
    table.append(inchGroup());
    // Taken once for the whole loop: no case may add a group, so the same snapshot must hold after
    // each of them.
    const Snapshot before = snapshot(table);
    for (const auto& c : cases) {
        SCOPED_TRACE(("name [" + c.name + "] value [" + c.value + "]").toStdString());
        // The prompter gathers messages across the passes, and the list compared below must hold
        // this case's message alone.
        prompter.clear();
        open();
        // Group A and both units are moved off their first entries, so a dialog that reset its
        // boxes after a refusal would be caught below.
        combine(c.name, 1, 0, 1, 1, c.value);

        EXPECT_EQ(prompter.messages(), QStringList({c.message}));
        EXPECT_TRUE(stillOpen());
        EXPECT_EQ(snapshot(table), before);
        EXPECT_TRUE(editor.calls.isEmpty());
        // The box keeps the text as typed and not the trimmed form: four blanks are still four
        // blanks.
        EXPECT_EQ(edit("txtNewUnitGroupName")->text(), c.name);
        EXPECT_EQ(edit("txtUnitBValue")->text(), c.value);
        EXPECT_EQ(combo("cboUnitGroupA")->currentIndex(), 1);
        EXPECT_EQ(combo("cboUnitGroupB")->currentIndex(), 0);
        EXPECT_EQ(combo("cboUnitA")->currentIndex(), 1);
        EXPECT_EQ(combo("cboUnitB")->currentIndex(), 1);
    }
}

TEST_F(GroupCombineTest, AcceptsNamesAndValuesAtTheirLimits)
{
    const struct
    {
        QString name;
        QString value;
        QString storedName;
        double x;
    } cases[] = {
        {QString(14, QChar(u'長')), QStringLiteral("2"), QString(14, QChar(u'長')), 2},
        {QStringLiteral(" メートル "), QStringLiteral("-2"), QStringLiteral("メートル"), -2}, // an existing name
        {QStringLiteral("全角，可"), QStringLiteral("1e3"), QStringLiteral("全角，可"), 1000},
        {QStringLiteral("x"), QStringLiteral("  .5  "), QStringLiteral("x"), 0.5},
        {QStringLiteral("　長さ　"), QStringLiteral("2"), QStringLiteral("　長さ　"), 2}, // full-width spaces stay
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Every case adds a group, so the table is built anew to bring the count back to 2.
        table.clear();
        table.append(metreGroup());
        table.append(inchGroup());
        open();
        combine(c.name, 0, 1, 0, 0, c.value);

        EXPECT_TRUE(prompter.shown().empty());
        EXPECT_TRUE(closedWithCombine());
        ASSERT_EQ(table.UnitGroupNumber(), 3);
        EXPECT_EQ(last().GroupName, c.storedName);
        // Unit 3 is the first unit of B, after the two of A. Both representative units are the
        // first of their groups, with a factor of 1 to themselves, so x itself appears here and 1
        // / x in the mirrored place: for -2 that is -0.5.
        EXPECT_EQ(last().Get_UnitConvVal(1, 3), c.x);
        EXPECT_EQ(last().Get_UnitConvVal(3, 1), 1 / c.x);
    }

    // The box itself takes no more than 14 characters, so a longer name never reaches the check.
    open();
    // Fifteen characters are typed and the last one is dropped.
    QTest::keyClicks(edit("txtNewUnitGroupName"), QStringLiteral("123456789012345"));
    EXPECT_EQ(edit("txtNewUnitGroupName")->text(), QStringLiteral("12345678901234"));
}

// Groups of powers of two, so every expected factor is exact: with relation x from unit a of A to
// unit b of B, one unit i of A is (2^(a-i) * x) * 2^(k-b) units k of B.
TEST_F(GroupCombineTest, TakesOnlyAsManyUnitsOfBAsFitInFifty)
{
    const struct
    {
        // The unit counts of A and B and the numbers, from 1, of the two representative units.
        int an, bn, a, b;
        bool notice;
        // How many units of B are taken: all of them or 50 - an, whichever is less. With 20 and 40
        // units that is 30.
        int m;
    } cases[] = {
        {25, 25, 3, 4, false, 25}, // exactly 50: all of B
        {25, 26, 1, 1, true, 25},  // 51: B's last unit left out
        {25, 26, 2, 26, true, 25}, // the representative unit is the one left out
        {20, 40, 5, 35, true, 30}, {2, 48, 2, 48, false, 48},
    };
    // Not a power of two, so a factor that left out the relation or applied it twice could not
    // pass for a right one. Three times a power of two is still exact.
    const double x = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.an << " + " << c.bn << ", a = " << c.a << ", b = " << c.b);
        prompter.clear();
        table.clear();
        table.append(powersOfTwo(QStringLiteral("A"), c.an, QStringLiteral("a")));
        table.append(powersOfTwo(QStringLiteral("B"), c.bn, QStringLiteral("b")));
        open();
        // Unit numbers become combo box positions. The relation may run through a unit of B that
        // is then left out, as b26 is in the third case; the factors of the units taken must still
        // be right.
        combine(QStringLiteral("AB"), 0, 1, c.a - 1, c.b - 1, QStringLiteral("3"));

        EXPECT_EQ(prompter.messages(), c.notice ? QStringList({UnitLimitNotice}) : QStringList());
        EXPECT_TRUE(closedWithCombine());
        ASSERT_EQ(table.UnitGroupNumber(), 3);
        const clsUnitGroup& N = last();
        ASSERT_EQ(N.UnitNumber, c.an + c.m);
        for (int i = 1; i <= N.UnitNumber; ++i) {
            // The first an units of the new group come from A in their old order, the rest from
            // the start of B, so unit i of the new group is unit i - an of B.
            const bool inA = i <= c.an;
            ASSERT_EQ(N.Get_UnitName(i), inA ? QStringLiteral("a%1").arg(i) : QStringLiteral("b%1").arg(i - c.an));
            for (int j = 1; j <= N.UnitNumber; ++j) {
                // In the first case (a = 3, b = 4) the factor from a1 to b1 has i = 1 and j = 26:
                // the exponent is (3 - 1) + (26 - 25 - 4) = -1, which gives 3 * 0.5 = 1.5. The
                // mirrored entry is 1 / 1.5.
                double expected;
                // One formula serves both groups, because the offset an cancels out when both
                // units lie in B.
                if (inA == (j <= c.an))
                    expected = std::ldexp(1.0, j - i);
                else if (inA)
                    expected = x * std::ldexp(1.0, (c.a - i) + (j - c.an - c.b));
                else
                    expected = 1 / (x * std::ldexp(1.0, (c.a - j) + (i - c.an - c.b)));
                // Fatal, so that one wrong rule stops at its first entry and does not report up to
                // 2500 of them.
                ASSERT_EQ(N.Get_UnitConvVal(i, j), expected) << "(" << i << ", " << j << ")";
            }
        }
    }
}

TEST_F(GroupCombineTest, FiftyUnitGroupAsAGivesTheNoticeAndACopyOfA)
{
    table.append(powersOfTwo(QStringLiteral("A"), 50, QStringLiteral("a")));
    table.append(inchGroup());
    open();
    // A already has 50 units, so no unit of B fits. The value is still asked for and must be
    // valid, but 5 leaves no trace in the result.
    combine(QStringLiteral("写し"), 0, 1, 0, 0, QStringLiteral("5"));

    EXPECT_EQ(prompter.messages(), QStringList({UnitLimitNotice}));
    EXPECT_TRUE(closedWithCombine());
    ASSERT_EQ(table.UnitGroupNumber(), 3);
    // A copy, so that renaming it leaves group 1 in the table as it is. With the name changed, the
    // whole dump of the new group must match.
    clsUnitGroup copy = table.UnitGroup(1);
    copy.GroupName = StoredName(QStringLiteral("写し"));
    EXPECT_EQ(dump(last()), dump(copy));
}

TEST_F(GroupCombineTest, SameGroupAsAAndBHoldsEveryUnitTwice)
{
    // m, cm, mm, km: one unit i is factors[i][j] units j.
    const double f[4][4] = {
        {1, 100, 1000, 0.001}, {0.01, 1, 10, 0.00001}, {0.001, 0.1, 1, 0.000001}, {1000, 100000, 1000000, 1}};
    // Stands first so that the group combined with itself is not the one selected when the dialog
    // opens.
    table.append(inchGroup());
    table.append(clsUnitGroup::fromNamesAndFactors(
        StoredName(QStringLiteral("長さ")),
        test::storedNames({QStringLiteral("m"), QStringLiteral("cm"), QStringLiteral("mm"), QStringLiteral("km")}),
        [&](int i, int j) { return f[i - 1][j - 1]; }));
    const Snapshot before = snapshot(table);
    open();
    // a = cm, b = mm: one cm is 10 mm.
    combine(QStringLiteral("長さ2"), 1, 1, 1, 2, QStringLiteral("10"));

    EXPECT_TRUE(prompter.shown().empty());
    EXPECT_TRUE(closedWithCombine());
    ASSERT_EQ(table.UnitGroupNumber(), 3);
    const Snapshot after = snapshot(table);
    // The first two entries must be the same objects as before, even though one of them served as
    // both A and B.
    EXPECT_EQ(std::vector(after.objects.begin(), after.objects.begin() + 2), before.objects);
    EXPECT_EQ(after.contents.mid(0, 2), before.contents);
    const clsUnitGroup& N = last();
    ASSERT_EQ(N.UnitNumber, 8);
    const QStringList names{QStringLiteral("m"), QStringLiteral("cm"), QStringLiteral("mm"), QStringLiteral("km")};
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(N.Get_UnitName(i), names[(i - 1) % 4]);
        for (int j = 1; j <= 8; ++j) {
            // Maps the numbers 1 to 8 onto the rows and columns 0 to 3 of f, so units 1 and 5 are
            // both m.
            const int si = (i - 1) % 4, sj = (j - 1) % 4;
            // From m (1) to the second mm (7) the way leads through cm and the first unit of B's
            // relation: (100 * 10) * 1 = 1000. The mirrored entry from 7 to 1 is 1 / 1000. Within
            // either half the factors of f stay as they are.
            double expected;
            if ((i <= 4) == (j <= 4))
                expected = f[si][sj];
            else if (i <= 4)
                expected = (f[si][1] * 10) * f[2][sj];
            else
                expected = 1 / ((f[sj][1] * 10) * f[2][si]);
            EXPECT_EQ(N.Get_UnitConvVal(i, j), expected) << "(" << i << ", " << j << ")";
        }
    }
}

TEST_F(GroupCombineTest, RefusesFactorsTheDataFileCouldNotHold)
{
    // A product of 1e-320 is a subnormal that still reads back, but its reciprocal is infinite.
    ASSERT_TRUE(isStorableFactor(1e-300 * 1e-20));
    ASSERT_FALSE(isStorableFactor(1 / (1e-300 * 1e-20)));
    // The relation runs from u2 (a = 2), so the first upper-right row is (f * x) * 2^(k - 1).
    const struct
    {
        const char* what;
        // With x this decides which limit is passed: 1e300 * 1e10 is above the largest double,
        // about 1.8e308; 1e-300 * 1e-30 is below the smallest subnormal, about 4.9e-324, and
        // becomes 0.
        double f;
        QString value;
        // Two units of A and 49 of B make 51, so the last case gets the notice first and is
        // refused after it. With 2 units there is no notice.
        int bn;
        QStringList messages;
    } cases[] = {
        {"product overflows", 1e300, QStringLiteral("1e10"), 2, {OutOfRangeMessage}},
        {"product underflows to 0", 1e-300, QStringLiteral("1e-30"), 2, {OutOfRangeMessage}},
        {"reciprocal overflows", 1e-300, QStringLiteral("1e-20"), 2, {OutOfRangeMessage}},
        {"after the unit-limit notice", 1e300, QStringLiteral("1e10"), 49, {UnitLimitNotice, OutOfRangeMessage}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.clear();
        table.clear();
        table.append(pairGroup(c.f));
        table.append(powersOfTwo(QStringLiteral("B"), c.bn, QStringLiteral("b")));
        const Snapshot before = snapshot(table);
        open();
        // Position 1 is u2, whose own row would be storable. The refusal has to come from the row
        // of u1, so a check of the typed value alone would not be enough.
        combine(QStringLiteral("極端2"), 0, 1, 1, 0, c.value);

        EXPECT_EQ(prompter.messages(), c.messages);
        EXPECT_TRUE(stillOpen());
        // Nothing may be added, not even a part of the new group, and that holds after the notice
        // too.
        EXPECT_EQ(snapshot(table), before);
        EXPECT_TRUE(editor.calls.isEmpty());
        EXPECT_EQ(edit("txtNewUnitGroupName")->text(), QStringLiteral("極端2"));
        EXPECT_EQ(edit("txtUnitBValue")->text(), c.value);
        EXPECT_EQ(combo("cboUnitA")->currentIndex(), 1);
    }
}

TEST_F(GroupCombineTest, CancelOrCloseChangesNothing)
{
    table.append(metreGroup());
    table.append(inchGroup());
    const Snapshot before = snapshot(table);
    // Three ways out that must end alike. The first finds its button through the fixture, so it
    // has no use for the dialog passed in.
    const std::pair<const char*, std::function<void(frmGroupCombine*)>> ways[] = {
        {"cmdCancel", [this](frmGroupCombine*) { QTest::mouseClick(child<QPushButton>("cmdCancel"), Qt::LeftButton); }},
        {"title bar", [](frmGroupCombine* d) { d->close(); }},
        {"Escape", [](frmGroupCombine* d) { QTest::keyClick(d, Qt::Key_Escape); }},
    };
    for (const auto& [what, closeIt] : ways) {
        SCOPED_TRACE(what);
        open();
        // Entries that would combine if the button were pressed, so an unchanged table shows that
        // leaving the dialog does not apply them.
        choose(QStringLiteral("長さ"), 1, 0, 1, 1, QStringLiteral("39.37"));
        closeIt(dialog.get());

        EXPECT_FALSE(dialog->isVisible());
        // Rejected is also the result of a dialog nobody has answered yet, so the check of
        // visibility above is needed beside it.
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(snapshot(table), before);
        EXPECT_TRUE(editor.calls.isEmpty());
        EXPECT_TRUE(prompter.shown().empty());
    }
}

TEST_F(GroupCombineTest, ExistingGroupsKeepIndexObjectAndContents)
{
    table.append(metreGroup());
    table.append(powersOfTwo(QStringLiteral("二進"), 5, QStringLiteral("p")));
    table.append(inchGroup());
    const Snapshot before = snapshot(table);
    open();
    // A is the inch group at position 2 and B the metre group at position 0: one in is 0.0254 m.
    // The units of A come first whatever the order in the table, which gives in, ft, m, cm.
    combine(QStringLiteral("結合"), 2, 0, 0, 0, QStringLiteral("0.0254"));

    EXPECT_TRUE(closedWithCombine());
    ASSERT_EQ(table.UnitGroupNumber(), 4);
    const Snapshot after = snapshot(table);
    // A table that moved its groups to new addresses when it grew would fail here, though the
    // contents were equal.
    EXPECT_EQ(std::vector(after.objects.begin(), after.objects.begin() + 3), before.objects);
    EXPECT_EQ(after.contents.mid(0, 3), before.contents);
    EXPECT_EQ(last().GroupName, QStringLiteral("結合"));
    EXPECT_EQ(last().Get_UnitName(1), QStringLiteral("in"));
    EXPECT_EQ(last().Get_UnitName(3), QStringLiteral("m"));
}

TEST_F(GroupCombineTest, RedrawsTheEditorKeepingItsSelection)
{
    const struct
    {
        // The position in the editor's list, from 0, so 1 is the inch group; -1 means that no
        // group is selected, which leaves the unit caption and the unit list empty.
        int selected;
        QString unitCaption;
        QStringList units;
    } cases[] = {
        {1, unitCountCaption(2), {QStringLiteral("in"), QStringLiteral("ft")}},
        {2, unitCountCaption(3), {QStringLiteral("p1"), QStringLiteral("p2"), QStringLiteral("p3")}},
        {-1, QString(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        table.clear();
        table.append(metreGroup());
        table.append(inchGroup());
        table.append(powersOfTwo(QStringLiteral("二進"), 3, QStringLiteral("p")));
        // Puts the selection in place and must come before the combination, which is expected to
        // pass the same number on.
        editor.reset(c.selected);
        open();
        combine(QStringLiteral("新"), 0, 1, 0, 0, QStringLiteral("39.37"));

        EXPECT_TRUE(closedWithCombine());
        // One call and no other, with the old selection and not the position of the new group.
        EXPECT_EQ(editor.calls, QStringList({QStringLiteral("RefillGroupList(%1)").arg(c.selected)}));
        EXPECT_EQ(editor.groupEntries, QStringList({QStringLiteral("メートル"), QStringLiteral("インチ"),
                                                    QStringLiteral("二進"), QStringLiteral("新")}));
        // Three groups and the new one, so the count was taken after the group was added.
        EXPECT_EQ(editor.groupCaption, QStringLiteral("単位グループ (登録数：4)"));
        EXPECT_EQ(editor.selected, c.selected);
        EXPECT_EQ(editor.unitCaption, c.unitCaption);
        EXPECT_EQ(editor.unitEntries, c.units);
    }
}

TEST_F(GroupCombineTest, OpenedWithExecReturnsOnCombineAndOnCancel)
{
    table.append(metreGroup());
    table.append(inchGroup());
    const struct
    {
        const char* button;
        int result;
        // Cancel comes first because the table is filled once for both cases: the count stays at
        // 2, then rises to 3.
        int groups;
    } cases[] = {{"cmdCancel", QDialog::Rejected, 2}, {"cmdCombine", QDialog::Accepted, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        frmGroupCombine modal(table, prompter, editor);
        // Set up before exec(), which does not return until the dialog closes; the function has to
        // run from within its event loop. The same boxes are filled for both buttons, so the
        // button alone makes the difference.
        test::whenModal("pelvarin::frmGroupCombine", [&](QWidget* w) {
            w->findChild<QLineEdit*>(QStringLiteral("txtNewUnitGroupName"))->setText(QStringLiteral("長さ"));
            w->findChild<QComboBox*>(QStringLiteral("cboUnitGroupB"))->setCurrentIndex(1);
            w->findChild<QLineEdit*>(QStringLiteral("txtUnitBValue"))->setText(QStringLiteral("39.37"));
            QTest::mouseClick(w->findChild<QPushButton*>(QString::fromLatin1(c.button)), Qt::LeftButton);
        });
        EXPECT_EQ(modal.exec(), c.result);
        EXPECT_EQ(table.UnitGroupNumber(), c.groups);
    }
    EXPECT_TRUE(prompter.shown().empty());
}

} // namespace
