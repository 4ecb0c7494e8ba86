#pragma once

#include "ui/common/ControlArray.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace Ui {
class frmBatchAdd;
}

namespace pelvarin {

class EditorFace;
class GroupTable;
class Prompter;

// Adds up to ten units to the editor's current group at once, each row one relation like the
// add-unit dialog's. The filled rows form one unbroken block from the top and are added in row
// order, so a later row's factors include the units the rows above it added. The group never grows
// past 50 units. The editor opens it with exec() only while the group has room for another unit.
//
// Rows are built from row 0 of the form; row k's controls are named txtNewUnitName_k,
// txtExistUnitValue_k and cboExistUnitName_k, its labels Label(3 + k) and Label(15 + k).
class frmBatchAdd : public QDialog
{
    Q_OBJECT

public:
    static constexpr int RowCount = 10;

    frmBatchAdd(GroupTable& table, Prompter& prompter, EditorFace& editor, QWidget* parent = nullptr);
    ~frmBatchAdd() override;

private:
    void buildRows();
    void Form_Load();
    void cmdAddUnit_Click();

    bool isBlankRow(int k) const;

    std::unique_ptr<Ui::frmBatchAdd> ui;
    GroupTable& m_table;
    Prompter& m_prompter;
    EditorFace& m_editor;

    ControlArray<QLabel> m_rowLabel; // "新規単位 1" … "新規単位10"
    ControlArray<QLineEdit> txtNewUnitName;
    ControlArray<QLabel> m_relationLabel; // "1 "新規単位" ="
    ControlArray<QLineEdit> txtExistUnitValue;
    ControlArray<QComboBox> cboExistUnitName;
};

} // namespace pelvarin
