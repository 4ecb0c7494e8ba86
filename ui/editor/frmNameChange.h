#pragma once

#include <QDialog>

#include <memory>
#include <vector>

class QLabel;
class QLineEdit;

namespace Ui {
class frmNameChange;
}

namespace pelvarin {

class EditorFace;
class GroupTable;
class Prompter;

// Renames, in one go, all unit groups (NowMode 1) or all units of the editor's current group
// (NowMode 2): one label and one box per name, five pairs to a row. Either every name passes and is
// stored, or none is.
class frmNameChange : public QDialog
{
    Q_OBJECT

public:
    frmNameChange(GroupTable& table, Prompter& prompter, EditorFace& editor, QWidget* parent = nullptr);
    ~frmNameChange() override;

    // Set by the editor before the dialog is opened; back to 0 whenever the dialog closes.
    int NowMode = 0;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void cmdChange_Click();
    void cmdCancel_Click();
    // The name at position i as the table holds it, and as the dialog would store it.
    QString storedName(int i) const;
    QString typedName(int i) const;

    std::unique_ptr<Ui::frmNameChange> ui;
    GroupTable& m_table;
    Prompter& m_prompter;
    EditorFace& m_editor;

    int NameNumber = 0;
    int TargetGroup = 0;
    bool m_loaded = false;
    // Index i stands for group i+1 (mode 1) or unit i+1 of TargetGroup (mode 2); pair 0 is the form's.
    std::vector<QLabel*> m_labels;
    std::vector<QLineEdit*> m_boxes;
};

} // namespace pelvarin
