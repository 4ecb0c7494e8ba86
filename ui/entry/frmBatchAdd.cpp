#include "frmBatchAdd.h"

#include "EntryCommon.h"
#include "ui_frmBatchAdd.h"

#include "core/model/ErrorCheckFunction.h"
#include "core/model/GroupTable.h"
#include "core/text/TextCodec.h"
#include "ui/common/ControlArray.h"
#include "ui/common/DialogFrame.h"
#include "ui/common/EditorFace.h"
#include "ui/common/Fonts.h"
#include "ui/common/ListEntry.h"
#include "ui/common/Messages.h"
#include "ui/common/Prompter.h"
#include "ui/common/ValueInput.h"

namespace pelvarin {

namespace {

// One row of five controls to a line, the rows one pitch apart; all ten fit the form as drawn.
constexpr ControlArrayLayout RowLayout{.perRow = 1, .rowPitch = 480};

} // namespace

frmBatchAdd::frmBatchAdd(GroupTable& table, Prompter& prompter, EditorFace& editor, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmBatchAdd>())
    , m_table(table)
    , m_prompter(prompter)
    , m_editor(editor)
    , m_rowLabel(QStringLiteral("Label"), RowLayout, 3)
    , txtNewUnitName(QStringLiteral("txtNewUnitName_"), RowLayout)
    , m_relationLabel(QStringLiteral("Label"), RowLayout, 15)
    , txtExistUnitValue(QStringLiteral("txtExistUnitValue_"), RowLayout)
    , cboExistUnitName(QStringLiteral("cboExistUnitName_"), RowLayout)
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
    m_rowLabel.takeMember0(*ui->Label3);
    txtNewUnitName.takeMember0(*ui->txtNewUnitName_0);
    m_relationLabel.takeMember0(*ui->Label15);
    txtExistUnitValue.takeMember0(*ui->txtExistUnitValue_0);
    cboExistUnitName.takeMember0(*ui->cboExistUnitName_0);
    QList<QWidget*> order;
    for (int k = 0; k < RowCount; ++k) {
        // Row by row, so that a screen reader going through the window meets each row's controls together.
        m_rowLabel.resize(k + 1);
        txtNewUnitName.resize(k + 1);
        m_relationLabel.resize(k + 1);
        txtExistUnitValue.resize(k + 1);
        cboExistUnitName.resize(k + 1);
        const int row = numberOfEntry(k);
        if (k > 0) {
            m_rowLabel[k]->setText(messages::newUnitRowLabel(row));
            m_relationLabel[k]->setText(ui->Label15->text());
        }
        // Each row's boxes are told apart by the row's number; the label to the left of a name box is
        // nearer to the box below it than the box's own, and the relation label is the same on every row.
        txtNewUnitName[k]->setAccessibleName(messages::newUnitRowName(row));
        txtExistUnitValue[k]->setAccessibleName(messages::newUnitRowValueName(row));
        cboExistUnitName[k]->setAccessibleName(messages::newUnitRowUnitName(row));
        foldFullWidthNumbersIn(*txtExistUnitValue[k]);
        // Tab moves along a row, then down to the next one, then to the buttons.
        order << txtNewUnitName[k] << txtExistUnitValue[k] << cboExistUnitName[k];
    }
    order << ui->cmdAddUnit << ui->cmdCancel;
    chainTabOrder(order);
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
        if (!grown.UnitAdd(typedName(txtNewUnitName[i]->text()), txtExistUnitValue[i]->text(),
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
