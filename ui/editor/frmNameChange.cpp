#include "frmNameChange.h"

#include "ui_frmNameChange.h"

#include "core/model/ErrorCheckFunction.h"
#include "core/model/GroupTable.h"
#include "core/model/NumberText.h"
#include "core/text/TextCodec.h"
#include "ui/common/ControlArray.h"
#include "ui/common/DialogFrame.h"
#include "ui/common/EditorFace.h"
#include "ui/common/Fonts.h"
#include "ui/common/ListEntry.h"
#include "ui/common/Messages.h"
#include "ui/common/Prompter.h"

#include <QLabel>
#include <QLineEdit>

namespace pelvarin {

namespace {

// The form, the frame and the buttons stand where the form draws them, for five rows of names; each
// further row makes the window and the frame one row taller and moves the buttons down by it. The labels
// and the boxes are two control arrays of one layout.
constexpr ControlArrayLayout PairLayout{.perRow = 5, .columnPitch = 2040, .rowPitch = 680, .rowsDesigned = 5};

// One box serves group names and unit names alike, so it takes the longer of the two; a unit name
// that is too long is refused by the check.
constexpr int NameMaxLength = clsUnitGroup::GroupNameMaxLength;

using Mode = frmNameChange::Mode;

QString modeCaption(Mode mode)
{
    switch (mode) {
    case Mode::GroupNames:
        return messages::renameGroupsCaption();
    case Mode::UnitNames:
        return messages::renameUnitsCaption();
    case Mode::Closed:
        break;
    }
    return {};
}

QString refusal(Mode mode)
{
    return mode == Mode::GroupNames ? messages::badGroupName() : messages::badUnitName();
}

} // namespace

frmNameChange::frmNameChange(Mode mode, GroupTable& table, Prompter& prompter, EditorFace& editor, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmNameChange>())
    , m_table(table)
    , m_prompter(prompter)
    , m_editor(editor)
    , m_nowMode(mode)
    , lblPrevName(QStringLiteral("lblPrevName_"), PairLayout)
    , txtAftName(QStringLiteral("txtAftName_"), PairLayout)
{
    ui->setupUi(this);
    lblPrevName.takeMember0(*ui->lblPrevName_0);
    txtAftName.takeMember0(*ui->txtAftName_0);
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
    case Mode::GroupNames:
        NameNumber = m_table.UnitGroupNumber();
        break;
    case Mode::UnitNames:
        TargetGroup = m_editor.currentGroup();
        NameNumber = TargetGroup >= 1 && TargetGroup <= m_table.UnitGroupNumber()
                         ? int(m_table.UnitGroup(TargetGroup).UnitNumber)
                         : 0;
        break;
    case Mode::Closed:
        NameNumber = 0;
        break;
    }
    setWindowTitle(modeCaption(m_nowMode));
    ui->Frame1->setTitle(modeCaption(m_nowMode));

    // Rows beyond the fifth make the window, the frame and the buttons' place grow by one row each.
    growForMembers(*this, *ui->Frame1, {ui->cmdChange, ui->cmdCancel}, PairLayout, NameNumber);
    lblPrevName.resize(0);
    txtAftName.resize(0);
    for (int i = 0; i < NameNumber; ++i) {
        // Pair by pair, so that a screen reader going through the window meets each label with its box.
        lblPrevName.resize(i + 1);
        txtAftName.resize(i + 1);
        const QString name = displayText(storedName(i));
        lblPrevName[i]->setText(name);
        QLineEdit* box = txtAftName[i];
        // The box counts UTF-16 units, so a character beyond the BMP takes two; the name must still fit
        // whole, or it would be stored cut short by a change made for another box.
        box->setMaxLength(NameMaxLength + int(name.size() - characterCount(name)));
        box->setText(name);
        // The labels show names, which may repeat; the box is told apart by its number.
        box->setAccessibleName(m_nowMode == Mode::GroupNames ? messages::groupAtPositionName(name, numberOfEntry(i))
                                                             : messages::unitAtPositionName(name, numberOfEntry(i)));
    }

    QList<QWidget*> order(txtAftName.begin(), txtAftName.end());
    order << ui->cmdChange << ui->cmdCancel;
    chainTabOrder(order);
    if (NameNumber > 0)
        txtAftName[0]->setFocus(Qt::OtherFocusReason);
    else
        ui->cmdCancel->setFocus(Qt::OtherFocusReason);
}

StoredName frmNameChange::storedName(int i) const
{
    return m_nowMode == Mode::GroupNames ? m_table.UnitGroup(numberOfEntry(i)).GroupName
                                         : m_table.UnitGroup(TargetGroup).Get_UnitName(numberOfEntry(i));
}

// A box shows its name with each byte that did not decode as U+FFFD. Left as shown, the name keeps those
// bytes (a rename of other names must not lose them); once edited, the box's text is the name, and a U+FFFD
// left in it is that character.
StoredName frmNameChange::changedName(int i) const
{
    const QString typed = trimmedBlanks(txtAftName[i]->text());
    const StoredName stored(trimmedBlanks(storedName(i).stored()));
    return typed == displayText(stored) ? stored : typedName(typed);
}

void frmNameChange::cmdChange_Click()
{
    if (m_nowMode == Mode::Closed) {
        reject();
        return;
    }
    // Every name is tested before any is stored, so a refusal leaves the table as it was.
    for (int i = 0; i < NameNumber; ++i) {
        const StoredName name = changedName(i);
        const bool good = m_nowMode == Mode::GroupNames ? GroupNameCheck(name.stored()) : UnitNameCheck(name.stored());
        if (!good) {
            m_prompter.notify(refusal(m_nowMode));
            return;
        }
    }
    for (int i = 0; i < NameNumber; ++i) {
        QLineEdit* box = txtAftName[i];
        const StoredName name = changedName(i);
        box->setText(displayText(name));
        if (m_nowMode == Mode::GroupNames)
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
    m_nowMode = Mode::Closed;
    lblPrevName.resize(0);
    txtAftName.resize(0);
    QDialog::done(result);
}

} // namespace pelvarin
