#pragma once

#include <QDialog>

#include <memory>

class QComboBox;

namespace Ui {
class frmGroupCombine;
}

namespace pelvarin {

class EditorFace;
class GroupTable;
class Prompter;

// Merges two groups A and B into a new group appended to the table: A's units followed by B's, with
// every cross factor derived from one relation "1 unit a of A = x units b of B". A and B stay as they
// were. Opened modally by the editor once it has checked the table's group limits; on success it
// redraws the editor's lists and closes, on a failed check it stays open with the input as typed.
class frmGroupCombine : public QDialog
{
    Q_OBJECT

public:
    frmGroupCombine(GroupTable& table, Prompter& prompter, EditorFace& editor, QWidget* parent = nullptr);
    ~frmGroupCombine() override;

private:
    void Form_Load();
    void cboUnitGroupA_Click(int position);
    void cboUnitGroupB_Click(int position);
    void cmdCombine_Click();

    // Fills `list` with the unit names of the group at list entry `position` and selects its first unit.
    void fillUnitList(QComboBox* list, int position);

    std::unique_ptr<Ui::frmGroupCombine> ui;
    GroupTable& m_table;
    Prompter& m_prompter;
    EditorFace& m_editor;
};

} // namespace pelvarin
