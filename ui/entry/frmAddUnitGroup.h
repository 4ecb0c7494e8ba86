#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class frmAddUnitGroup;
}

namespace pelvarin {

class EditorFace;
class GroupTable;
class Prompter;

// Starts a new group from two units A and B and one relation, one A = v B, and appends it at the
// end of the table with its complete 2 x 2 matrix. The editor opens it with exec() only while the
// table has room for another group.
class frmAddUnitGroup : public QDialog
{
    Q_OBJECT

public:
    frmAddUnitGroup(GroupTable& table, Prompter& prompter, EditorFace& editor, QWidget* parent = nullptr);
    ~frmAddUnitGroup() override;

private:
    void cmdAddUnitGroup_Click();

    std::unique_ptr<Ui::frmAddUnitGroup> ui;
    GroupTable& m_table;
    Prompter& m_prompter;
    EditorFace& m_editor;
};

} // namespace pelvarin
