/*
 * Drives the batch-add dialog through its widgets and checks the messages it shows, the unit table
 * it changes and the calls it makes on the editor behind it. The fixture builds a three-group
 * table, opens the dialog on one group, types rows, clicks a button and then reads the results
 * from the prompter, the table and the recording editor. Snapshots taken before the click show
 * that refused or cancelled input leaves the table unchanged. One parameterized suite covers the
 * valid and faulty row patterns. Separate tests cover layout, painting, tab order, the 50-unit
 * limit, numeric overflow and modal use.
 */
#include "EntryFixture.h"

#include "core/model/NumberText.h"
#include "tests/support/DesignedGeometry.h"
#include "tests/support/ModalWatchdog.h"
#include "ui/entry/frmBatchAdd.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <memory>

namespace pelvarin::test {
namespace {

const QString InputMistake = QStringLiteral("入力ミスがあります");
const QString NothingToAdd = QStringLiteral("追加する単位を入力してください。");
const QString OutOfRange = QStringLiteral("換算値が数値の範囲を超えるため登録できません。");

// The count is the number of units really added, so it can be lower than the number of rows typed:
// seven rows on a group of 45 report 5.
QString registered(int count)
{
    return QString::number(count) + QStringLiteral("個の新規単位を登録しました");
}

// Expected before the result message when the typed rows would take the group past 50 units. The
// count is the room left, such as 50 - 45 = 5.
QString onlyTheFirst(int count)
{
    return QStringLiteral("単位数が50を超えるので最初の") + QString::number(count) + QStringLiteral("個だけ登録します");
}

// Builds the object name of a control in a row counted from zero: rowName("cboExistUnitName", 3)
// gives "cboExistUnitName_3". The result is a temporary, so its constData() may be used only
// within the full expression that calls this.
QByteArray rowName(const char* control, int k)
{
    return QByteArray(control) + '_' + QByteArray::number(k);
}

// One row as typed: name, value and the position chosen in the existing-unit list.
struct Row
{
    QString name;
    QString value;
    // Zero-based list position. The group's own methods count units from 1, so add 1 before
    // passing this to UnitAdd.
    int unit = 0;
};

class BatchAddTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Groups are numbered from 1 in the order appended: 1 is mass, 2 is length, 3 is pressure.
        // Each number tells how many of that unit make one of the group's first unit, so 1 kg is
        // 1000 g and 1 m is 100 cm.
        table.append(makeGroup(QStringLiteral("質量"), {{"kg", 1}, {"g", 1000}, {"t", 0.001}}));
        table.append(makeGroup(QStringLiteral("長さ"), {{"m", 1}, {"cm", 100}}));
        table.append(makeGroup(QStringLiteral("圧力"), {{"kPa", 1}, {"Pa", 1000}}));
    }

    // Opens the dialog on group g, counted from 1. The number is handed to the editor alone; the
    // dialog's constructor does not receive it directly. show() returns at once, so the test goes
    // on driving the widgets without a modal loop. A further call replaces both objects, which
    // leaves references from the earlier call dangling.
    frmBatchAdd& open(int g)
    {
        editor = std::make_unique<RecordingEditor>(table, g);
        dialog = std::make_unique<frmBatchAdd>(table, prompter, *editor);
        dialog->show();
        return *dialog;
    }

    QLineEdit* nameBox(int k) { return control<QLineEdit>(*dialog, rowName("txtNewUnitName", k).constData()); }
    QLineEdit* valueBox(int k) { return control<QLineEdit>(*dialog, rowName("txtExistUnitValue", k).constData()); }
    QComboBox* unitList(int k) { return control<QComboBox>(*dialog, rowName("cboExistUnitName", k).constData()); }

    // Rows from the top; the rows not given stay blank.
    void fill(const std::vector<Row>& rows)
    {
        for (int k = 0; k < int(rows.size()); ++k) {
            // Texts are set directly instead of typed key by key, so blanks and faulty values
            // reach the dialog as the test wrote them.
            nameBox(k)->setText(rows[std::size_t(k)].name);
            valueBox(k)->setText(rows[std::size_t(k)].value);
            unitList(k)->setCurrentIndex(rows[std::size_t(k)].unit);
        }
    }

    // Members are destroyed in reverse order, so at the end of a test the dialog goes before the
    // editor, prompter and table it was built with. Keep the dialog last.
    GroupTable table;
    ScriptedPrompter prompter;
    std::unique_ptr<RecordingEditor> editor;
    std::unique_ptr<frmBatchAdd> dialog;
};

TEST_F(BatchAddTest, LoadOffersTheGroupsUnitsInEveryRow)
{
    frmBatchAdd& dlg = open(1);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("単位の一括登録"));
    EXPECT_EQ(control<QGroupBox>(dlg, "fraGroupName")->title(), QStringLiteral("登録する単位グループ : 質量"));
    for (int k = 0; k < frmBatchAdd::RowCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(nameBox(k)->text().isEmpty());
        EXPECT_TRUE(valueBox(k)->text().isEmpty());
        QComboBox* units = unitList(k);
        // An assertion that ends the test, because the item texts below are only meaningful when
        // all three mass units are listed.
        ASSERT_EQ(units->count(), 3);
        EXPECT_EQ(units->itemText(0), QStringLiteral("kg"));
        EXPECT_EQ(units->itemText(1), QStringLiteral("g"));
        EXPECT_EQ(units->itemText(2), QStringLiteral("t"));
        EXPECT_EQ(units->currentIndex(), 0);
    }
    // Loading only reads: the editor hears nothing until units are added.
    EXPECT_TRUE(editor->calls.isEmpty());
}

TEST_F(BatchAddTest, TenRowsStandWhereTheLayoutPutsThem)
{
    frmBatchAdd& dlg = open(1);
    EXPECT_EQ(dlg.size(), twipsSize(8205, 6600));
    // Equal minimum and maximum sizes mean the user cannot resize the dialog.
    EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize());
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowMinimizeButtonHint);
    expectPlaces(dlg, {
                          {"fraGroupName", 120, 240, 7935, 5775},
                          {"Label2", 3480, 360, 3255, 255},
                          {"Label1", 1200, 720, 975, 255},
                          {"Label13", 4560, 720, 495, 255},
                          {"Label14", 6240, 720, 975, 255},
                          {"cmdAddUnit", 5760, 6120, 1095, 375},
                          {"cmdCancel", 6960, 6120, 1095, 375},
                      });
    const std::vector<std::pair<const char*, QString>> captions = {
        {"Label2", "既存単位との関係( 1 \"新規単位\" あたり)"},
        {"Label1", "新規単位名"},
        {"Label13", "数値"},
        {"Label14", "既存単位"},
    };
    for (const auto& [name, text] : captions)
        EXPECT_EQ(control<QLabel>(dlg, name)->text(), text) << name;

    // The tenth caption has no blank before its number, unlike the nine above it.
    const QStringList rowLabels = {"新規単位 1", "新規単位 2", "新規単位 3", "新規単位 4", "新規単位 5",
                                   "新規単位 6", "新規単位 7", "新規単位 8", "新規単位 9", "新規単位10"};
    auto* frame = control<QWidget>(dlg, "fraGroupName");
    for (int k = 0; k < frmBatchAdd::RowCount; ++k) {
        SCOPED_TRACE(k);
        // Label numbers run in two blocks: Label3 to Label12 caption the rows and Label15 to
        // Label24 hold the relation texts. Label13 and Label14, between them, are column headings.
        const QByteArray label = "Label" + QByteArray::number(3 + k);
        const QByteArray relation = "Label" + QByteArray::number(15 + k);
        // Rows repeat every 480 twips. The last one, k = 9, has its boxes at 960 + 4320 = 5280 and
        // ends at 5580, inside the frame's height of 5775.
        expectPlaces(dlg, {
                              {label.constData(), 240, 1005 + 480 * k, 975, 255},
                              {rowName("txtNewUnitName", k).constData(), 1200, 960 + 480 * k, 1695, 300},
                              {relation.constData(), 3240, 1010 + 480 * k, 1215, 255},
                              {rowName("txtExistUnitValue", k).constData(), 4560, 960 + 480 * k, 1455, 300},
                              {rowName("cboExistUnitName", k).constData(), 6240, 960 + 480 * k, 1455, 300},
                          });
        EXPECT_EQ(control<QLabel>(dlg, label.constData())->text(), rowLabels[k]);
        EXPECT_EQ(control<QLabel>(dlg, relation.constData())->text(), QStringLiteral("1 \"新規単位\" ="));
        EXPECT_EQ(nameBox(k)->maxLength(), 8);
        // Compared with a fresh QLineEdit, so the value box must keep Qt's default length limit;
        // only the name is held to eight characters.
        EXPECT_EQ(valueBox(k)->maxLength(), QLineEdit().maxLength());
        EXPECT_EQ(nameBox(k)->parentWidget(), frame);
        EXPECT_EQ(unitList(k)->parentWidget(), frame);
        EXPECT_EQ(nameBox(k)->font().families().value(0), QStringLiteral("ＭＳ Ｐゴシック"));
    }

    auto* line = control<QFrame>(dlg, "Line1");
    EXPECT_EQ(line->frameShape(), QFrame::VLine);
    EXPECT_EQ(line->parentWidget(), frame);
    EXPECT_EQ(line->geometry().top(), pixelsFromTwips(720));
    // QRect::bottom() is top + height - 1, hence the added 1 to get the edge below the last pixel
    // row.
    EXPECT_EQ(line->geometry().bottom() + 1, pixelsFromTwips(5640));
    // The widget may be wider than the line it draws, so only its span is tested: it has to
    // contain the position of 3050 twips.
    EXPECT_LE(line->geometry().left(), pixelsFromTwips(3050));
    EXPECT_GE(line->geometry().right(), pixelsFromTwips(3050));
}

// The line between the names and the relations is drawn at every scale: a one-pixel-wide line frame
// at a fractional scale (125 %, 150 %) loses its line to the rounding of its own rectangle.
TEST_F(BatchAddTest, TheLineBetweenNamesAndRelationsIsDrawnAtEveryScale)
{
    frmBatchAdd& dlg = open(1);
    // The frame is rendered below, so wait until the window is really on screen and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    auto* frame = control<QGroupBox>(dlg, "fraGroupName");
    const int lineX = pixelsFromTwips(3050);
    for (const qreal scale : {1.0, 1.25, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        // The image has scale times as many pixels each way, and the device pixel ratio makes the
        // frame paint in its logical coordinates. image.pixel() counts device pixels, so each
        // position read below is multiplied by the scale.
        QImage image((QSizeF(frame->size()) * scale).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        frame->render(&image);
        // The reference colour comes from beside the line. The name boxes end at 1200 + 1695 =
        // 2895 twips and the relation labels start at 3240, so the gap around 3050 holds nothing
        // but the line.
        const QRgb background = image.pixel(int((lineX + 6) * scale), int(pixelsFromTwips(3000) * scale));
        // Every pixel row from the line's top to its bottom has a drawn pixel within a pixel of its place,
        // between the rows' controls (which stand well clear of it).
        int missing = 0;
        // Starts 40 twips below the line's top and stops 40 above its bottom, so rounding at the
        // ends is not counted as a gap.
        for (int y = int(pixelsFromTwips(760) * scale); y < int(pixelsFromTwips(5600) * scale); ++y) {
            bool drawn = false;
            for (int x = int((lineX - 1) * scale); x <= int((lineX + 2) * scale); ++x)
                drawn = drawn || image.pixel(x, y) != background;
            missing += drawn ? 0 : 1;
        }
        EXPECT_EQ(missing, 0);
    }
}

// Where Tab goes from w: the next widget of the focus chain that takes focus by Tab.
QWidget* nextTabStop(QWidget* w)
{
    // The focus chain is a ring, so the walk stops on coming back to w and gives null when there
    // is no other stop. The visibility test makes this usable only on a dialog that has been
    // shown.
    for (QWidget* next = w->nextInFocusChain(); next && next != w; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisible())
            return next;
    }
    return nullptr;
}

TEST_F(BatchAddTest, TabGoesAlongEachRowThenDown)
{
    open(1);
    for (int k = 0; k < frmBatchAdd::RowCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(nextTabStop(nameBox(k)), valueBox(k));
        EXPECT_EQ(nextTabStop(valueBox(k)), unitList(k));
        if (k + 1 < frmBatchAdd::RowCount) {
            EXPECT_EQ(nextTabStop(unitList(k)), nameBox(k + 1));
        }
    }
    // From the last row's list, Tab leaves the grid for the add button.
    EXPECT_EQ(nextTabStop(unitList(9)), control<QWidget>(*dialog, "cmdAddUnit"));
}

struct BatchCase
{
    // Also serves as the test's name suffix, so it must be unique and made of letters and digits
    // only.
    const char* label;
    std::vector<Row> rows;  // from row 1 down; the rest blank
    QStringList messages;   // exactly these, in order
    QStringList addedNames; // appended to the group, in order; empty when nothing may change
};

// GoogleTest finds this by argument lookup and prints the label in failure reports instead of the
// raw bytes of the struct.
void PrintTo(const BatchCase& c, std::ostream* os)
{
    *os << c.label;
}

class BatchRows : public BatchAddTest, public ::testing::WithParamInterface<BatchCase>
{
};

// The rows are judged on the texts exactly as typed, and only an unbroken block of valid rows
// from the top is added.
TEST_P(BatchRows, AddTheBlockFromTheTopOrNothing)
{
    const BatchCase& c = GetParam();
    // Taken before the dialog opens. Its lists count from zero, so index 1 is group 2.
    const TableSnapshot before = snapshot(table);
    frmBatchAdd& dlg = open(2); // m, cm
    fill(c.rows);
    click(dlg, "cmdAddUnit");

    EXPECT_EQ(prompter.messages(), c.messages);
    const clsUnitGroup& g = table.UnitGroup(2);
    // The same address as before: units are added to the group in place, and the object is not
    // swapped for a new one.
    EXPECT_EQ(&g, before.objects[1]);
    // The group starts with m and cm, so added units take numbers from 3. A wrong count ends the
    // test before names past the end are read.
    ASSERT_EQ(g.UnitNumber, 2 + c.addedNames.size());
    for (int i = 0; i < int(c.addedNames.size()); ++i)
        EXPECT_EQ(g.Get_UnitName(3 + i), c.addedNames[i]);
    EXPECT_EQ(groupDump(table.UnitGroup(1)), before.dumps[0]);
    EXPECT_EQ(groupDump(table.UnitGroup(3)), before.dumps[2]);

    // A refused add keeps the dialog open with the typed texts intact, so the user can correct
    // them.
    if (c.addedNames.isEmpty()) {
        EXPECT_EQ(groupDump(g), before.dumps[1]);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_TRUE(editor->calls.isEmpty());
        for (int k = 0; k < int(c.rows.size()); ++k) {
            EXPECT_EQ(nameBox(k)->text(), c.rows[std::size_t(k)].name);
            EXPECT_EQ(valueBox(k)->text(), c.rows[std::size_t(k)].value);
        }
    } else {
        EXPECT_FALSE(dlg.isVisible());
        // After a successful add the editor refills its list first and then updates the count,
        // each once. Three rows on this group give setUnitCountCaption(5).
        EXPECT_EQ(editor->calls,
                  (QStringList{"RefillUnitList(2)", QStringLiteral("setUnitCountCaption(%1)").arg(g.UnitNumber)}));
    }
}

const Row Blank{};

// A row is blank only if both texts are empty; a single space as value already makes it a faulty
// row. Blank rows may follow the block but not interrupt or precede it, and one faulty row stops
// the whole add. Names are kept as typed, including blanks, and may repeat each other or an
// existing unit, but must not contain a comma. Values may have blanks around them, yet zero,
// letters and a comma are refused. With every row blank, a message of its own appears.
INSTANTIATE_TEST_SUITE_P(
    RowStates, BatchRows,
    ::testing::Values(
        BatchCase{
            "ThreeRows", {{"mm", "0.1", 1}, {"km", "1000", 0}, {"in", "2.54", 1}}, {registered(3)}, {"mm", "km", "in"}},
        BatchCase{"GapBetweenRows", {{"mm", "0.1", 1}, Blank, {"km", "1000", 0}}, {InputMistake}, {}},
        BatchCase{"FirstRowBlank", {Blank, {"mm", "0.1", 1}}, {InputMistake}, {}},
        BatchCase{"GapAboveTheLastRow",
                  {{"mm", "0.1", 1}, Blank, Blank, Blank, Blank, Blank, Blank, Blank, Blank, {"km", "1000", 0}},
                  {InputMistake},
                  {}},
        BatchCase{"NameWithoutValue", {{"mm", "0.1", 1}, {"km", "", 0}}, {InputMistake}, {}},
        BatchCase{"ValueWithoutName", {{"", "1000", 0}}, {InputMistake}, {}},
        BatchCase{"BlanksAreNotAnEmptyValue", {{"mm", "0.1", 1}, {"", " ", 0}}, {InputMistake}, {}},
        BatchCase{"ZeroValue", {{"mm", "0", 1}}, {InputMistake}, {}},
        BatchCase{"LettersAsValue", {{"mm", "abc", 1}}, {InputMistake}, {}},
        BatchCase{"CommaInValue", {{"mm", "1,5", 1}}, {InputMistake}, {}},
        BatchCase{"CommaInName", {{"m,m", "0.1", 1}}, {InputMistake}, {}},
        BatchCase{"FaultyRowBelowValidRows", {{"mm", "0.1", 1}, {"km", "1000", 0}, {"x", "0", 0}}, {InputMistake}, {}},
        BatchCase{"AllBlank", {}, {NothingToAdd}, {}},
        BatchCase{"EightCharacterName", {{"abcdefgh", "2", 0}}, {registered(1)}, {"abcdefgh"}},
        BatchCase{"BlanksOnlyNameIsKept", {{"   ", "2", 0}}, {registered(1)}, {"   "}},
        BatchCase{"TrailingBlankKept", {{"kg ", "2", 0}}, {registered(1)}, {"kg "}},
        BatchCase{"ValueWithBlanks", {{"dm", " 10 ", 1}}, {registered(1)}, {"dm"}},
        BatchCase{
            "RepeatedNames", {{"cm", "0.01", 0}, {"x", "1", 0}, {"x", "2", 0}}, {registered(3)}, {"cm", "x", "x"}},
        BatchCase{"TenRows",
                  {{"r1", "1", 0},
                   {"r2", "2", 0},
                   {"r3", "3", 0},
                   {"r4", "4", 0},
                   {"r5", "5", 0},
                   {"r6", "6", 1},
                   {"r7", "7", 1},
                   {"r8", "8", 1},
                   {"r9", "9", 1},
                   {"r10", "10", 1}},
                  {registered(10)},
                  {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10"}}),
    [](const auto& test) { return std::string(test.param.label); });

TEST_F(BatchAddTest, NameBoxKeepsEightOfNineCharacters)
{
    frmBatchAdd& dlg = open(2);
    // Real key presses, so the box's own length limit has to drop the ninth character.
    QTest::keyClicks(nameBox(0), QStringLiteral("abcdefghi"));
    EXPECT_EQ(nameBox(0)->text(), QStringLiteral("abcdefgh"));
    valueBox(0)->setText(QStringLiteral("3"));
    click(dlg, "cmdAddUnit");
    EXPECT_EQ(prompter.messages(), QStringList{registered(1)});
    EXPECT_EQ(table.UnitGroup(2).Get_UnitName(3), QStringLiteral("abcdefgh"));
}

TEST_F(BatchAddTest, WorkedExampleMillimetreThenKilometre)
{
    frmBatchAdd& dlg = open(2);
    fill({{"mm", "0.1", 1}, {"km", "1000", 0}});
    click(dlg, "cmdAddUnit");

    EXPECT_EQ(prompter.messages(), QStringList{registered(2)});
    const clsUnitGroup& g = table.UnitGroup(2);
    ASSERT_EQ(g.UnitNumber, 4);
    EXPECT_EQ(g.Get_UnitName(1), QStringLiteral("m"));
    EXPECT_EQ(g.Get_UnitName(2), QStringLiteral("cm"));
    EXPECT_EQ(g.Get_UnitName(3), QStringLiteral("mm"));
    EXPECT_EQ(g.Get_UnitName(4), QStringLiteral("km"));
    // Get_UnitConvVal(a, b) is how many b make one a. One mm was typed as 0.1 cm, and 1 cm is 0.01
    // m, which gives 0.001 m. One km is 1000 m, so it is 1000 / 0.001 = 1000000 mm and 1000 * 100
    // = 100000 cm. New units are thus related to each other as well as to the unit chosen in their
    // row.
    EXPECT_EQ(numberText(g.Get_UnitConvVal(3, 2)), QStringLiteral("0.1"));
    EXPECT_EQ(numberText(g.Get_UnitConvVal(3, 1)), QStringLiteral("0.001"));
    EXPECT_EQ(numberText(g.Get_UnitConvVal(4, 1)), QStringLiteral("1000"));
    EXPECT_EQ(numberText(g.Get_UnitConvVal(4, 3)), QStringLiteral("1000000"));
    EXPECT_EQ(numberText(g.Get_UnitConvVal(3, 4)), QStringLiteral("1E-06"));
    EXPECT_EQ(numberText(g.Get_UnitConvVal(4, 2)), QStringLiteral("100000"));
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(g.Get_UnitConvVal(i, i), 1.0);
    EXPECT_EQ(editor->calls, (QStringList{"RefillUnitList(2)", "setUnitCountCaption(4)"}));
}

TEST_F(BatchAddTest, FortyFiveUnitsTakeOnlyFiveOfSevenRows)
{
    // Replaced before open(), since the dialog fills its unit lists from the group when it loads.
    table.UnitGroup(2) = makeCountedGroup(QStringLiteral("数"), 45);
    frmBatchAdd& dlg = open(2);
    fill({{"n1", "1", 0},
          {"n2", "2", 0},
          {"n3", "3", 0},
          {"n4", "4", 0},
          {"n5", "5", 0},
          {"n6", "6", 0},
          {"n7", "7", 0}});
    click(dlg, "cmdAddUnit");

    // The notice comes first, then the result; both name the five units that fit (45 + 5 = 50),
    // while n6 and n7 are dropped.
    EXPECT_EQ(prompter.messages(), (QStringList{onlyTheFirst(5), registered(5)}));
    const clsUnitGroup& g = table.UnitGroup(2);
    ASSERT_EQ(g.UnitNumber, 50);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(g.Get_UnitName(45 + i), QStringLiteral("n%1").arg(i));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(editor->calls, (QStringList{"RefillUnitList(2)", "setUnitCountCaption(50)"}));
}

TEST_F(BatchAddTest, FortyUnitsTakeAllTenRowsWithoutNotice)
{
    // The exact limit: 40 + 10 = 50 still fits, so no notice may appear.
    table.UnitGroup(2) = makeCountedGroup(QStringLiteral("数"), 40);
    frmBatchAdd& dlg = open(2);
    std::vector<Row> rows;
    for (int k = 1; k <= 10; ++k)
        rows.push_back({QStringLiteral("n%1").arg(k), QString::number(k), k % 3});
    fill(rows);
    click(dlg, "cmdAddUnit");
    EXPECT_EQ(prompter.messages(), QStringList{registered(10)});
    EXPECT_EQ(table.UnitGroup(2).UnitNumber, 50);
}

// A factor that would not read back refuses the whole add, rows above it included.
TEST_F(BatchAddTest, FactorOutOfRangeRefusesEveryRow)
{
    struct Case
    {
        const char* label;
        clsUnitGroup group;
        std::vector<Row> rows;
        // Whether the second row would be accepted by the group without the first row. This tells
        // a clash with an existing unit from a clash between the two typed rows.
        bool secondFitsAlone;
    };
    const std::vector<Case> cases = {
        {"second row against an existing unit",
         makeGroup(QStringLiteral("広い"), {{"a", 1}, {"b", 1e300}}),
         {{"ok", "2", 1}, {"huge", "1e10", 0}},
         false},
        // Each row alone is in range; one y is 1e400 x, through the unit the first row added.
        {"second row against the first",
         makeGroup(QStringLiteral("狭い"), {{"a", 1}, {"b", 10}}),
         {{"x", "1e-200", 0}, {"y", "1e200", 0}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        table.UnitGroup(2) = c.group;
        // The prompter is shared by the cases, so messages of the previous one must go before the
        // exact comparison below.
        prompter.clear();
        const TableSnapshot before = snapshot(table);
        frmBatchAdd& dlg = open(2);
        fill(c.rows);
        click(dlg, "cmdAddUnit");
        EXPECT_EQ(prompter.messages(), QStringList{OutOfRange});
        expectGroupsKept(table, before);
        EXPECT_EQ(table.UnitGroup(2).UnitNumber, 2);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(nameBox(1)->text(), c.rows[1].name);
        EXPECT_TRUE(editor->calls.isEmpty());

        // The refusal comes from the second row, not the first.
        clsUnitGroup first = c.group;
        // Tried on copies of the group, so the table stays as the dialog left it. The + 1 turns
        // the list position into the group's unit number.
        EXPECT_TRUE(first.UnitAdd(StoredName(c.rows[0].name), c.rows[0].value, c.rows[0].unit + 1));
        clsUnitGroup second = c.group;
        EXPECT_EQ(second.UnitAdd(StoredName(c.rows[1].name), c.rows[1].value, c.rows[1].unit + 1), c.secondFitsAlone);
    }
}

// The range test covers the rows that will be added, after the 50-unit notice: a dropped row
// never blocks the add.
TEST_F(BatchAddTest, OutOfRangeTestSeesOnlyTheRowsThatFit)
{
    std::vector<Row> rows = {{"n1", "1", 0}, {"n2", "2", 0}, {"n3", "3", 0}, {"n4", "4", 0},
                             {"n5", "5", 0}, {"n6", "6", 0}, {"n7", "7", 0}};
    // Positions count from zero and five rows fit, so 6 is the seventh row, which is dropped, and
    // 4 is the last row that is kept.
    for (int overflowingRow : {6, 4}) {
        SCOPED_TRACE(overflowingRow);
        table.UnitGroup(2) = makeCountedGroup(QStringLiteral("数"), 45);
        // Must follow the replacement of the group above, which would otherwise overwrite this
        // factor.
        table.UnitGroup(2).Input_UnitConvVal(1, 2, 1e300);
        std::vector<Row> typed = rows;
        typed[std::size_t(overflowingRow)].value = QStringLiteral("1e10"); // 1e10 u1 = 1e310 u2
        prompter.clear();
        frmBatchAdd& dlg = open(2);
        fill(typed);
        click(dlg, "cmdAddUnit");
        if (overflowingRow == 6) {
            EXPECT_EQ(prompter.messages(), (QStringList{onlyTheFirst(5), registered(5)}));
            EXPECT_EQ(table.UnitGroup(2).UnitNumber, 50);
        } else {
            // The limit notice is shown even though the add is then refused. None of the five rows
            // is kept, although the first four are valid.
            EXPECT_EQ(prompter.messages(), (QStringList{onlyTheFirst(5), OutOfRange}));
            EXPECT_EQ(table.UnitGroup(2).UnitNumber, 45);
            EXPECT_TRUE(dlg.isVisible());
        }
    }
}

TEST_F(BatchAddTest, CancelAndTitleBarCloseChangeNothing)
{
    // One snapshot serves both passes, because neither way of closing may alter the table.
    const TableSnapshot before = snapshot(table);
    for (bool byButton : {true, false}) {
        frmBatchAdd& dlg = open(2);
        fill({{"mm", "0.1", 1}, {"km", "1000", 0}});
        if (byButton)
            click(dlg, "cmdCancel");
        else
            dlg.close();
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        EXPECT_TRUE(editor->calls.isEmpty());
    }
    expectGroupsKept(table, before);
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(BatchAddTest, OpenedWithExecItStaysUntilTheAddSucceeds)
{
    editor = std::make_unique<RecordingEditor>(table, 3);
    // A local dialog, because open() shows its dialog without a modal loop. The fixture's dialog
    // pointer stays null here, so the controls are found through w and not through nameBox() and
    // its kin.
    frmBatchAdd dlg(table, prompter, *editor);
    // Set up before exec(), which blocks until the dialog closes; the steps run while it is
    // waiting. The first click, with nothing typed, must leave the dialog modal, and the second
    // ends it.
    whenModal("pelvarin::frmBatchAdd", [&](QWidget* w) {
        click(*w, "cmdAddUnit");
        EXPECT_EQ(QApplication::activeModalWidget(), w);
        typeText(*w, "txtNewUnitName_0", QStringLiteral("hPa"));
        typeText(*w, "txtExistUnitValue_0", QStringLiteral("100"));
        w->findChild<QComboBox*>(QStringLiteral("cboExistUnitName_0"))->setCurrentIndex(1);
        click(*w, "cmdAddUnit");
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_EQ(prompter.messages(), (QStringList{NothingToAdd, registered(1)}));
    ASSERT_EQ(table.UnitGroup(3).UnitNumber, 3);
    // One hPa was typed as 100 Pa, and 1000 Pa make one kPa, so it is 0.1 of unit 1.
    EXPECT_EQ(numberText(table.UnitGroup(3).Get_UnitConvVal(3, 1)), QStringLiteral("0.1"));
}

} // namespace
} // namespace pelvarin::test
