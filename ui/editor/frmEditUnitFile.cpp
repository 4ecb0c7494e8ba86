#include "frmEditUnitFile.h"

#include "frmNameChange.h"
#include "ui_frmEditUnitFile.h"

#include "core/format/CommonFunction.h"
#include "core/model/GroupTable.h"
#include "core/text/TextCodec.h"
#include "ui/combine/frmGroupCombine.h"
#include "ui/common/DataFileSave.h"
#include "ui/common/DialogFrame.h"
#include "ui/common/Fonts.h"
#include "ui/common/ListEntry.h"
#include "ui/common/MainFormFace.h"
#include "ui/common/Messages.h"
#include "ui/common/Prompter.h"
#include "ui/common/WindowPlace.h"
#include "ui/entry/frmAddUnit.h"
#include "ui/entry/frmAddUnitGroup.h"
#include "ui/entry/frmBatchAdd.h"
#include "ui/exchange/Import.h"
#include "ui/exchange/frmExport.h"

#include <QDir>
#include <QListWidget>
#include <QScreen>

namespace pelvarin {

frmEditUnitFile::frmEditUnitFile(GroupTable& table, Prompter& prompter, MainFormFace& mainForm,
                                 const QString& dataFilePath, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmEditUnitFile>())
    , m_table(table)
    , m_prompter(prompter)
    , m_mainForm(mainForm)
    , m_dataFilePath(dataFilePath)
{
    ui->setupUi(this);
    applyJapaneseFonts(this);
    // No button of the editor is the cancel button: Escape does not close it.
    frameDialog(*this, {.escapeCloses = false});
    // The editor opens in the top left corner of the screen, not centred over the main window.
    if (QScreen* s = screen())
        openFrameAt(*this, s->geometry().topLeft());
    // Named without the counts their captions carry, which would go stale in the name; each count is
    // its list's description and follows the caption.
    ui->lstUnitGroups->setAccessibleName(messages::groupListName());
    ui->lstRegUnit->setAccessibleName(messages::registeredUnitsListName());

    connect(ui->lstUnitGroups, &QListWidget::itemSelectionChanged, this,
            &frmEditUnitFile::lstUnitGroups_SelectionChanged);
    connect(ui->cmdAddUnitGroup, &QPushButton::clicked, this, &frmEditUnitFile::cmdAddUnitGroup_Click);
    connect(ui->cmdGroupCombine, &QPushButton::clicked, this, &frmEditUnitFile::cmdGroupCombine_Click);
    connect(ui->cmdDelUnitGroup, &QPushButton::clicked, this, &frmEditUnitFile::cmdDelUnitGroup_Click);
    connect(ui->cmdGroupNameChange, &QPushButton::clicked, this, &frmEditUnitFile::cmdGroupNameChange_Click);
    connect(ui->cmdAddUnit, &QPushButton::clicked, this, &frmEditUnitFile::cmdAddUnit_Click);
    connect(ui->cmdBatchAdd, &QPushButton::clicked, this, &frmEditUnitFile::cmdBatchAdd_Click);
    connect(ui->cmdDelUnit, &QPushButton::clicked, this, &frmEditUnitFile::cmdDelUnit_Click);
    connect(ui->cmdUnitNameChange, &QPushButton::clicked, this, &frmEditUnitFile::cmdUnitNameChange_Click);
    connect(ui->cmdImport, &QPushButton::clicked, this, &frmEditUnitFile::cmdImport_Click);
    connect(ui->cmdExport, &QPushButton::clicked, this, &frmEditUnitFile::cmdExport_Click);
    connect(ui->cmdSave, &QPushButton::clicked, this, &frmEditUnitFile::cmdSave_Click);
    connect(ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // Opening: the group the main window shows becomes current, and by the selection-change rule its
    // units are listed.
    RefillGroupList(entryOfNumber(m_mainForm.currentSelection().group));
}

frmEditUnitFile::~frmEditUnitFile() = default;

int frmEditUnitFile::currentGroup() const
{
    const QList<QListWidgetItem*> selected = ui->lstUnitGroups->selectedItems();
    if (selected.isEmpty())
        return 0;
    return numberOfEntry(ui->lstUnitGroups->row(selected.constFirst()));
}

QString frmEditUnitFile::groupEntryText(int entry) const
{
    const QListWidgetItem* item = ui->lstUnitGroups->item(entry);
    return item ? item->text() : QString();
}

void frmEditUnitFile::RefillGroupList(int selectEntry)
{
    QListWidget* list = ui->lstUnitGroups;
    list->clear();
    const int count = m_table.UnitGroupNumber();
    for (int k = 1; k <= count; ++k)
        list->addItem(displayText(m_table.UnitGroup(k).GroupName));
    setGroupCountCaption(count);
    if (count == 0)
        return;
    // Every dialog finds its group from this selection, so some group is always selected.
    const int entry = selectEntry >= 0 && selectEntry < count ? selectEntry : 0;
    list->selectionModel()->setCurrentIndex(list->model()->index(entry, 0), QItemSelectionModel::ClearAndSelect);
}

void frmEditUnitFile::RefillUnitList(int g)
{
    if (g < 1 || g > m_table.UnitGroupNumber())
        return;
    const clsUnitGroup& group = m_table.UnitGroup(g);
    setUnitCountCaption(group.UnitNumber);
    QListWidget* list = ui->lstRegUnit;
    list->clear();
    for (int u = 1; u <= group.UnitNumber; ++u)
        list->addItem(displayText(group.Get_UnitName(u)));
    // Entry 0 carries the focus mark but is not selected, so an immediate "単位の削除" deletes only
    // what the user chose.
    if (list->count() > 0)
        list->selectionModel()->setCurrentIndex(list->model()->index(0, 0), QItemSelectionModel::NoUpdate);
}

void frmEditUnitFile::setGroupCountCaption(int groupCount)
{
    ui->lblUnitGroup->setText(groupCountCaption(groupCount));
    ui->lstUnitGroups->setAccessibleDescription(messages::registeredCountDescription(groupCount));
}

void frmEditUnitFile::setUnitCountCaption(int unitCount)
{
    ui->lblRegUnit->setText(unitCountCaption(unitCount));
    ui->lstRegUnit->setAccessibleDescription(messages::registeredCountDescription(unitCount));
}

void frmEditUnitFile::lstUnitGroups_SelectionChanged()
{
    QListWidget* list = ui->lstUnitGroups;
    const int g = currentGroup();
    if (g == 0) {
        // Ctrl+click can clear a single selection; select the current entry again, since the dialogs
        // need a current group. A list being cleared has no entries and stays empty.
        if (list->count() > 0) {
            const int entry = std::max(list->currentRow(), 0);
            list->selectionModel()->setCurrentIndex(list->model()->index(entry, 0),
                                                    QItemSelectionModel::ClearAndSelect);
        }
        return;
    }
    RefillUnitList(g);
}

void frmEditUnitFile::cmdAddUnitGroup_Click()
{
    if (m_table.UnitGroupNumber() >= GroupTable::MaxGroups) {
        m_prompter.notify(messages::tooManyGroups());
        return;
    }
    openAddUnitGroupDialog();
}

void frmEditUnitFile::cmdGroupCombine_Click()
{
    if (m_table.UnitGroupNumber() < 2) {
        m_prompter.notify(messages::oneGroupCannotBeCombined());
        return;
    }
    if (m_table.UnitGroupNumber() >= GroupTable::MaxGroups) {
        m_prompter.notify(messages::tooManyGroups());
        return;
    }
    openGroupCombineDialog();
}

void frmEditUnitFile::cmdDelUnitGroup_Click()
{
    const int d = currentGroup();
    if (m_table.UnitGroupNumber() <= 1) {
        m_prompter.notify(messages::noMoreGroupsCanBeDeleted());
        return;
    }
    if (d < 1)
        return;
    const clsUnitGroup& group = m_table.UnitGroup(d);
    if (!m_prompter.ask(messages::deleteGroupQuestion(displayText(group.GroupName), group.UnitNumber), true))
        return;
    m_table.remove(d);
    RefillGroupList(0);
}

void frmEditUnitFile::cmdGroupNameChange_Click()
{
    openNameChangeDialog(frmNameChange::Mode::GroupNames);
}

void frmEditUnitFile::cmdAddUnit_Click()
{
    if (currentGroupTakesAnotherUnit())
        openAddUnitDialog();
}

void frmEditUnitFile::cmdBatchAdd_Click()
{
    if (currentGroupTakesAnotherUnit())
        openBatchAddDialog();
}

bool frmEditUnitFile::currentGroupTakesAnotherUnit()
{
    const int g = currentGroup();
    if (g < 1)
        return false;
    if (m_table.UnitGroup(g).UnitNumber >= clsUnitGroup::MaxUnits) {
        m_prompter.notify(messages::tooManyUnits());
        return false;
    }
    return true;
}

void frmEditUnitFile::cmdDelUnit_Click()
{
    const int g = currentGroup();
    if (g < 1)
        return;
    if (!m_prompter.ask(messages::deleteUnitsQuestion(), true))
        return;
    clsUnitGroup& group = m_table.UnitGroup(g);
    const Notify notify = m_prompter.notifier();
    // Descending, and without redrawing the list, so that deleting unit u never moves a unit still to
    // be visited and its list entry still stands for it. Once the group is down to two units every
    // further selected unit earns its own refusal.
    const int n = group.UnitNumber;
    for (int u = n; u >= 1; --u) {
        const QListWidgetItem* item = ui->lstRegUnit->item(entryOfNumber(u));
        if (item && item->isSelected())
            group.UnitDel(u, notify);
    }
    RefillUnitList(g);
}

void frmEditUnitFile::cmdUnitNameChange_Click()
{
    openNameChangeDialog(frmNameChange::Mode::UnitNames);
}

void frmEditUnitFile::cmdImport_Click()
{
    // The import tests the group limit itself, before it shows the open dialog.
    runImport();
}

void frmEditUnitFile::cmdExport_Click()
{
    openExportDialog();
}

void frmEditUnitFile::cmdSave_Click()
{
    // Declined: the user keeps another program's changes; the editor stays open with the table as it is.
    const DataFileSave save = saveDataFile(m_table, m_dataFilePath, m_prompter);
    switch (save.outcome) {
    case DataFileSave::Saved:
        m_prompter.notify(messages::dataFileWritten());
        break;
    case DataFileSave::Failed:
        m_prompter.notify(messages::dataFileNotWritten(m_dataFilePath, save.result.reason));
        break;
    case DataFileSave::Declined:
    case DataFileSave::KeptOutsideChange:
        break;
    }
}

void frmEditUnitFile::done(int result)
{
    // A closed editor is not closed again (a close after OK, say), so the refresh runs once.
    const bool wasOpen = isVisible();
    QDialog::done(result);
    if (wasOpen)
        refreshMainForm();
}

void frmEditUnitFile::openNameChangeDialog(frmNameChange::Mode mode)
{
    frmNameChange dialog(mode, m_table, m_prompter, *this, this);
    dialog.exec();
}

// The main window keeps the positions of its group and units, not their identities: positions that
// no longer exist after deletions fall back to the first group or the first units.
void frmEditUnitFile::refreshMainForm()
{
    const int count = m_table.UnitGroupNumber();
    if (count == 0)
        return;
    const Selection chosen = validSelection(m_table, m_mainForm.currentSelection());
    m_mainForm.MainForm_init(chosen.group, chosen.prevUnit, chosen.afterUnit);
}

// Each dialog is made fresh for one opening; the ones that change the table redraw this editor themselves.
void frmEditUnitFile::openAddUnitGroupDialog()
{
    frmAddUnitGroup dialog(m_table, m_prompter, *this, this);
    dialog.exec();
}

void frmEditUnitFile::openGroupCombineDialog()
{
    frmGroupCombine dialog(m_table, m_prompter, *this, this);
    dialog.exec();
}

void frmEditUnitFile::openAddUnitDialog()
{
    frmAddUnit dialog(m_table, m_prompter, *this, this);
    dialog.exec();
}

void frmEditUnitFile::openBatchAddDialog()
{
    frmBatchAdd dialog(m_table, m_prompter, *this, this);
    dialog.exec();
}

void frmEditUnitFile::runImport()
{
    ImportGroups(m_table, m_prompter, *this);
}

void frmEditUnitFile::openExportDialog()
{
    frmExport dialog(m_table, m_prompter, this);
    dialog.exec();
}

} // namespace pelvarin
