// Every box whose text is read as a number folds the full-width digits and signs that a Japanese input
// method commits, and leaves alone what the input method is still composing.

#include "core/model/GroupTable.h"
#include "tests/support/RecordingEditor.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/ui_convert/ConvertWindowTest.h"
#include "ui/combine/frmGroupCombine.h"
#include "ui/entry/frmAddUnit.h"
#include "ui/entry/frmAddUnitGroup.h"
#include "ui/entry/frmBatchAdd.h"

#include <QInputMethodEvent>

#include <functional>

#include <gtest/gtest.h>

namespace pelvarin::test {
namespace {

// Types full-width characters into factor boxes picked by dialog and object name, and expects
// their ASCII forms in the box. The fixture fills a group table and resets the editor before a
// test asks open() for the dialog. The test then goes from committed text to a composition in
// progress and on to its commit, each step relying on the box contents left by the one before.
struct NumberBox
{
    const char* dialog;
    const char* box;
};

void PrintTo(const NumberBox& c, std::ostream* os)
{
    *os << c.dialog << "." << c.box;
}

class FullWidthNumberTest : public ::testing::TestWithParam<NumberBox>
{
protected:
    // GoogleTest makes a new fixture for each case, so no case sees another's table. The groups
    // are appended before the editor is reset on that table.
    FullWidthNumberTest()
    {
        table.append(clsUnitGroup::fromTwoUnits(StoredName(QStringLiteral("長さ")), StoredName(QStringLiteral("m")),
                                                StoredName(QStringLiteral("cm")), 100));
        table.append(clsUnitGroup::fromTwoUnits(StoredName(QStringLiteral("圧力")), StoredName(QStringLiteral("kPa")),
                                                StoredName(QStringLiteral("Pa")), 1000));
        editor.reset(0);
    }

    std::unique_ptr<QDialog> open(const std::string& dialog)
    {
        if (dialog == "frmAddUnit")
            return std::make_unique<frmAddUnit>(table, prompter, editor);
        if (dialog == "frmAddUnitGroup")
            return std::make_unique<frmAddUnitGroup>(table, prompter, editor);
        if (dialog == "frmBatchAdd")
            return std::make_unique<frmBatchAdd>(table, prompter, editor);
        // A name matched by no branch above ends up here too, so a new dialog in the parameter
        // list needs its own branch.
        return std::make_unique<frmGroupCombine>(table, prompter, editor);
    }

    // Must stay above the editor, which is constructed from it. The dialog is a local of the test
    // body and so is gone before these members are.
    GroupTable table;
    ScriptedPrompter prompter;
    RecordingEditor editor{table};
};

TEST_P(FullWidthNumberTest, FoldsWhatIsCommittedAndLeavesTheCompositionAlone)
{
    const std::unique_ptr<QDialog> dialog = open(GetParam().dialog);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    auto* box = dialog->findChild<QLineEdit*>(QString::fromLatin1(GetParam().box));
    ASSERT_NE(box, nullptr);
    box->setFocus();

    typeText(box, QStringLiteral("３５"));
    EXPECT_EQ(box->text(), QStringLiteral("35"));
    box->clear();
    // Covers sign, decimal point and exponent besides the digits: six full-width characters become
    // the six of -1.5e3.
    typeText(box, QStringLiteral("－１．５ｅ３"));
    EXPECT_EQ(box->text(), QStringLiteral("-1.5e3"));

    // While the input method composes, its text is not the box's yet and nothing touches it; what it
    // commits is folded.
    box->setText(QStringLiteral("1"));
    // The first argument is the text being composed, with no commit string, so the box must still
    // hold just the 1.
    QInputMethodEvent composing(QStringLiteral("３５"), {});
    QCoreApplication::sendEvent(box, &composing);
    EXPECT_EQ(box->text(), QStringLiteral("1"));
    EXPECT_EQ(box->displayText(), QStringLiteral("1"));
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("３５"));
    QCoreApplication::sendEvent(box, &committed);
    // setText left the cursor at the end, so the committed digits follow the 1: 1 and 35 give 135.
    EXPECT_EQ(box->text(), QStringLiteral("135"));
    EXPECT_TRUE(prompter.shown().empty());
}

// The batch dialog appears with rows 0 and 9, so folding must reach further than its first row.
INSTANTIATE_TEST_SUITE_P(FactorBoxes, FullWidthNumberTest,
                         ::testing::Values(NumberBox{"frmAddUnit", "txtExistUnitValue"},
                                           NumberBox{"frmAddUnitGroup", "txtNewUnit2Value"},
                                           NumberBox{"frmBatchAdd", "txtExistUnitValue_0"},
                                           NumberBox{"frmBatchAdd", "txtExistUnitValue_9"},
                                           NumberBox{"frmGroupCombine", "txtUnitBValue"}),
                         [](const ::testing::TestParamInfo<NumberBox>& test) {
                             // The dialog's name alone would occur twice for frmBatchAdd, and test
                             // names must be unique. An underscore joins the parts because the dot
                             // used by PrintTo is not allowed in a test name.
                             return std::string(test.param.dialog) + "_" + test.param.box;
                         });

} // namespace
} // namespace pelvarin::test
