/*
 * Fills in and clicks the dialog that adds a two-unit group to a GroupTable, then checks the
 * table, the messages shown and the calls made on the editor. The fixture's open() builds a
 * recording editor and a dialog on the same table and prompter, and must run before fill(). A
 * refused entry has to give a single message, leave the table and the typed text alone and keep
 * the dialog open. An accepted one appends the group with its factors in both directions, closes
 * the dialog and makes the editor refill its group list.
 */
#include "EntryFixture.h"

#include "core/model/NumberText.h"
#include "tests/support/DesignedGeometry.h"
#include "tests/support/ModalWatchdog.h"
#include "ui/entry/frmAddUnitGroup.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <limits>
#include <memory>

namespace pelvarin::test {
namespace {

const QString FillEveryField = QStringLiteral("全ての項目を入力してください");
const QString NonZeroValue = QStringLiteral("値を入力するところには0以外の数値を入れてください。");
// Messages are compared whole, so the line breaks and the order of the three lines count as much
// as the wording.
const QString BadNames = QStringLiteral("単位グループ名又は単位名が不正です\r\n"
                                        "単位グループ名・単位名にカンマ(,)は使用できません\r\n"
                                        "単位グループ名は14文字、単位名は8文字までです");
const QString OutOfRange = QStringLiteral("換算値が数値の範囲を超えるため登録できません。");

// GoogleTest creates a new fixture object for each test, so groups added in one test do not reach
// the next. Within a test the table and prompter live on across calls of open().
class AddUnitGroupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each number says how many of that unit make one of the group's first unit: 1 m is 100
        // cm, and 1 kg is 1000 g or 0.001 t.
        table.append(makeGroup(QStringLiteral("長さ"), {{"m", 1}, {"cm", 100}}));
        table.append(makeGroup(QStringLiteral("質量"), {{"kg", 1}, {"g", 1000}, {"t", 0.001}}));
    }

    // Replaces the previous editor and dialog, so a reference from an earlier call must not be
    // used after the next one. The argument is the number of the group selected in the editor,
    // counted from 1, with 0 for none. show() returns at once, which lets the test type and click
    // directly and makes the later isVisible() checks meaningful.
    frmAddUnitGroup& open(int current = 2)
    {
        editor = std::make_unique<RecordingEditor>(table, current);
        dialog = std::make_unique<frmAddUnitGroup>(table, prompter, *editor);
        dialog->show();
        return *dialog;
    }

    // Types into the dialog held by the fixture, so that pointer must already be set by open().
    // The exec() test at the end builds its dialog as a local and therefore cannot use this
    // helper.
    void fill(const QString& name, const QString& a, const QString& b, const QString& v)
    {
        typeText(*dialog, "txtNewUnitGroupName", name);
        typeText(*dialog, "txtNewUnit1Name", a);
        typeText(*dialog, "txtNewUnit2Name", b);
        typeText(*dialog, "txtNewUnit2Value", v);
    }

    // Members are destroyed in reverse order of declaration. The dialog goes first, while the
    // editor, prompter and table it was constructed with still exist; keep it declared last.
    GroupTable table;
    ScriptedPrompter prompter;
    std::unique_ptr<RecordingEditor> editor;
    std::unique_ptr<frmAddUnitGroup> dialog;
};

TEST_F(AddUnitGroupTest, OpensEmptyWithTheFixedOneUnitA)
{
    frmAddUnitGroup& dlg = open();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("新規単位グループの作成"));
    for (const char* box : {"txtNewUnitGroupName", "txtNewUnit1Name", "txtNewUnit2Name", "txtNewUnit2Value"})
        EXPECT_TRUE(control<QLineEdit>(dlg, box)->text().isEmpty()) << box;
    // Text4 is the fixed left side of "one unit A is so many unit B". It stays disabled because
    // the user enters just the right side.
    auto* one = control<QLineEdit>(dlg, "Text4");
    EXPECT_EQ(one->text(), QStringLiteral("1"));
    EXPECT_FALSE(one->isEnabled());
    // alignment() also carries the vertical bits, so the mask leaves only the horizontal part to
    // compare.
    EXPECT_EQ(one->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_TRUE(editor->calls.isEmpty());
}

TEST_F(AddUnitGroupTest, LayoutFontsAndLimitsAreTheFormsOwn)
{
    frmAddUnitGroup& dlg = open();
    // Sizes are given in twips, 1440 to the inch. At 96 dpi a pixel is 15 twips, which would make
    // this 356 by 328 pixels.
    EXPECT_EQ(dlg.size(), twipsSize(5340, 4920));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize());
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowMinimizeButtonHint);
    // Nested controls are placed relative to their own frame: Label9 has top 480 inside Frame2,
    // whose own top is 1080 inside Frame1. Moving a control to another parent therefore changes
    // its numbers, which is why the parents are checked as well.
    expectPlaces(dlg, {
                          {"Frame1", 120, 240, 5055, 4095},
                          {"Label8", 240, 480, 1935, 255},
                          {"txtNewUnitGroupName", 2160, 435, 2655, 300},
                          {"Frame2", 240, 1080, 4575, 2775},
                          {"Label9", 120, 480, 4215, 255},
                          {"Label10", 960, 885, 495, 255},
                          {"txtNewUnit1Name", 1560, 840, 1455, 300},
                          {"Label11", 960, 1365, 495, 255},
                          {"txtNewUnit2Name", 1560, 1320, 1455, 300},
                          {"Label12", 360, 1800, 3975, 255},
                          {"Text4", 720, 2160, 375, 300},
                          {"Label1", 1140, 2205, 495, 255},
                          {"Label13", 1680, 2130, 375, 375},
                          {"txtNewUnit2Value", 2220, 2160, 1455, 300},
                          {"Label16", 3720, 2205, 495, 255},
                          {"cmdAddUnitGroup", 2880, 4440, 1095, 375},
                          {"cmdCancel", 4080, 4440, 1095, 375},
                      });
    EXPECT_EQ(control<QWidget>(dlg, "Frame2")->parentWidget()->objectName(), QStringLiteral("Frame1"));
    EXPECT_EQ(control<QWidget>(dlg, "txtNewUnit2Value")->parentWidget()->objectName(), QStringLiteral("Frame2"));

    const std::vector<std::pair<const char*, QString>> captions = {
        {"Label8", "新規単位グループ名"},
        {"Label9", "・新しいグループに登録する単位を二つ入力してください"},
        {"Label10", "単位A"},
        {"Label11", "単位B"},
        {"Label12", "1 \"単位A\"あたりの \"単位B\" の値を入力してください"},
        {"Label1", "単位A"},
        {"Label13", "→"},
        {"Label16", "単位B"},
    };
    for (const auto& [name, text] : captions)
        EXPECT_EQ(control<QLabel>(dlg, name)->text(), text) << name;
    EXPECT_EQ(control<QGroupBox>(dlg, "Frame1")->title(), QStringLiteral("グループの追加"));
    EXPECT_EQ(control<QGroupBox>(dlg, "Frame2")->title(), QStringLiteral("単位の登録"));
    EXPECT_EQ(control<QPushButton>(dlg, "cmdAddUnitGroup")->text(), QStringLiteral("追加"));
    EXPECT_EQ(control<QPushButton>(dlg, "cmdCancel")->text(), QStringLiteral("キャンセル"));

    const QFont heading = control<QLabel>(dlg, "Label8")->font();
    EXPECT_EQ(heading.families().value(0), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(heading.pointSize(), 9);
    EXPECT_TRUE(heading.bold());
    auto* arrow = control<QLabel>(dlg, "Label13");
    EXPECT_EQ(arrow->font().families().value(0), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(arrow->font().pointSize(), 18);
    EXPECT_TRUE(arrow->font().bold());
    EXPECT_EQ(arrow->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    EXPECT_EQ(control<QLineEdit>(dlg, "txtNewUnitGroupName")->maxLength(), 14);
    // A fresh QLineEdit supplies Qt's default limit. The unit name boxes keep it, so a
    // nine-character unit name can be typed and has to be caught when the add button is clicked,
    // while the group name box itself stops at 14.
    const int unlimited = QLineEdit().maxLength();
    for (const char* box : {"txtNewUnit1Name", "txtNewUnit2Name", "txtNewUnit2Value"})
        EXPECT_EQ(control<QLineEdit>(dlg, box)->maxLength(), unlimited) << box;
}

// One refused entry: the four texts in the order fill() takes them, and the one message expected
// for them.
struct RefusedGroup
{
    // The label becomes the last part of the test's name, so it must be unique within its list and
    // hold only letters, digits or underscores.
    const char* label;
    QString name, a, b, v;
    QString message;
};

// GoogleTest finds this overload through the parameter's namespace and prints the label in place
// of the raw bytes of the struct.
void PrintTo(const RefusedGroup& input, std::ostream* os)
{
    *os << input.label;
}

class AddUnitGroupRefusal : public AddUnitGroupTest, public ::testing::WithParamInterface<RefusedGroup>
{
};

TEST_P(AddUnitGroupRefusal, ShowsOnlyTheFirstFailureAndChangesNothing)
{
    const RefusedGroup& input = GetParam();
    // Taken before the dialog is built, so a change made merely by opening it would show up too.
    const TableSnapshot before = snapshot(table);
    frmAddUnitGroup& dlg = open();
    fill(input.name, input.a, input.b, input.v);
    click(dlg, "cmdAddUnitGroup");

    // Comparing the whole list checks two things at once: which rule answered first, and that no
    // second message followed.
    EXPECT_EQ(prompter.messages(), QStringList{input.message});
    // The count needs its own check, because expectGroupsKept is also used after a successful add,
    // where the table has one group more.
    EXPECT_EQ(table.UnitGroupNumber(), 2);
    expectGroupsKept(table, before);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(control<QLineEdit>(dlg, "txtNewUnitGroupName")->text(), input.name);
    EXPECT_EQ(control<QLineEdit>(dlg, "txtNewUnit1Name")->text(), input.a);
    EXPECT_EQ(control<QLineEdit>(dlg, "txtNewUnit2Name")->text(), input.b);
    EXPECT_EQ(control<QLineEdit>(dlg, "txtNewUnit2Value")->text(), input.v);
    EXPECT_TRUE(editor->calls.isEmpty());
}

// The mixed cases fix the order of the checks. An empty group name with the value "abc" reports
// the empty field, and "len,gth" with the value "0" reports the value, so the order is empty
// fields, then value, then names. "1,5" counts as no number at all. Nine kanji are refused like
// nine Latin letters, so the limit counts characters, not bytes.
INSTANTIATE_TEST_SUITE_P(
    CheckOrder, AddUnitGroupRefusal,
    ::testing::Values(RefusedGroup{"AllEmpty", "", "", "", "", FillEveryField},
                      RefusedGroup{"EmptyGroupName", "", "m", "ft", "3.28", FillEveryField},
                      RefusedGroup{"BlankUnitA", "length", "   ", "ft", "3.28", FillEveryField},
                      RefusedGroup{"EmptyUnitB", "length", "m", "", "3.28", FillEveryField},
                      RefusedGroup{"EmptyValue", "length", "m", "ft", "", FillEveryField},
                      RefusedGroup{"EmptyFieldAndBadValue", "", "m", "ft", "abc", FillEveryField},
                      RefusedGroup{"ZeroValue", "length", "m", "ft", "0", NonZeroValue},
                      RefusedGroup{"Letters", "length", "m", "ft", "abc", NonZeroValue},
                      RefusedGroup{"CommaInValue", "length", "m", "ft", "1,5", NonZeroValue},
                      RefusedGroup{"BadValueAndBadName", "len,gth", "m", "ft", "0", NonZeroValue},
                      RefusedGroup{"NineCharacterUnitA", "length", "abcdefghi", "ft", "3.28", BadNames},
                      RefusedGroup{"NineKanjiUnitB", "length", "m", "一二三四五六七八九", "3.28", BadNames},
                      RefusedGroup{"CommaInGroupName", "len,gth", "m", "ft", "3.28", BadNames},
                      RefusedGroup{"CommaInUnitA", "length", "m,", "ft", "3.28", BadNames},
                      RefusedGroup{"CommaInUnitB", "length", "m", ",ft", "3.28", BadNames}),
    [](const auto& test) { return std::string(test.param.label); });

TEST_F(AddUnitGroupTest, WorkedExampleLengthInMetreAndFoot)
{
    const TableSnapshot before = snapshot(table);
    frmAddUnitGroup& dlg = open(2);
    fill(QStringLiteral("length"), QStringLiteral("m"), QStringLiteral("ft"), QStringLiteral("3.28"));
    click(dlg, "cmdAddUnitGroup");

    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // ASSERT stops the test here if nothing was added, before group 3 is read.
    ASSERT_EQ(table.UnitGroupNumber(), 3);
    expectGroupsKept(table, before);
    const clsUnitGroup& g = table.UnitGroup(3);
    EXPECT_EQ(g.GroupName, QStringLiteral("length"));
    ASSERT_EQ(g.UnitNumber, 2);
    EXPECT_EQ(g.Get_UnitName(1), QStringLiteral("m"));
    EXPECT_EQ(g.Get_UnitName(2), QStringLiteral("ft"));
    // Get_UnitConvVal(i, j) tells how many of unit j make one of unit i. One m is 3.28 ft, one ft
    // is 1 / 3.28 m (about 0.305), and a unit against itself is 1. Two m then show as 6.56 ft.
    EXPECT_EQ(g.Get_UnitConvVal(1, 1), 1.0);
    EXPECT_EQ(g.Get_UnitConvVal(1, 2), 3.28);
    EXPECT_EQ(g.Get_UnitConvVal(2, 1), 1.0 / 3.28);
    EXPECT_EQ(g.Get_UnitConvVal(2, 2), 1.0);
    EXPECT_EQ(numberText(2 * g.Get_UnitConvVal(1, 2)), QStringLiteral("6.56"));

    // The group selected before stays selected; its refill lists the new group last.
    EXPECT_EQ(editor->calls, QStringList{"RefillGroupList(1)"});
    EXPECT_EQ(editor->groupEntries.last(), QStringLiteral("length"));
    EXPECT_EQ(editor->currentGroup(), 2);
}

TEST_F(AddUnitGroupTest, WithNoGroupSelectedTheRefillSelectsNone)
{
    frmAddUnitGroup& dlg = open(0);
    fill(QStringLiteral("length"), QStringLiteral("m"), QStringLiteral("ft"), QStringLiteral("3.28"));
    click(dlg, "cmdAddUnitGroup");
    EXPECT_EQ(table.UnitGroupNumber(), 3);
    // Groups are numbered from 1 but the refill takes a list position from 0, so it receives the
    // selected number minus one: 2 gives 1, 49 gives 48, and 0 gives -1 for no selection.
    EXPECT_EQ(editor->calls, QStringList{"RefillGroupList(-1)"});
}

struct AcceptedGroup
{
    const char* label;
    QString name, a, b, v;
    // Expected names are kept apart from the typed ones because trimming can make them differ: "
    // length " is stored as "length".
    QString storedName, storedA, storedB;
    double factor; // c(1, 2)
};

void PrintTo(const AcceptedGroup& input, std::ostream* os)
{
    *os << input.label;
}

class AddUnitGroupAccepted : public AddUnitGroupTest, public ::testing::WithParamInterface<AcceptedGroup>
{
};

// Every text is trimmed before it is checked and stored; nothing is compared with the table.
TEST_P(AddUnitGroupAccepted, StoresTrimmedNames)
{
    const AcceptedGroup& input = GetParam();
    frmAddUnitGroup& dlg = open();
    fill(input.name, input.a, input.b, input.v);
    click(dlg, "cmdAddUnitGroup");

    EXPECT_TRUE(prompter.messages().isEmpty());
    ASSERT_EQ(table.UnitGroupNumber(), 3);
    const clsUnitGroup& g = table.UnitGroup(3);
    EXPECT_EQ(g.GroupName, input.storedName);
    EXPECT_EQ(g.Get_UnitName(1), input.storedA);
    EXPECT_EQ(g.Get_UnitName(2), input.storedB);
    EXPECT_EQ(g.Get_UnitConvVal(1, 2), input.factor);
    // The reverse factor has to be exactly the double that the division gives: a factor of 0.5
    // gives 2, and -2 gives -0.5.
    EXPECT_EQ(g.Get_UnitConvVal(2, 1), 1.0 / input.factor);
    EXPECT_FALSE(dlg.isVisible());
}

// A group name already in the table and two equal unit names are both accepted. LongestNames sits
// right on the limits, with 14 and 8 characters. The text in LargestValue is the largest double
// rounded up to 15 digits, so it lies slightly above it, yet it must be stored as that maximum and
// not refused or turned into infinity.
INSTANTIATE_TEST_SUITE_P(
    Trimmed, AddUnitGroupAccepted,
    ::testing::Values(
        AcceptedGroup{"BlanksAroundEverything", "  length ", " m", "ft  ", "  3.28  ", "length", "m", "ft", 3.28},
        // Only the ASCII space is trimmed; the full-width one is a character.
        AcceptedGroup{"IdeographicSpaceKept", "\u3000長さ ", "m", "ft", "3.28", "\u3000長さ", "m", "ft", 3.28},
        AcceptedGroup{"NameTheTableHas", "長さ", "m", "cm", "100", "長さ", "m", "cm", 100},
        AcceptedGroup{"SameUnitTwice", "same", "x", "x", "2", "same", "x", "x", 2},
        AcceptedGroup{"LongestNames", "一二三四五六七八九十一二三四", "abcdefgh", "一二三四五六七八", "0.5",
                      "一二三四五六七八九十一二三四", "abcdefgh", "一二三四五六七八", 0.5},
        AcceptedGroup{"NegativeValue", "temp", "a", "b", "-2", "temp", "a", "b", -2},
        AcceptedGroup{"LargestValue", "big", "a", "b", "1.79769313486232E+308", "big", "a", "b",
                      std::numeric_limits<double>::max()}),
    [](const auto& test) { return std::string(test.param.label); });

TEST_F(AddUnitGroupTest, ReciprocalOutOfRangeIsRefusedAndTheDialogStaysOpen)
{
    // Both values are non-zero doubles, so they pass the zero check, but the reverse factor does
    // not fit: 1 / 1e-310 is 1e310, above the limit of about 1.8e308. The second value does the
    // same on the negative side.
    for (const QString& v : {QStringLiteral("1e-310"), QStringLiteral("-4.9e-324")}) {
        // The prompter is shared by both passes and gathers messages, so the first refusal must be
        // dropped before the second is compared.
        prompter.clear();
        const TableSnapshot before = snapshot(table);
        frmAddUnitGroup& dlg = open();
        fill(QStringLiteral("tiny"), QStringLiteral("a"), QStringLiteral("b"), v);
        click(dlg, "cmdAddUnitGroup");
        EXPECT_EQ(prompter.messages(), QStringList{OutOfRange}) << v.toStdString();
        EXPECT_EQ(table.UnitGroupNumber(), 2);
        expectGroupsKept(table, before);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(control<QLineEdit>(dlg, "txtNewUnit2Value")->text(), v);
        EXPECT_TRUE(editor->calls.isEmpty());
    }
}

TEST_F(AddUnitGroupTest, FortyNineGroupsBecomeFifty)
{
    // Starts from the two groups of SetUp and names each new one after its position, g3 to g49,
    // which leaves room to test the fiftieth.
    while (table.UnitGroupNumber() < 49)
        table.append(makeCountedGroup(QStringLiteral("g%1").arg(table.UnitGroupNumber() + 1), 3));
    const TableSnapshot before = snapshot(table);
    frmAddUnitGroup& dlg = open(49);
    fill(QStringLiteral("last"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("4"));
    click(dlg, "cmdAddUnitGroup");
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_EQ(table.UnitGroupNumber(), 50);
    expectGroupsKept(table, before);
    EXPECT_EQ(table.UnitGroup(50).GroupName, QStringLiteral("last"));
    EXPECT_EQ(editor->calls, QStringList{"RefillGroupList(48)"});
}

TEST_F(AddUnitGroupTest, CancelAndTitleBarCloseChangeNothing)
{
    const TableSnapshot before = snapshot(table);
    // Each pass gets a new dialog and editor but works on the same table, so the checks after the
    // loop cover both ways of leaving.
    for (bool byButton : {true, false}) {
        frmAddUnitGroup& dlg = open();
        fill(QStringLiteral("length"), QStringLiteral("m"), QStringLiteral("ft"), QStringLiteral("3.28"));
        if (byButton)
            click(dlg, "cmdCancel");
        else
            dlg.close();
        EXPECT_FALSE(dlg.isVisible());
        // QDialog handles closing a visible dialog as reject(), so the title bar route ends with
        // the same result as the button.
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        EXPECT_TRUE(editor->calls.isEmpty());
    }
    EXPECT_EQ(table.UnitGroupNumber(), 2);
    expectGroupsKept(table, before);
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(AddUnitGroupTest, OpenedWithExecItStaysUntilTheGroupIsMade)
{
    editor = std::make_unique<RecordingEditor>(table, 1);
    frmAddUnitGroup dlg(table, prompter, *editor);
    // The handler has to be registered before exec(), which does not return until the dialog is
    // finished.
    whenModal("pelvarin::frmAddUnitGroup", [&](QWidget* w) {
        typeText(*w, "txtNewUnitGroupName", QStringLiteral("length"));
        typeText(*w, "txtNewUnit1Name", QStringLiteral("m"));
        typeText(*w, "txtNewUnit2Name", QStringLiteral("ft"));
        typeText(*w, "txtNewUnit2Value", QStringLiteral("0"));
        click(*w, "cmdAddUnitGroup");
        // The value 0 was refused, so the dialog must still be the active modal window before the
        // corrected value is typed.
        EXPECT_EQ(QApplication::activeModalWidget(), w);
        typeText(*w, "txtNewUnit2Value", QStringLiteral("3.28"));
        click(*w, "cmdAddUnitGroup");
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_EQ(prompter.messages(), QStringList{NonZeroValue});
    EXPECT_EQ(table.UnitGroupNumber(), 3);
}

} // namespace
} // namespace pelvarin::test
