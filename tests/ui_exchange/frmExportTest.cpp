/*
 * Checks the export dialog: its layout for different table sizes, its selection buttons, the file
 * it writes and when it closes. A test loads the table before it creates the dialog, because the
 * boxes are expected to match the groups present at that time. It then ticks boxes by position,
 * queues the answer of the save dialog and clicks the export button. The outcome is read from the
 * written bytes, the messages, the dialog's result and its visibility.
 */
#include "ExchangeFixture.h"

#include "tests/support/DesignedGeometry.h"
#include "tests/support/ModalWatchdog.h"
#include "ui/exchange/Import.h"
#include "ui/exchange/frmExport.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace pelvarin::test {
namespace {

const QString Done = QStringLiteral("ファイルへの書き込みが完了しました。");

// The box of group i + 1. The first one has no number in its name, so group 1 is chkGroup and
// group 2 is chkGroup_1. The result is null when there is no such box.
QCheckBox* box(QWidget& dialog, int i)
{
    const QString name = i == 0 ? QStringLiteral("chkGroup") : QStringLiteral("chkGroup_%1").arg(i);
    return dialog.findChild<QCheckBox*>(name);
}

// A missing control is recorded as a failure but does not stop the test, and the caller gets null.
template<typename T> T* control(QWidget& dialog, const char* name)
{
    T* w = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << "no control " << name;
    return w;
}

void click(QWidget& dialog, const char* name)
{
    if (auto* button = control<QPushButton>(dialog, name))
        button->click();
}

// Entry i belongs to group i + 1. The boxes must exist for the whole range asked for.
std::vector<bool> ticks(QWidget& dialog, int groups)
{
    std::vector<bool> state;
    for (int i = 0; i < groups; ++i)
        state.push_back(box(dialog, i)->isChecked());
    return state;
}

// The widgets Tab visits, in order, starting at `first`.
QStringList tabOrder(QWidget* first)
{
    QStringList names;
    QWidget* w = first;
    // Qt links the widgets of a window in a ring that also holds labels and frames, so those that
    // do not take focus by Tab are left out. The cap of 200 names ends the walk if the ring does
    // not lead back to the first widget. A full table needs 54 names, for 50 boxes and 4 buttons.
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            names << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first && names.size() < 200);
    return names;
}

class frmExportTest : public ExchangeTest
{
};

TEST_F(frmExportTest, ShowsItsFixedControls)
{
    load(numberedGroups(3));
    frmExport dialog(table, prompter);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("ファイルへのエクスポート"));
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(control<QGroupBox>(dialog, "Frame1")->title(), QStringLiteral("単位グループのエクスポート"));
    auto* label = control<QLabel>(dialog, "Label1");
    EXPECT_EQ(label->text(), QStringLiteral("エクスポートする単位グループを選択してください"));
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->font().pointSize(), 9);
    EXPECT_EQ(label->geometry(), twipsRect(120, 360, 4215, 375));
    const struct
    {
        const char* name;
        const char* caption;
        QRect place;
    } buttons[] = {
        {"cmdAllSelected", "全て選択", twipsRect(120, 720, 1095, 375)},
        {"cmdAllRelease", "全て解除", twipsRect(1320, 720, 1095, 375)},
        {"cmdExport", "エクスポート", twipsRect(5880, 4200, 1335, 495)},
        {"cmdCancel", "キャンセル", twipsRect(7320, 4200, 1335, 495)},
    };
    for (const auto& b : buttons) {
        auto* button = control<QPushButton>(dialog, b.name);
        EXPECT_EQ(button->text(), QString::fromUtf8(b.caption)) << b.name;
        EXPECT_EQ(button->geometry(), b.place) << b.name;
    }
    // The position of the boxes is tested separately, along with the number of rows.
    EXPECT_EQ(box(dialog, 0)->size(), twipsSize(1575, 375));
}

TEST_F(frmExportTest, LaysOutOneBoxPerGroupFiveToARow)
{
    // 5 and 6 lie on both sides of a row break, 25 and 26 on both sides of the point where the
    // dialog starts to grow, and 50 is a full table.
    for (int groups : {1, 5, 6, 25, 26, 50}) {
        SCOPED_TRACE(groups);
        load(numberedGroups(groups));
        frmExport dialog(table, prompter);

        // Rounds up to whole rows. Five rows fit the basic height, and a further row adds 480
        // twips: 26 groups give 30 / 5 = 6 rows and 480 more, 50 groups give 10 rows and 2400
        // more.
        const int rows = (groups + 4) / 5;
        const int extra = rows > 5 ? 480 * (rows - 5) : 0;
        EXPECT_EQ(dialog.size(), twipsSize(8790, 4785 + extra));
        // Equal limits mean that the user cannot resize the dialog.
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
        EXPECT_EQ(control<QGroupBox>(dialog, "Frame1")->geometry(), twipsRect(120, 240, 8530, 3855 + extra));
        EXPECT_EQ(control<QPushButton>(dialog, "cmdExport")->geometry(), twipsRect(5880, 4200 + extra, 1335, 495));
        EXPECT_EQ(control<QPushButton>(dialog, "cmdCancel")->geometry(), twipsRect(7320, 4200 + extra, 1335, 495));

        EXPECT_EQ(int(dialog.findChildren<QCheckBox*>().size()), groups);
        // The boxes must come between the selection buttons and the two closing buttons when the
        // user moves with Tab.
        QStringList expectedOrder{"cmdAllSelected", "cmdAllRelease"};
        for (int i = 0; i < groups; ++i) {
            QCheckBox* b = box(dialog, i);
            ASSERT_NE(b, nullptr) << "box " << i;
            EXPECT_EQ(b->parentWidget()->objectName(), QStringLiteral("Frame1"));
            // Box 7 is in column 2 of row 1, so it stands at 120 + 3360 = 3480 from the left and
            // 1320 + 480 = 1800 from the top.
            EXPECT_EQ(b->geometry(), twipsRect(120 + 1680 * (i % 5), 1320 + 480 * (i / 5), 1575, 375)) << "box " << i;
            EXPECT_EQ(b->text(), QStringLiteral("G%1").arg(i + 1));
            EXPECT_EQ(b->font(), box(dialog, 0)->font());
            EXPECT_FALSE(b->isChecked());
            // The dialog is not shown here, so isVisible would be false for its children in any
            // case. isHidden tells whether a box itself was hidden.
            EXPECT_FALSE(b->isHidden());
            expectedOrder << b->objectName();
        }
        expectedOrder << "cmdExport"
                      << "cmdCancel";
        EXPECT_EQ(tabOrder(control<QPushButton>(dialog, "cmdAllSelected")), expectedOrder);
    }
}

TEST_F(frmExportTest, SelectAllAndClearAll)
{
    load(numberedGroups(7));
    frmExport dialog(table, prompter);
    // One box is ticked beforehand, so a button that merely toggled the boxes would fail the next
    // check.
    box(dialog, 2)->click();
    click(dialog, "cmdAllSelected");
    EXPECT_EQ(ticks(dialog, 7), std::vector<bool>(7, true));
    click(dialog, "cmdAllRelease");
    EXPECT_EQ(ticks(dialog, 7), std::vector<bool>(7, false));
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(frmExportTest, WritesTheTickedGroupsInTableOrder)
{
    const std::vector<QStringList> groups = numberedGroups(5);
    load(groups);
    frmExport dialog(table, prompter);
    // Shown first, because the later check that the dialog is no longer visible would otherwise
    // prove nothing.
    dialog.show();
    // Group 4 is ticked before group 2, yet the file must hold group 2 first.
    box(dialog, 3)->click();
    box(dialog, 1)->click();
    prompter.chooseSaveFile(path("out.dat"));
    click(dialog, "cmdExport");

    // The save dialog and then the notice that the file was written.
    ASSERT_EQ(prompter.shown().size(), 2u);
    const ScriptedPrompter::Shown& save = prompter.shown()[0];
    EXPECT_EQ(save.kind, ScriptedPrompter::Kind::SaveFile);
    EXPECT_EQ(save.text, QStringLiteral("ファイルへのエクスポート"));
    EXPECT_EQ(save.filter, QStringLiteral("全てのファイル (*)"));
    EXPECT_TRUE(save.flag);
    EXPECT_EQ(messages(), QStringList({Done}));
    EXPECT_EQ(readBytes(path("out.dat")), crlfLines(dataFileLines({groups[1], groups[3]}), true));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(tableNames(), QStringList({"G1", "G2", "G3", "G4", "G5"}));
}

TEST_F(frmExportTest, NothingTickedWritesTheCountZeroWhichImportRefuses)
{
    load(numberedGroups(3));
    frmExport dialog(table, prompter);
    prompter.chooseSaveFile(path("none.dat"));
    click(dialog, "cmdExport");
    EXPECT_EQ(messages(), QStringList({Done}));
    // The count line is the whole file. The import then treats its 0 as a bad format, so such a
    // file cannot be read back.
    EXPECT_EQ(readBytes(path("none.dat")), QByteArray(" 0 \r\n"));

    prompter.clear();
    prompter.chooseOpenFile(path("none.dat"));
    ImportGroups(table, prompter, editor);
    EXPECT_EQ(messages(), QStringList({QStringLiteral("ファイルのフォーマットが不正です")}));
    EXPECT_EQ(table.UnitGroupNumber(), 3);
}

TEST_F(frmExportTest, AFailedWriteKeepsTheDialogOpenWithItsTicks)
{
    load(numberedGroups(4));
    frmExport dialog(table, prompter);
    dialog.show();
    box(dialog, 0)->click();
    box(dialog, 2)->click();
    // The folder in this path does not exist, so the write has to fail.
    const QString unwritable = path("missing/out.dat");
    prompter.chooseSaveFile(unwritable);
    click(dialog, "cmdExport");
    EXPECT_EQ(messages(), QStringList({QStringLiteral("ファイルに書き込めませんでした。\r\n") +
                                       QDir::toNativeSeparators(unwritable) +
                                       QStringLiteral("\r\n(そのようなファイルやディレクトリはありません)")}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(ticks(dialog, 4), std::vector<bool>({true, false, true, false}));
    // The failed attempt must leave neither the missing folder nor a partial file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());

    // The user can choose another file and go on.
    prompter.clear();
    prompter.chooseSaveFile(path("out.dat"));
    click(dialog, "cmdExport");
    EXPECT_EQ(messages(), QStringList({Done}));
    // A count of 2 shows that the ticks set before the failure were used for the second attempt.
    EXPECT_EQ(readBytes(path("out.dat")).left(4), QByteArray(" 2 \r"));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(frmExportTest, CancellingTheSaveDialogWritesNothing)
{
    load(numberedGroups(3));
    frmExport dialog(table, prompter);
    dialog.show();
    box(dialog, 1)->click();
    prompter.chooseSaveFile(QString());
    click(dialog, "cmdExport");
    EXPECT_EQ(prompter.shown().size(), 1u); // the save dialog alone
    EXPECT_TRUE(dialog.isVisible());
    // Cancelling goes back to the dialog with the selection intact, so the user can try again.
    EXPECT_EQ(ticks(dialog, 3), std::vector<bool>({false, true, false}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

TEST_F(frmExportTest, CancelClosesWithoutWriting)
{
    load(numberedGroups(3));
    frmExport dialog(table, prompter);
    dialog.show();
    box(dialog, 1)->click();
    click(dialog, "cmdCancel");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    // Closing with a ticked box asks no question and opens no save dialog.
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(frmExportTest, RunsModallyAsTheEditorOpensIt)
{
    load(numberedGroups(2));
    prompter.chooseSaveFile(path("all.dat"));
    // exec does not return until the dialog closes, so the file choice and these clicks have to be
    // arranged beforehand. The export click ends the dialog with Accepted, and that is what lets
    // exec return.
    whenModal("pelvarin::frmExport", [](QWidget* dialog) {
        click(*dialog, "cmdAllSelected");
        click(*dialog, "cmdExport");
    });
    frmExport dialog(table, prompter);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(messages(), QStringList({Done}));
    // With every box ticked the file holds the same groups, in the same order, as the lines the
    // table was loaded from.
    EXPECT_EQ(readBytes(path("all.dat")), crlfLines(dataFileLines(numberedGroups(2)), true));
}

} // namespace
} // namespace pelvarin::test
