#include "frmAddUnit.h"

#include "EntryCommon.h"
#include "ui_frmAddUnit.h"

#include "core/model/ErrorCheckFunction.h"
#include "core/model/GroupTable.h"
#include "core/model/NumberText.h"
#include "core/text/TextCodec.h"
#include "ui/common/DialogFrame.h"
#include "ui/common/EditorFace.h"
#include "ui/common/Fonts.h"
#include "ui/common/ListEntry.h"
#include "ui/common/Messages.h"
#include "ui/common/Prompter.h"
#include "ui/common/ValueInput.h"
#include "ui/common/WindowPlace.h"

namespace pelvarin {

frmAddUnit::frmAddUnit(GroupTable& table, Prompter& prompter, EditorFace& editor, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmAddUnit>())
    , m_table(table)
    , m_prompter(prompter)
    , m_editor(editor)
{
    ui->setupUi(this);
    ui->txtNewUnitName->setMaxLength(clsUnitGroup::UnitNameMaxLength);
    applyJapaneseFonts(this);
    frameDialog(*this, {});
    openCentredOverOwner(*this);
    // Both stand under the one label "1 "新規単位" あたり".
    ui->txtExistUnitValue->setAccessibleName(messages::valuePerNewUnitName());
    ui->cboExistUnitName->setAccessibleName(messages::existingUnitName());
    foldFullWidthNumbersIn(*ui->txtExistUnitValue);
    connect(ui->cmdAddUnit, &QPushButton::clicked, this, &frmAddUnit::cmdAddUnit_Click);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    Form_Load();
}

frmAddUnit::~frmAddUnit() = default;

void frmAddUnit::Form_Load()
{
    const int g = m_editor.currentGroup();
    ui->cboExistUnitName->clear();
    if (!entry::isGroupIndex(m_table, g))
        return;
    ui->fraGroupName->setTitle(messages::groupFrameCaption(m_editor.groupEntryText(entryOfNumber(g))));
    const clsUnitGroup& group = m_table.UnitGroup(g);
    for (int k = 1; k <= group.UnitNumber; ++k)
        ui->cboExistUnitName->addItem(displayText(group.Get_UnitName(k)));
    ui->cboExistUnitName->setCurrentIndex(0);
}

void frmAddUnit::cmdAddUnit_Click()
{
    // The three entry dialogs trim differently, on purpose. Here the checks look at the trimmed texts,
    // so a name of blanks counts as empty, but the unit is stored with its name exactly as typed, as
    // UnitAdd stores what it is given.
    const QString name = trimmedBlanks(ui->txtNewUnitName->text());
    const QString unit = trimmedBlanks(ui->cboExistUnitName->currentText());
    const QString value = trimmedBlanks(ui->txtExistUnitValue->text());
    const int e = numberOfEntry(ui->cboExistUnitName->currentIndex());

    if (name.isEmpty() || unit.isEmpty() || value.isEmpty()) {
        m_prompter.notify(messages::fillEveryField());
        return;
    }
    if (!ConvValCheck(value)) {
        m_prompter.notify(messages::nonZeroValue());
        return;
    }
    if (!UnitNameCheck(name)) {
        m_prompter.notify(messages::badUnitName());
        return;
    }

    const int g = m_editor.currentGroup();
    if (!entry::isGroupIndex(m_table, g))
        return;
    clsUnitGroup& group = m_table.UnitGroup(g);
    if (!group.CanUnitAdd(*readNumericText(value), e)) {
        m_prompter.notify(messages::factorOutOfRange());
        return;
    }
    group.UnitAdd(typedName(ui->txtNewUnitName->text()), ui->txtExistUnitValue->text(), e);

    // The editor shows the grown group: its unit list ends with the new unit, and both counts.
    m_editor.RefillUnitList(g);
    m_editor.setGroupCountCaption(m_table.UnitGroupNumber());
    m_editor.setUnitCountCaption(group.UnitNumber);
    accept();
}

} // namespace pelvarin
