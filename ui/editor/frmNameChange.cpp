#include "frmNameChange.h"

#include "ui_frmNameChange.h"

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
#include "ui/common/Twips.h"

#include <QLabel>
#include <QLineEdit>

namespace pelvarin {

namespace {

// The form, the frame and the buttons stand where the form draws them, for five rows of names; each
// further row makes the window and the frame one row taller and moves the buttons down by it. The pairs
// are a control array: pair 0 is the form's, pair i stands whole columns and rows of pitch from it.
constexpr int ColumnPitch = 2040; // twips
constexpr int RowPitch = 680;     // twips
constexpr int PairsPerRow = 5;
constexpr int RowsDesigned = 5;

// One box serves group names and unit names alike, so it takes the longer of the two; a unit name
// that is too long is refused by the check.
constexpr int NameMaxLength = clsUnitGroup::GroupNameMaxLength;

QString modeCaption(int mode)
{
    switch (mode) {
    case 1:
        return messages::renameGroupsCaption();
    case 2:
        return messages::renameUnitsCaption();
    default:
        return {};
    }
}

QString refusal(int mode)
{
    return mode == 1 ? messages::badGroupName() : messages::badUnitName();
}

} // namespace

frmNameChange::frmNameChange(int mode, GroupTable& table, Prompter& prompter, EditorFace& editor, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmNameChange>())
    , m_table(table)
    , m_prompter(prompter)
    , m_editor(editor)
    , m_nowMode(mode)
{
    ui->setupUi(this);
    applyJapaneseFonts(this);
    // Neither button is the cancel button: Escape does not close the dialog.
    frameDialog(*this, {.escapeCloses = false});
    ui->txtAftName_0->setMaxLength(NameMaxLength);

    connect(ui->cmdChange, &QPushButton::clicked, this, &frmNameChange::cmdChange_Click);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    Form_Load();
}

frmNameChange::~frmNameChange() = default;

void frmNameChange::Form_Load()
{
    switch (m_nowMode) {
    case 1:
        NameNumber = m_table.UnitGroupNumber();
        break;
    case 2:
        TargetGroup = m_editor.currentGroup();
        NameNumber = TargetGroup >= 1 && TargetGroup <= m_table.UnitGroupNumber()
                         ? int(m_table.UnitGroup(TargetGroup).UnitNumber)
                         : 0;
        break;
    default:
        NameNumber = 0;
        break;
    }
    setWindowTitle(modeCaption(m_nowMode));
    ui->Frame1->setTitle(modeCaption(m_nowMode));

    // Rows beyond the fifth make the window, the frame and the buttons' place grow by one row each.
    const int rows = (NameNumber + PairsPerRow - 1) / PairsPerRow;
    const int growth = rows > RowsDesigned ? twips(RowPitch * (rows - RowsDesigned)) : 0;
    setFixedSize(width(), height() + growth);
    ui->Frame1->resize(ui->Frame1->width(), ui->Frame1->height() + growth);
    ui->cmdChange->move(ui->cmdChange->pos() + QPoint(0, growth));
    ui->cmdCancel->move(ui->cmdCancel->pos() + QPoint(0, growth));

    QLabel* const label0 = ui->lblPrevName_0;
    QLineEdit* const box0 = ui->txtAftName_0;
    m_labels.assign(1, label0);
    m_boxes.assign(1, box0);
    const QPoint labelPlace = label0->pos();
    const QPoint boxPlace = box0->pos();
    label0->setVisible(NameNumber > 0);
    box0->setVisible(NameNumber > 0);

    for (int i = 0; i < NameNumber; ++i) {
        QLabel* label = label0;
        QLineEdit* box = box0;
        if (i > 0) {
            label = new QLabel(ui->Frame1);
            label->setObjectName(QStringLiteral("lblPrevName_%1").arg(i));
            label->setFont(label0->font());
            label->setAlignment(label0->alignment());
            label->resize(label0->size());
            box = new QLineEdit(ui->Frame1);
            box->setObjectName(QStringLiteral("txtAftName_%1").arg(i));
            box->setFont(box0->font());
            box->setAlignment(box0->alignment());
            box->resize(box0->size());
            m_labels.push_back(label);
            m_boxes.push_back(box);
        }
        const QString name = displayText(storedName(i));
        const QPoint pitch(twips(ColumnPitch * (i % PairsPerRow)), twips(RowPitch * (i / PairsPerRow)));
        label->move(labelPlace + pitch);
        label->setText(name);
        label->setVisible(true);
        box->move(boxPlace + pitch);
        // The box counts UTF-16 units, so a character beyond the BMP takes two; the name must still fit
        // whole, or it would be stored cut short by a change made for another box.
        box->setMaxLength(NameMaxLength + int(name.size() - characterCount(name)));
        box->setText(name);
        box->setVisible(true);
    }

    QWidget* previous = nullptr;
    for (QLineEdit* box : m_boxes) {
        if (previous)
            setTabOrder(previous, box);
        previous = box;
    }
    setTabOrder(previous, ui->cmdChange);
    setTabOrder(ui->cmdChange, ui->cmdCancel);
    if (NameNumber > 0)
        box0->setFocus(Qt::OtherFocusReason);
    else
        ui->cmdCancel->setFocus(Qt::OtherFocusReason);
}

QString frmNameChange::storedName(int i) const
{
    return m_nowMode == 1 ? m_table.UnitGroup(numberOfEntry(i)).GroupName
                          : m_table.UnitGroup(TargetGroup).Get_UnitName(numberOfEntry(i));
}

// A box shows its name with each byte that did not decode as U+FFFD. Left as shown, the name keeps those
// bytes (a rename of other names must not lose them); once edited, the box's text is the name, and a U+FFFD
// left in it is that character.
QString frmNameChange::typedName(int i) const
{
    const QString typed = trimmedBlanks(m_boxes[std::size_t(i)]->text());
    const QString stored = trimmedBlanks(storedName(i));
    return typed == displayText(stored) ? stored : typed;
}

void frmNameChange::cmdChange_Click()
{
    if (m_nowMode != 1 && m_nowMode != 2) {
        reject();
        return;
    }
    // Every name is tested before any is stored, so a refusal leaves the table as it was.
    for (int i = 0; i < NameNumber; ++i) {
        const QString name = typedName(i);
        const bool good = m_nowMode == 1 ? GroupNameCheck(name) : UnitNameCheck(name);
        if (!good) {
            m_prompter.notify(refusal(m_nowMode));
            return;
        }
    }
    for (int i = 0; i < NameNumber; ++i) {
        QLineEdit* box = m_boxes[std::size_t(i)];
        const QString name = typedName(i);
        box->setText(displayText(name));
        if (m_nowMode == 1)
            m_table.UnitGroup(numberOfEntry(i)).GroupName = name;
        else
            m_table.UnitGroup(TargetGroup).Input_UnitName(numberOfEntry(i), name);
    }
    // Selecting the same entry again redraws the unit list through the selection-change rule.
    const int selected = entryOfNumber(m_editor.currentGroup());
    m_editor.RefillGroupList(selected);
    accept();
}

void frmNameChange::done(int result)
{
    m_nowMode = 0;
    for (std::size_t i = 1; i < m_labels.size(); ++i) {
        delete m_labels[i];
        delete m_boxes[i];
    }
    m_labels.clear();
    m_boxes.clear();
    QDialog::done(result);
}

} // namespace pelvarin
