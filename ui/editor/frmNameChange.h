#pragma once

#include "core/StoredName.h"
#include "ui/common/ControlArray.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace Ui {
class frmNameChange;
}

namespace pelvarin {

class EditorFace;
class GroupTable;
class Prompter;

// Renames, in one go, all unit groups (NowMode GroupNames) or all units of the editor's current group
// (NowMode UnitNames): one label and one box per name, five pairs to a row. Either every name passes and is
// stored, or none is.
class frmNameChange : public QDialog
{
    Q_OBJECT

public:
    // What the dialog renames (NowMode), by the numbers the editor sets: 1 the groups, 2 the units of the
    // editor's current group; 0 once the dialog has closed.
    enum class Mode { Closed = 0, GroupNames = 1, UnitNames = 2 };

    frmNameChange(Mode mode, GroupTable& table, Prompter& prompter, EditorFace& editor, QWidget* parent = nullptr);
    ~frmNameChange() override;

    // The mode the dialog was opened in; Closed once it has closed. Test-only: nothing else asks.
    Mode NowMode() const { return m_nowMode; }

    void done(int result) override;

private:
    void Form_Load();
    void cmdChange_Click();
    // The name at position i as the table holds it, and as the dialog would store it.
    StoredName storedName(int i) const;
    StoredName changedName(int i) const;

    std::unique_ptr<Ui::frmNameChange> ui;
    GroupTable& m_table;
    Prompter& m_prompter;
    EditorFace& m_editor;

    Mode m_nowMode = Mode::Closed;
    int NameNumber = 0;
    int TargetGroup = 0;
    // Index i stands for group i+1 (GroupNames) or unit i+1 of TargetGroup (UnitNames); pair 0 is the form's.
    ControlArray<QLabel> lblPrevName;
    ControlArray<QLineEdit> txtAftName;
};

} // namespace pelvarin
