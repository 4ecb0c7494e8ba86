#pragma once

#include "frmNameChange.h"

#include "ui/common/EditorFace.h"

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class frmEditUnitFile;
}

namespace pelvarin {

class GroupTable;
class MainFormFace;
class Prompter;

// The data editor: the group list and the unit list of the current group mirror the group table,
// which every handler here and every dialog opened from here changes in place. There is no undo;
// the main window is refreshed through MainForm_init when the editor closes.
class frmEditUnitFile : public QDialog, public EditorFace
{
    Q_OBJECT

public:
    frmEditUnitFile(GroupTable& table, Prompter& prompter, MainFormFace& mainForm, const QString& dataFilePath,
                    QWidget* parent = nullptr);
    ~frmEditUnitFile() override;

    // EditorFace: what the dialogs opened from here see of the editor.
    int currentGroup() const override;
    QString groupEntryText(int entry) const override;
    void RefillGroupList(int selectEntry) override;
    void RefillUnitList(int g) override;
    void setGroupCountCaption(int groupCount) override;
    void setUnitCountCaption(int unitCount) override;

    // The one way out, whether by OK or by the close box: the main window is refreshed either way, once.
    void done(int result) override;

private:
    void lstUnitGroups_SelectionChanged();
    void cmdAddUnitGroup_Click();
    void cmdGroupCombine_Click();
    void cmdDelUnitGroup_Click();
    void cmdGroupNameChange_Click();
    void cmdAddUnit_Click();
    void cmdBatchAdd_Click();
    void cmdDelUnit_Click();
    void cmdUnitNameChange_Click();
    void cmdImport_Click();
    void cmdExport_Click();
    void cmdSave_Click();

    void openNameChangeDialog(frmNameChange::Mode mode);
    void refreshMainForm();
    // The current group can take one more unit; otherwise says so (at the limit) and returns false.
    bool currentGroupTakesAnotherUnit();

    void openAddUnitGroupDialog();
    void openGroupCombineDialog();
    void openAddUnitDialog();
    void openBatchAddDialog();
    void runImport();
    void openExportDialog();

    std::unique_ptr<Ui::frmEditUnitFile> ui;
    GroupTable& m_table;
    Prompter& m_prompter;
    MainFormFace& m_mainForm;
    QString m_dataFilePath;
};

} // namespace pelvarin
