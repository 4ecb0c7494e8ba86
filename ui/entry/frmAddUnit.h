#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class frmAddUnit;
}

namespace pelvarin {

class EditorFace;
class GroupTable;
class Prompter;

// Adds one unit to the editor's current group from one relation: one new unit equals a number of a
// unit the group already has. UnitAdd derives the new unit's factors to and from every other unit.
// The editor opens it with exec() only while the group has room for another unit.
class frmAddUnit : public QDialog
{
    Q_OBJECT

public:
    frmAddUnit(GroupTable& table, Prompter& prompter, EditorFace& editor, QWidget* parent = nullptr);
    ~frmAddUnit() override;

private:
    void Form_Load();
    void cmdAddUnit_Click();

    std::unique_ptr<Ui::frmAddUnit> ui;
    GroupTable& m_table;
    Prompter& m_prompter;
    EditorFace& m_editor;
};

} // namespace pelvarin
