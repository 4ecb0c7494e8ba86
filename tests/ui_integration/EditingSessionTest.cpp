// A whole editing session through the real windows: the main window opens the editor, the editor's
// buttons open their dialogs, and what they change reaches the main window and the data file.

#include "core/format/CommonFunction.h"
#include "core/model/GroupTable.h"
#include "tests/support/ModalWatchdog.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestFiles.h"
#include "ui/convert/frmMainForm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace pelvarin::test {
namespace {

// The lines of a data file with two groups: the number of groups, then for each group a blank
// line, its name, unit count and unit names, and one row of factors per unit. Row and column give
// the value of one row unit in the column unit: 1 m is 100 cm, 1 cm is 0.01 m.
const QStringList LengthAndPressure{" 2 ",    "", QStringLiteral("長さ,2,m,cm"),   "1,100",
                                    "0.01,1", "", QStringLiteral("圧力,2,kPa,Pa"), "1,1000",
                                    "0.001,1"};

QStringList itemTexts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

QStringList itemTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// The assertion leaves only this helper, not the calling test, which goes on with the failure
// recorded.
void click(QWidget* window, const char* button)
{
    auto* b = window->findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr) << button;
    b->click();
}

// Replaces the whole content of the box, so text already in it does not matter.
void type(QWidget* window, const char* box, const QString& text)
{
    auto* edit = window->findChild<QLineEdit*>(QString::fromLatin1(box));
    ASSERT_NE(edit, nullptr) << box;
    edit->setText(text);
}

// The window is declared last and so destroyed first, while the table and prompter it was given
// still exist.
class EditingSession : public TempDirTest
{
protected:
    GroupTable table;
    ScriptedPrompter prompter;
    QString dataPath;
    std::unique_ptr<frmMainForm> mainForm;

    // The order matters: the base class prepares the folder, the file is written there, the table
    // is loaded from it, and only then is the window built on the filled table.
    void SetUp() override
    {
        TempDirTest::SetUp();
        dataPath = path(QStringLiteral("Pelvarin.dat"));
        writeBytes(dataPath, crlfLines(LengthAndPressure, /*cp932=*/true));
        ASSERT_TRUE(UnitDataLoad(table, dataPath, prompter.notifier()).ok());
        mainForm = std::make_unique<frmMainForm>(table, prompter, dataPath);
        mainForm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mainForm.get()));
    }

    template<class W> W* mainChild(const char* name) const
    {
        return mainForm->findChild<W*>(QString::fromLatin1(name));
    }

    // Opens the editor from the main window's menu and runs `inEditor` while it is open; the editor is
    // closed with OK afterwards if `inEditor` left it open.
    void withEditor(const std::function<void(QWidget*)>& inEditor)
    {
        // Without this flag a test would pass unnoticed if the editor never opened, because the
        // checks inside the callback would simply not run.
        bool ran = false;
        // Arranged before the menu action, which blocks while the modal editor is open. That is
        // also why capturing locals by reference works: they outlive the callback.
        whenModal("pelvarin::frmEditUnitFile", [&](QWidget* editor) {
            inEditor(editor);
            // An editor left open would keep the menu action from returning.
            if (editor->isVisible())
                click(editor, "cmdOK");
            ran = true;
        });
        auto* edit = mainChild<QAction>("mnuFileEdit");
        ASSERT_NE(edit, nullptr);
        edit->trigger();
        EXPECT_TRUE(ran);
    }
};

TEST_F(EditingSession, AUnitAddedInTheEditorReachesTheMainWindowAndTheDataFile)
{
    withEditor([&](QWidget* editor) {
        // Nested in the same way: the reaction to the inner dialog is set up before the click that
        // opens it.
        whenModal("pelvarin::frmAddUnit", [&](QWidget* dialog) {
            type(dialog, "txtNewUnitName", QStringLiteral("mm"));
            type(dialog, "txtExistUnitValue", QStringLiteral("0.1"));
            // Index 1 is cm, so the entry reads 1 mm = 0.1 cm. The factor to metres follows from
            // it: 0.1 * 0.01 = 0.001.
            dialog->findChild<QComboBox*>(QStringLiteral("cboExistUnitName"))->setCurrentIndex(1);
            click(dialog, "cmdAddUnit");
        });
        click(editor, "cmdAddUnit");
        EXPECT_EQ(itemTexts(editor->findChild<QListWidget*>(QStringLiteral("lstRegUnit"))),
                  QStringList({"m", "cm", "mm"}));
    });

    EXPECT_EQ(itemTexts(mainChild<QComboBox>("cboPrevUnit")), QStringList({"m", "cm", "mm"}));
    EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join('|').toStdString();

    mainForm->close();
    // A fresh table, so the values checked can only have come from the file and not from memory.
    GroupTable saved;
    ASSERT_TRUE(UnitDataLoad(saved, dataPath, {}).ok());
    // Groups and units count from 1: unit 1 is m and unit 3 the new mm. Fatal, because the lines
    // below access unit 3.
    ASSERT_EQ(saved.UnitGroup(1).UnitNumber, 3);
    EXPECT_EQ(saved.UnitGroup(1).Get_UnitName(3), QStringLiteral("mm"));
    EXPECT_DOUBLE_EQ(saved.UnitGroup(1).Get_UnitConvVal(3, 1), 0.001);
    EXPECT_DOUBLE_EQ(saved.UnitGroup(1).Get_UnitConvVal(1, 3), 1000);
}

TEST_F(EditingSession, ExportThenImportThroughTheEditorAppendsTheGroupAgain)
{
    const QString exported = path(QStringLiteral("pressure.dat"));
    // The answers are queued in advance, and both file choices name the same file, so the import
    // reads what the export has just written.
    prompter.chooseSaveFile(exported);
    prompter.chooseOpenFile(exported);
    prompter.answerYes();

    withEditor([&](QWidget* editor) {
        whenModal("pelvarin::frmExport", [&](QWidget* dialog) {
            const auto boxes = dialog->findChildren<QCheckBox*>();
            ASSERT_EQ(boxes.size(), 2);
            // Sets every box, ticked or not, so the selection does not depend on the state the
            // dialog opens with.
            for (QCheckBox* box : boxes)
                box->setChecked(box->text() == QStringLiteral("圧力"));
            click(dialog, "cmdExport");
        });
        click(editor, "cmdExport");
        // The export click returns only after its dialog has closed, so the file is complete by
        // now.
        click(editor, "cmdImport");
        // A group whose name is already in the table is appended as a second entry, neither merged
        // nor renamed.
        EXPECT_EQ(itemTexts(editor->findChild<QListWidget*>(QStringLiteral("lstUnitGroups"))),
                  QStringList({QStringLiteral("長さ"), QStringLiteral("圧力"), QStringLiteral("圧力")}));
    });

    EXPECT_EQ(table.UnitGroupNumber(), 3);
    EXPECT_EQ(itemTexts(mainChild<QComboBox>("cboUnitGroups")),
              QStringList({QStringLiteral("長さ"), QStringLiteral("圧力"), QStringLiteral("圧力")}));
    // Nothing left in the queue means that each scripted question was really asked.
    EXPECT_EQ(prompter.pendingAnswers(), 0);
    const QStringList shown = prompter.messages();
    ASSERT_FALSE(shown.isEmpty());
    // Only the last message is compared, since the export and the import question leave theirs
    // before it.
    EXPECT_EQ(shown.last(), QStringLiteral(" 合計 1 個のグループをインポートしました"));
}

} // namespace
} // namespace pelvarin::test
