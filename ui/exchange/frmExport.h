#pragma once

#include "core/model/GroupTable.h"
#include "ui/common/ControlArray.h"
#include "ui/common/Prompter.h"

#include <QCheckBox>
#include <QDialog>

#include <memory>
#include <vector>

namespace Ui {
class frmExport;
}

namespace pelvarin {

// Writes the ticked groups to a file of the data file's layout. One check box per group of the table,
// five to a row; the form grows by a row's height for every row beyond five. Reads the table only.
class frmExport : public QDialog
{
    Q_OBJECT

public:
    frmExport(const GroupTable& table, Prompter& prompter, QWidget* parent = nullptr);
    ~frmExport() override;

private:
    void Form_Load();
    void cmdAllSelected_Click();
    void cmdAllRelease_Click();
    void cmdExport_Click();

    std::unique_ptr<Ui::frmExport> ui;
    const GroupTable& m_table;
    Prompter& m_prompter;
    // Box k - 1 stands for group k; member 0 comes from the form, the others are made from it.
    ControlArray<QCheckBox> chkGroup;
};

} // namespace pelvarin
