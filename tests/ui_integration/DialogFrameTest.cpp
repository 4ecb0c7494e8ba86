// Every dialog is framed by one helper: a fixed border with a close box, no minimise or maximise button, a
// fixed size, and Escape closing it only where it has a cancel button. What Windows makes of the flags (the
// dialog frame of the about box, the system menu of the others) is held on Windows itself, in tests/windows.

#include "core/model/GroupTable.h"
#include "tests/support/CaptionRoom.h"
#include "tests/support/RecordingEditor.h"
#include "tests/support/ScriptedPrompter.h"
#include "ui/about/frmAbout.h"
#include "ui/combine/frmGroupCombine.h"
#include "ui/common/MainFormFace.h"
#include "ui/editor/frmEditUnitFile.h"
#include "ui/editor/frmNameChange.h"
#include "ui/entry/frmAddUnit.h"
#include "ui/entry/frmAddUnitGroup.h"
#include "ui/entry/frmBatchAdd.h"
#include "ui/exchange/frmExport.h"

#include <QTest>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace pelvarin::test {
namespace {

// Builds each dialog named in a parameter table and runs two checks on it: one of the window
// flags, the fixed size and the Escape key, the other of captions that do not fit. A table row
// carries a factory instead of a dialog, because a widget must be made inside the running test,
// once the group table is filled. Both tests keep one order: append the groups, reset the editor,
// build the dialog, show it, wait until it is exposed, then press or measure. The scripted
// prompter and the recording editor take the place of real message boxes and edits.
class NoMainForm : public MainFormFace
{
public:
    // Gives the same selection whenever it is asked, while MainForm_init drops what it is told, so
    // a dialog can be built on this interface with no main window open.
    Selection currentSelection() const override { return {1, 1, 1}; }
    void MainForm_init(int, int, int) override {}
};

struct Opened
{
    // The editor is constructed from the table, and members are initialised in the order they are
    // declared, so the table has to stay above it.
    GroupTable table;
    ScriptedPrompter prompter;
    RecordingEditor editor{table};
    NoMainForm mainForm;
};

struct FrameCase
{
    // Also becomes the test's name through the generator at the end of the suite, so it must be
    // unique and hold only letters, digits or underscores.
    const char* dialog;
    bool escapeCloses;
    // The caller owns the dialog it gets; the Opened passed in has to outlive that dialog.
    std::function<std::unique_ptr<QDialog>(Opened&)> make;
};

// GoogleTest finds this by its name and argument type; without it a failing parameter is printed
// as raw bytes.
void PrintTo(const FrameCase& c, std::ostream* os)
{
    *os << c.dialog;
}

class DialogFrameTest : public ::testing::TestWithParam<FrameCase>
{
};

TEST_P(DialogFrameTest, FixedBorderSystemMenuAndEscape)
{
    const FrameCase& c = GetParam();
    Opened opened;
    opened.table.append(clsUnitGroup::fromTwoUnits(StoredName(QStringLiteral("長さ")), StoredName(QStringLiteral("m")),
                                                   StoredName(QStringLiteral("cm")), 100));
    opened.table.append(clsUnitGroup::fromTwoUnits(
        StoredName(QStringLiteral("圧力")), StoredName(QStringLiteral("kPa")), StoredName(QStringLiteral("Pa")), 1000));
    opened.editor.reset(0);
    // Declared after opened, so it is destroyed first, while the table, prompter and editor it was
    // given still exist.
    std::unique_ptr<QDialog> dialog = c.make(opened);

    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Equal limits leave no size to drag to, and the next check shows that the dialog really
    // stands at that size.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_EQ(dialog->size(), dialog->minimumSize());

    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    // For frmAbout escapeCloses is true, so isVisible() must be false; for frmEditUnitFile it is
    // false, so the window must still be up after the key.
    EXPECT_EQ(dialog->isVisible(), !c.escapeCloses);
    if (c.escapeCloses) {
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }
    // Escape has to act silently: a question or message on the way out would be recorded here.
    EXPECT_TRUE(opened.prompter.shown().empty());
}

// In the machine's fallback for "ＭＳ Ｐゴシック", every caption keeps its lines whole, the second line of
// a two-line button included.
TEST_P(DialogFrameTest, NoCaptionIsCut)
{
    const FrameCase& c = GetParam();
    Opened opened;
    opened.table.append(clsUnitGroup::fromTwoUnits(StoredName(QStringLiteral("長さ")), StoredName(QStringLiteral("m")),
                                                   StoredName(QStringLiteral("cm")), 100));
    opened.editor.reset(0);
    std::unique_ptr<QDialog> dialog = c.make(opened);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    // The captions come back as a list and are joined one to a line, so a single failure names all
    // that were found cut.
    const QStringList cut = cutCaptions(*dialog);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogFrameTest,
    ::testing::Values(
        FrameCase{"frmAbout", true, [](Opened&) { return std::make_unique<frmAbout>(); }},
        FrameCase{"frmAddUnit", true,
                  [](Opened& o) { return std::make_unique<frmAddUnit>(o.table, o.prompter, o.editor); }},
        FrameCase{"frmAddUnitGroup", true,
                  [](Opened& o) { return std::make_unique<frmAddUnitGroup>(o.table, o.prompter, o.editor); }},
        FrameCase{"frmBatchAdd", true,
                  [](Opened& o) { return std::make_unique<frmBatchAdd>(o.table, o.prompter, o.editor); }},
        FrameCase{"frmGroupCombine", true,
                  [](Opened& o) { return std::make_unique<frmGroupCombine>(o.table, o.prompter, o.editor); }},
        FrameCase{"frmExport", true, [](Opened& o) { return std::make_unique<frmExport>(o.table, o.prompter); }},
        FrameCase{"frmEditUnitFile", false,
                  [](Opened& o) {
                      return std::make_unique<frmEditUnitFile>(o.table, o.prompter, o.mainForm,
                                                               QStringLiteral("unused"));
                  }},
        FrameCase{"frmNameChange", false,
                  [](Opened& o) {
                      return std::make_unique<frmNameChange>(frmNameChange::Mode::GroupNames, o.table, o.prompter,
                                                             o.editor);
                  }}),
    [](const ::testing::TestParamInfo<FrameCase>& test) { return std::string(test.param.dialog); });

} // namespace
} // namespace pelvarin::test
