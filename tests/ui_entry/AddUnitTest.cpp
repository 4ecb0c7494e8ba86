/*
 * Tests the dialog that adds one unit to the group selected in the editor, by typing a name and
 * its factor to an existing unit. The fixture holds three groups, and open() must build the editor
 * and dialog before fill() can type into them. A refusal shows one message and leaves both the
 * group and the input as they were. On success the group grows in place, the factors to its other
 * units are derived through the chosen one, and the editor gets its unit list and count captions
 * refreshed in that order.
 */
#include "EntryFixture.h"

#include "core/model/NumberText.h"
#include "tests/support/DesignedGeometry.h"
#include "tests/support/ModalWatchdog.h"
#include "ui/entry/frmAddUnit.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <memory>

namespace pelvarin::test {
namespace {

const QString FillEveryField = QStringLiteral("全ての項目を入力してください");
const QString NonZeroValue = QStringLiteral("値を入力するところには0以外の数値を入れてください。");
const QString BadUnitName =
    QStringLiteral("単位名が不正です\r\n単位名にカンマ(,)は使用できません\r\n単位名は8文字までです");
const QString OutOfRange = QStringLiteral("換算値が数値の範囲を超えるため登録できません。");

class AddUnitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        table.append(makeGroup(QStringLiteral("長さ"), {{"m", 1}, {"cm", 100}}));
        table.append(makeGroup(QStringLiteral("質量"), {{"kg", 1}, {"g", 1000}, {"t", 0.001}}));
        // With a third group, a test can select something other than the first and notice a unit
        // that lands in the wrong place.
        table.append(makeGroup(QStringLiteral("圧力"), {{"kPa", 1}, {"Pa", 1000}}));
    }

    // Opens the dialog the way the editor does, for group g, shown so that closing is visible.
    frmAddUnit& open(int g)
    {
        editor = std::make_unique<RecordingEditor>(table, g);
        dialog = std::make_unique<frmAddUnit>(table, prompter, *editor);
        dialog->show();
        return *dialog;
    }

    // unitPosition is the place in the combo box, counted from 0, so the unit's number in the
    // group is one higher: position 1 of group 1 is unit 2, cm.
    void fill(const QString& name, const QString& value, int unitPosition)
    {
        typeText(*dialog, "txtNewUnitName", name);
        typeText(*dialog, "txtExistUnitValue", value);
        control<QComboBox>(*dialog, "cboExistUnitName")->setCurrentIndex(unitPosition);
    }

    // The dialog is declared last and so destroyed first, ahead of the editor, prompter and table
    // passed to its constructor.
    GroupTable table;
    ScriptedPrompter prompter;
    std::unique_ptr<RecordingEditor> editor;
    std::unique_ptr<frmAddUnit> dialog;
};

TEST_F(AddUnitTest, LoadShowsTheCurrentGroupAndItsUnits)
{
    frmAddUnit& dlg = open(2);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("単位の追加"));
    EXPECT_EQ(control<QGroupBox>(dlg, "fraGroupName")->title(), QStringLiteral("登録する単位グループ : 質量"));
    auto* units = control<QComboBox>(dlg, "cboExistUnitName");
    // ASSERT guards the three reads below: with fewer entries the test ends here instead of
    // comparing empty item texts.
    ASSERT_EQ(units->count(), 3);
    EXPECT_EQ(units->itemText(0), QStringLiteral("kg"));
    EXPECT_EQ(units->itemText(1), QStringLiteral("g"));
    EXPECT_EQ(units->itemText(2), QStringLiteral("t"));
    EXPECT_EQ(units->currentIndex(), 0);
    EXPECT_TRUE(control<QLineEdit>(dlg, "txtNewUnitName")->text().isEmpty());
    EXPECT_TRUE(control<QLineEdit>(dlg, "txtExistUnitValue")->text().isEmpty());
    EXPECT_TRUE(prompter.messages().isEmpty());
    // Opening the dialog may only read from the editor; a refresh call at this point would be a
    // failure.
    EXPECT_TRUE(editor->calls.isEmpty());
}

TEST_F(AddUnitTest, LayoutFontsAndLimitsAreTheFormsOwn)
{
    frmAddUnit& dlg = open(1);
    // In twips, 15 to a pixel at 96 dpi, this would be 294 by 225 pixels.
    EXPECT_EQ(dlg.size(), twipsSize(4410, 3375));
    EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize());
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(dlg.windowFlags() & Qt::WindowCloseButtonHint);
    // Places count from the parent, not from the window: cboExistUnitName has top 720 within
    // Frame3, which has top 1080 within fraGroupName. The parent checks below pin down that
    // nesting, and the buttons belong to the dialog itself.
    expectPlaces(dlg, {
                          {"fraGroupName", 120, 240, 4095, 2535},
                          {"Label2", 240, 480, 975, 255},
                          {"txtNewUnitName", 1560, 435, 1695, 300},
                          {"Frame3", 480, 1080, 3255, 1215},
                          {"Label5", 360, 360, 1575, 255},
                          {"txtExistUnitValue", 120, 720, 1455, 300},
                          {"cboExistUnitName", 1680, 720, 1455, 300},
                          {"cmdAddUnit", 1920, 2880, 1095, 375},
                          {"cmdCancel", 3120, 2880, 1095, 375},
                      });
    EXPECT_EQ(control<QWidget>(dlg, "txtNewUnitName")->parentWidget()->objectName(), QStringLiteral("fraGroupName"));
    EXPECT_EQ(control<QWidget>(dlg, "cboExistUnitName")->parentWidget()->objectName(), QStringLiteral("Frame3"));
    EXPECT_EQ(control<QWidget>(dlg, "cmdAddUnit")->parentWidget(), &dlg);

    EXPECT_EQ(control<QLabel>(dlg, "Label2")->text(), QStringLiteral("新規単位名"));
    EXPECT_EQ(control<QLabel>(dlg, "Label5")->text(), QStringLiteral("1 \"新規単位\" あたり"));
    EXPECT_EQ(control<QGroupBox>(dlg, "Frame3")->title(), QStringLiteral("既存単位との関係"));
    EXPECT_EQ(control<QPushButton>(dlg, "cmdAddUnit")->text(), QStringLiteral("追加"));
    EXPECT_EQ(control<QPushButton>(dlg, "cmdCancel")->text(), QStringLiteral("キャンセル"));
    const QFont bold = control<QLabel>(dlg, "Label2")->font();
    EXPECT_EQ(bold.families().value(0), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(bold.pointSize(), 9);
    EXPECT_TRUE(bold.bold());
    // The name limit sits in the box itself here, so the add button never meets a typed name above
    // eight characters. The value box keeps Qt's default, read from a fresh QLineEdit.
    EXPECT_EQ(control<QLineEdit>(dlg, "txtNewUnitName")->maxLength(), 8);
    EXPECT_EQ(control<QLineEdit>(dlg, "txtExistUnitValue")->maxLength(), QLineEdit().maxLength());
}

TEST_F(AddUnitTest, NameBoxTakesEightCharactersAtMost)
{
    frmAddUnit& dlg = open(1);
    auto* name = control<QLineEdit>(dlg, "txtNewUnitName");
    // Nine real key presses are sent; the last one, "i", must be dropped by the box without a
    // message.
    QTest::keyClicks(name, QStringLiteral("abcdefghi"));
    EXPECT_EQ(name->text(), QStringLiteral("abcdefgh"));
}

// One refused entry for group 1. The existing unit is not part of it, since the test picks cm for
// each case.
struct RefusedInput
{
    const char* label;
    QString name;
    QString value;
    QString message; // the only message shown
};

// Lets GoogleTest show the label when it prints a parameter; the overload must stay in the
// namespace of the struct to be found.
void PrintTo(const RefusedInput& input, std::ostream* os)
{
    *os << input.label;
}

// Combines the fixture with the parameter interface, so one test body can use open() and fill()
// together with GetParam().
class AddUnitRefusal : public AddUnitTest, public ::testing::WithParamInterface<RefusedInput>
{
};

// Checks run in a fixed order and only the first failure is shown; the dialog stays open with
// the input as typed and the group unchanged.
TEST_P(AddUnitRefusal, ShowsOnlyTheFirstFailureAndChangesNothing)
{
    const RefusedInput& input = GetParam();
    const TableSnapshot before = snapshot(table);
    frmAddUnit& dlg = open(1);
    // Position 1 differs from the initial 0, so the check of currentIndex() below would notice a
    // dialog that resets its combo box after a refusal.
    fill(input.name, input.value, 1);
    click(dlg, "cmdAddUnit");

    EXPECT_EQ(prompter.messages(), QStringList{input.message});
    expectGroupsKept(table, before);
    EXPECT_EQ(table.UnitGroup(1).UnitNumber, 2);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(control<QLineEdit>(dlg, "txtNewUnitName")->text(), input.name);
    EXPECT_EQ(control<QLineEdit>(dlg, "txtExistUnitValue")->text(), input.value);
    EXPECT_EQ(control<QComboBox>(dlg, "cboExistUnitName")->currentIndex(), 1);
    EXPECT_TRUE(editor->calls.isEmpty());
}

// Cases that break two rules show which one comes first: "m,m" with an empty value reports the
// empty field, and "m,m" with "0" reports the value, so the name is judged last. "0.0" and "-0"
// count as zero, and "1,5" is not read as a number. A comma is the one name fault covered, as the
// box already stops at eight characters.
INSTANTIATE_TEST_SUITE_P(CheckOrder, AddUnitRefusal,
                         ::testing::Values(RefusedInput{"EmptyName", "", "2", FillEveryField},
                                           RefusedInput{"BlankName", "   ", "2", FillEveryField},
                                           RefusedInput{"EmptyValue", "mm", "", FillEveryField},
                                           RefusedInput{"BlankValue", "mm", "  ", FillEveryField},
                                           RefusedInput{"EmptyNameAndBadValue", "", "abc", FillEveryField},
                                           RefusedInput{"BadNameAndEmptyValue", "m,m", "", FillEveryField},
                                           RefusedInput{"ZeroValue", "mm", "0", NonZeroValue},
                                           RefusedInput{"ZeroPointZero", "mm", "0.0", NonZeroValue},
                                           RefusedInput{"MinusZero", "mm", "-0", NonZeroValue},
                                           RefusedInput{"Letters", "mm", "abc", NonZeroValue},
                                           RefusedInput{"CommaInValue", "mm", "1,5", NonZeroValue},
                                           RefusedInput{"CommaInName", "m,m", "2", BadUnitName},
                                           RefusedInput{"BadNameAndBadValue", "m,m", "0", NonZeroValue}),
                         [](const auto& test) { return std::string(test.param.label); });

TEST_F(AddUnitTest, ExistingUnitOfBlanksCountsAsAnEmptyField)
{
    // Unit 2 is renamed to two blanks directly in the table, before open() loads the combo box.
    // The name and value typed below are fine, so the message can only come from the chosen
    // existing unit, whose text is required too.
    table.UnitGroup(1).Input_UnitName(2, StoredName(QStringLiteral("  ")));
    frmAddUnit& dlg = open(1);
    fill(QStringLiteral("mm"), QStringLiteral("0.1"), 1);
    click(dlg, "cmdAddUnit");
    EXPECT_EQ(prompter.messages(), QStringList{FillEveryField});
    EXPECT_EQ(table.UnitGroup(1).UnitNumber, 2);
    EXPECT_TRUE(dlg.isVisible());
}

TEST_F(AddUnitTest, WorkedExampleMillimetreFromCentimetre)
{
    const TableSnapshot before = snapshot(table);
    frmAddUnit& dlg = open(1);
    fill(QStringLiteral("mm"), QStringLiteral("0.1"), 1); // e = 2, cm
    click(dlg, "cmdAddUnit");

    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    const clsUnitGroup& g = table.UnitGroup(1);
    ASSERT_EQ(g.UnitNumber, 3);
    EXPECT_EQ(g.Get_UnitName(3), QStringLiteral("mm"));
    // The user states that 1 mm is 0.1 cm. Going on through cm, which is 1/100 m, gives 0.1 / 100
    // = 0.001 m, and the reverse factors are 1000 and 10. These are compared as text from
    // numberText, while the untouched factor from m to cm must still be exactly 100.
    EXPECT_EQ(numberText(g.Get_UnitConvVal(3, 1)), QStringLiteral("0.001"));
    EXPECT_EQ(numberText(g.Get_UnitConvVal(3, 2)), QStringLiteral("0.1"));
    EXPECT_EQ(numberText(g.Get_UnitConvVal(1, 3)), QStringLiteral("1000"));
    EXPECT_EQ(numberText(g.Get_UnitConvVal(2, 3)), QStringLiteral("10"));
    EXPECT_EQ(g.Get_UnitConvVal(3, 3), 1.0);
    EXPECT_EQ(g.Get_UnitConvVal(1, 2), 100.0);

    // The same group object grew; the others are untouched.
    EXPECT_EQ(&table.UnitGroup(1), before.objects[0]);
    EXPECT_EQ(table.UnitGroupNumber(), 3);
    // Group 1 is left out because it has grown. Groups count from 1 and dumps from 0, hence the k
    // - 1.
    for (int k = 2; k <= 3; ++k)
        EXPECT_EQ(groupDump(table.UnitGroup(k)), before.dumps[k - 1]);
    // The refill gets the group's number and the captions get the counts, 3 groups and now 3
    // units. The extra parentheses keep the preprocessor from splitting the braced list at its
    // commas.
    EXPECT_EQ(editor->calls, (QStringList{"RefillUnitList(1)", "setGroupCountCaption(3)", "setUnitCountCaption(3)"}));
}

TEST_F(AddUnitTest, AddsToTheGroupTheEditorHasSelected)
{
    frmAddUnit& dlg = open(3);
    fill(QStringLiteral("hPa"), QStringLiteral("100"), 1); // Pa
    click(dlg, "cmdAddUnit");
    ASSERT_EQ(table.UnitGroup(3).UnitNumber, 3);
    // 1 hPa is 100 Pa and 1 kPa is 1000 Pa, so the factor to kPa is 100 / 1000 = 0.1.
    EXPECT_EQ(numberText(table.UnitGroup(3).Get_UnitConvVal(3, 1)), QStringLiteral("0.1"));
    EXPECT_EQ(table.UnitGroup(1).UnitNumber, 2);
    EXPECT_EQ(table.UnitGroup(2).UnitNumber, 3);
    // The three numbers match by chance of the data: group number 3, three groups in the table,
    // and three units in the group after the add.
    EXPECT_EQ(editor->calls, (QStringList{"RefillUnitList(3)", "setGroupCountCaption(3)", "setUnitCountCaption(3)"}));
}

struct AcceptedInput
{
    const char* label;
    QString name;
    QString value;
    int unitPosition;
    QString storedName;
    // How many of the chosen existing unit make one new unit; with "in", 2.5 and position 1 that
    // means 1 in is 2.5 cm.
    double factorToChosenUnit;
};

void PrintTo(const AcceptedInput& input, std::ostream* os)
{
    *os << input.label;
}

class AddUnitAccepted : public AddUnitTest, public ::testing::WithParamInterface<AcceptedInput>
{
};

// The checks see trimmed texts; the unit keeps its name exactly as typed.
TEST_P(AddUnitAccepted, StoresTheNameAsTyped)
{
    const AcceptedInput& input = GetParam();
    frmAddUnit& dlg = open(1);
    fill(input.name, input.value, input.unitPosition);
    click(dlg, "cmdAddUnit");

    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_FALSE(dlg.isVisible());
    const clsUnitGroup& g = table.UnitGroup(1);
    ASSERT_EQ(g.UnitNumber, 3);
    EXPECT_EQ(g.Get_UnitName(3), input.storedName);
    // The + 1 turns the combo box position into a unit number. EXPECT_DOUBLE_EQ allows a
    // difference of up to four units in the last place, which leaves room for rounding in the
    // derived factors.
    EXPECT_DOUBLE_EQ(g.Get_UnitConvVal(3, input.unitPosition + 1), input.factorToChosenUnit);
    EXPECT_DOUBLE_EQ(g.Get_UnitConvVal(input.unitPosition + 1, 3), 1.0 / input.factorToChosenUnit);
}

// Blanks around the value are ignored, but "kg " and " dm" keep theirs in the stored name. A name
// the group already has is accepted again, and so is a negative factor. "1e3" must be read as
// 1000.
INSTANTIATE_TEST_SUITE_P(AsTyped, AddUnitAccepted,
                         ::testing::Values(AcceptedInput{"ValueWithBlanks", "in", " 2.5 ", 1, "in", 2.5},
                                           AcceptedInput{"TrailingBlankKept", "kg ", "3", 0, "kg ", 3},
                                           AcceptedInput{"LeadingBlankKept", " dm", "10", 1, " dm", 10},
                                           AcceptedInput{"NameTheGroupHas", "cm", "0.01", 0, "cm", 0.01},
                                           AcceptedInput{"NegativeValue", "neg", "-2", 0, "neg", -2},
                                           AcceptedInput{"ExponentValue", "km", "1e3", 0, "km", 1000},
                                           AcceptedInput{"Kanji", "尺", "0.30303", 0, "尺", 0.30303},
                                           // Only the ASCII space is trimmed; the full-width one is a character.
                                           AcceptedInput{"IdeographicSpaces", "\u3000\u3000", "2", 0, "\u3000\u3000",
                                                         2}),
                         [](const auto& test) { return std::string(test.param.label); });

TEST_F(AddUnitTest, FactorOutOfRangeIsRefusedAndTheDialogStaysOpen)
{
    // The replacement comes before both the snapshot and open(), so the dialog loads units a and b
    // and the later comparison is made against this group.
    table.UnitGroup(1) = makeGroup(QStringLiteral("長さ"), {{"a", 1}, {"b", 1e300}});
    const TableSnapshot before = snapshot(table);
    frmAddUnit& dlg = open(1);
    fill(QStringLiteral("huge"), QStringLiteral("1e10"), 0); // 1e10 a = 1e310 b
    click(dlg, "cmdAddUnit");

    EXPECT_EQ(prompter.messages(), QStringList{OutOfRange});
    expectGroupsKept(table, before);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(control<QLineEdit>(dlg, "txtNewUnitName")->text(), QStringLiteral("huge"));
    EXPECT_EQ(control<QLineEdit>(dlg, "txtExistUnitValue")->text(), QStringLiteral("1e10"));
    EXPECT_TRUE(editor->calls.isEmpty());

    // The same value against the other unit stays in range and is taken.
    prompter.clear();
    // Now 1 huge is 1e10 b, which is 1e10 / 1e300 = 1e-290 a, with 1e290 as the reverse factor.
    // All of these fit in a double, so the same dialog accepts the same typed text.
    control<QComboBox>(dlg, "cboExistUnitName")->setCurrentIndex(1);
    click(dlg, "cmdAddUnit");
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_EQ(table.UnitGroup(1).UnitNumber, 3);
}

TEST_F(AddUnitTest, GroupOf49UnitsTakesOneMore)
{
    // The second group is swapped for one with 49 units, so the add reaches 50 and the caption
    // checked at the end must show the new count.
    table.UnitGroup(2) = makeCountedGroup(QStringLiteral("数"), 49);
    frmAddUnit& dlg = open(2);
    EXPECT_EQ(control<QComboBox>(dlg, "cboExistUnitName")->count(), 49);
    fill(QStringLiteral("u50"), QStringLiteral("50"), 0);
    click(dlg, "cmdAddUnit");
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_EQ(table.UnitGroup(2).UnitNumber, 50);
    EXPECT_EQ(editor->calls.last(), QStringLiteral("setUnitCountCaption(50)"));
}

TEST_F(AddUnitTest, CancelAndTitleBarCloseChangeNothing)
{
    const TableSnapshot before = snapshot(table);
    // Both passes share one table, so the comparison after the loop covers the button and the
    // title bar together. The second open() gives the second pass its own dialog and an empty call
    // list.
    for (bool byButton : {true, false}) {
        frmAddUnit& dlg = open(1);
        fill(QStringLiteral("mm"), QStringLiteral("0.1"), 1);
        if (byButton)
            click(dlg, "cmdCancel");
        else
            dlg.close();
        EXPECT_FALSE(dlg.isVisible());
        // close() on a visible QDialog goes through reject(), hence the same result for both
        // routes.
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        EXPECT_TRUE(editor->calls.isEmpty());
    }
    expectGroupsKept(table, before);
    EXPECT_EQ(table.UnitGroupNumber(), 3);
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(AddUnitTest, OpenedWithExecItStaysUntilTheAddSucceeds)
{
    // The dialog is a local here and the fixture's pointer stays null, so fill() is not available
    // and the handler types through the widget it is given.
    editor = std::make_unique<RecordingEditor>(table, 1);
    frmAddUnit dlg(table, prompter, *editor);
    whenModal("pelvarin::frmAddUnit", [&](QWidget* w) {
        // The first click comes with both text boxes still empty, which must give the one message
        // expected below and leave the dialog modal.
        click(*w, "cmdAddUnit");
        EXPECT_EQ(QApplication::activeModalWidget(), w);
        typeText(*w, "txtNewUnitName", QStringLiteral("mm"));
        typeText(*w, "txtExistUnitValue", QStringLiteral("0.1"));
        // The combo box was never touched, so the new unit is related to the initially selected
        // one, m.
        click(*w, "cmdAddUnit");
    });
    // exec() returns once the dialog is finished, so getting Accepted here shows that the second
    // click, not the refused first one, ended it.
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_EQ(prompter.messages(), QStringList{FillEveryField});
    EXPECT_EQ(table.UnitGroup(1).UnitNumber, 3);
}

} // namespace
} // namespace pelvarin::test
