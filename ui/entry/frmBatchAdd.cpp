#include "frmBatchAdd.h"

#include "EntryCommon.h"
#include "ui_frmBatchAdd.h"

#include "core/model/ErrorCheckFunction.h"
#include "core/model/GroupTable.h"
#include "core/text/TextCodec.h"
#include "ui/common/DialogFrame.h"
#include "ui/common/EditorFace.h"
#include "ui/common/Fonts.h"
#include "ui/common/ListEntry.h"
#include "ui/common/Messages.h"
#include "ui/common/Prompter.h"
#include "ui/common/Twips.h"

namespace pelvarin {

namespace {

constexpr int RowPitch = twips(480);

QLabel* copyLabel(const QLabel* model, const QString& name, const QString& text, int dy)
{
    auto* label = new QLabel(text, model->parentWidget());
    label->setObjectName(name);
    label->setGeometry(model->geometry().translated(0, dy));
    label->setFont(model->font());
    label->setAlignment(model->alignment());
    return label;
}

QLineEdit* copyLineEdit(const QLineEdit* model, const QString& name, int dy)
{
    auto* edit = new QLineEdit(model->parentWidget());
    edit->setObjectName(name);
    edit->setGeometry(model->geometry().translated(0, dy));
    edit->setFont(model->font());
    edit->setMaxLength(model->maxLength());
    return edit;
}

QComboBox* copyComboBox(const QComboBox* model, const QString& name, int dy)
{
    auto* combo = new QComboBox(model->parentWidget());
    combo->setObjectName(name);
    combo->setGeometry(model->geometry().translated(0, dy));
    combo->setFont(model->font());
    return combo;
}

} // namespace

frmBatchAdd::frmBatchAdd(GroupTable& table, Prompter& prompter, EditorFace& editor, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmBatchAdd>())
    , m_table(table)
    , m_prompter(prompter)
    , m_editor(editor)
{
    ui->setupUi(this);
    ui->txtNewUnitName_0->setMaxLength(clsUnitGroup::UnitNameMaxLength); // the rows copy it
    buildRows();
    applyJapaneseFonts(this);
    frameDialog(*this, {});
    connect(ui->cmdAddUnit, &QPushButton::clicked, this, &frmBatchAdd::cmdAddUnit_Click);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    Form_Load();
}

frmBatchAdd::~frmBatchAdd() = default;

void frmBatchAdd::buildRows()
{
    m_rowLabel[0] = ui->Label3;
    txtNewUnitName[0] = ui->txtNewUnitName_0;
    m_relationLabel[0] = ui->Label15;
    txtExistUnitValue[0] = ui->txtExistUnitValue_0;
    cboExistUnitName[0] = ui->cboExistUnitName_0;
    for (int k = 1; k < RowCount; ++k) {
        const int dy = RowPitch * k;
        const QString index = QString::number(k);
        m_rowLabel[k] = copyLabel(ui->Label3, QStringLiteral("Label%1").arg(3 + k),
                                  messages::newUnitRowLabel(numberOfEntry(k)), dy);
        txtNewUnitName[k] = copyLineEdit(ui->txtNewUnitName_0, QStringLiteral("txtNewUnitName_") + index, dy);
        m_relationLabel[k] = copyLabel(ui->Label15, QStringLiteral("Label%1").arg(15 + k), ui->Label15->text(), dy);
        txtExistUnitValue[k] = copyLineEdit(ui->txtExistUnitValue_0, QStringLiteral("txtExistUnitValue_") + index, dy);
        cboExistUnitName[k] = copyComboBox(ui->cboExistUnitName_0, QStringLiteral("cboExistUnitName_") + index, dy);
    }
    // Tab moves along a row, then down to the next one, then to the buttons.
    QWidget* previous = nullptr;
    for (int k = 0; k < RowCount; ++k) {
        for (QWidget* w : {static_cast<QWidget*>(txtNewUnitName[k]), static_cast<QWidget*>(txtExistUnitValue[k]),
                           static_cast<QWidget*>(cboExistUnitName[k])}) {
            if (previous)
                setTabOrder(previous, w);
            previous = w;
        }
    }
    setTabOrder(previous, ui->cmdAddUnit);
    setTabOrder(ui->cmdAddUnit, ui->cmdCancel);
}

void frmBatchAdd::Form_Load()
{
    const int g = m_editor.currentGroup();
    for (QComboBox* combo : cboExistUnitName)
        combo->clear();
    if (!entry::isGroupIndex(m_table, g))
        return;
    ui->fraGroupName->setTitle(messages::groupFrameCaption(m_editor.groupEntryText(entryOfNumber(g))));
    const clsUnitGroup& group = m_table.UnitGroup(g);
    for (QComboBox* combo : cboExistUnitName) {
        for (int u = 1; u <= group.UnitNumber; ++u)
            combo->addItem(displayText(group.Get_UnitName(u)));
        combo->setCurrentIndex(0);
    }
}

bool frmBatchAdd::isBlankRow(int k) const
{
    return txtNewUnitName[k]->text().isEmpty() && txtExistUnitValue[k]->text().isEmpty();
}

void frmBatchAdd::cmdAddUnit_Click()
{
    const int g = m_editor.currentGroup();
    if (!entry::isGroupIndex(m_table, g))
        return;
    clsUnitGroup& group = m_table.UnitGroup(g);

    // Nothing is trimmed here: the rows are judged and stored exactly as typed, so that a row of
    // blanks is a mistake to report rather than a blank row that silently ends the block.
    int count = 0;
    for (int k = 0; k < RowCount; ++k) {
        const bool nameGood = UnitNameCheck(txtNewUnitName[k]->text());
        const bool valueGood = ConvValCheck(txtExistUnitValue[k]->text());
        if (nameGood && valueGood) {
            ++count;
            continue;
        }
        bool restBlank = true;
        for (int later = k; later < RowCount && restBlank; ++later)
            restBlank = isBlankRow(later);
        if (restBlank)
            break;
        m_prompter.notify(messages::inputMistake());
        return;
    }
    if (count == 0) {
        m_prompter.notify(messages::enterUnitsToAdd());
        return;
    }
    const int room = clsUnitGroup::MaxUnits - group.UnitNumber;
    if (count > room) {
        count = room;
        m_prompter.notify(messages::onlyFirstUnitsAdded(count));
    }

    // The rows are added to a copy first: if any derived factor would not be storable, the whole add
    // is refused and the group stays as it was, rather than keeping the rows above the bad one.
    clsUnitGroup grown = group;
    for (int i = 0; i < count; ++i) {
        if (!grown.UnitAdd(txtNewUnitName[i]->text(), txtExistUnitValue[i]->text(),
                           numberOfEntry(cboExistUnitName[i]->currentIndex()))) {
            m_prompter.notify(messages::factorOutOfRange());
            return;
        }
    }
    group = std::move(grown); // the same object, now holding the new units

    m_prompter.notify(messages::unitsAdded(count));
    m_editor.RefillUnitList(g);
    m_editor.setUnitCountCaption(group.UnitNumber);
    accept();
}

} // namespace pelvarin
