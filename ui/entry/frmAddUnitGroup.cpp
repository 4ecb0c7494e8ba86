#include "frmAddUnitGroup.h"

#include "EntryCommon.h"
#include "ui_frmAddUnitGroup.h"

#include "core/model/ErrorCheckFunction.h"
#include "core/model/GroupTable.h"
#include "core/model/NumberText.h"
#include "ui/common/DialogFrame.h"
#include "ui/common/EditorFace.h"
#include "ui/common/Fonts.h"
#include "ui/common/ListEntry.h"
#include "ui/common/Messages.h"
#include "ui/common/Prompter.h"
#include "ui/common/ValueInput.h"

namespace pelvarin {

frmAddUnitGroup::frmAddUnitGroup(GroupTable& table, Prompter& prompter, EditorFace& editor, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmAddUnitGroup>())
    , m_table(table)
    , m_prompter(prompter)
    , m_editor(editor)
{
    ui->setupUi(this);
    // Only the group name's box is limited; too long a unit name is refused when the group is made.
    ui->txtNewUnitGroupName->setMaxLength(clsUnitGroup::GroupNameMaxLength);
    applyJapaneseFonts(this);
    frameDialog(*this, {});
    // The fixed "1" shares the value's label; the value box keeps that label's name.
    ui->Text4->setAccessibleName(messages::countOfUnitAName());
    foldFullWidthNumbersIn(*ui->txtNewUnit2Value);
    connect(ui->cmdAddUnitGroup, &QPushButton::clicked, this, &frmAddUnitGroup::cmdAddUnitGroup_Click);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

frmAddUnitGroup::~frmAddUnitGroup() = default;

void frmAddUnitGroup::cmdAddUnitGroup_Click()
{
    // Here every text is trimmed, for the checks and for what is stored alike: a new group has no
    // earlier names to stay in line with, so it starts without stray blanks.
    const QString name = trimmedBlanks(ui->txtNewUnitGroupName->text());
    const QString a = trimmedBlanks(ui->txtNewUnit1Name->text());
    const QString b = trimmedBlanks(ui->txtNewUnit2Name->text());
    const QString v = trimmedBlanks(ui->txtNewUnit2Value->text());

    if (name.isEmpty() || a.isEmpty() || b.isEmpty() || v.isEmpty()) {
        m_prompter.notify(messages::fillEveryField());
        return;
    }
    if (!ConvValCheck(v)) {
        m_prompter.notify(messages::nonZeroValue());
        return;
    }
    const bool nameGood = GroupNameCheck(name);
    const bool aGood = UnitNameCheck(a);
    const bool bGood = UnitNameCheck(b);
    if (!nameGood || !aGood || !bGood) {
        m_prompter.notify(messages::badGroupOrUnitNames());
        return;
    }
    // Both factors the group gets must read back from the data file; a value near the ends of the
    // double range passes the value check while its reciprocal does not.
    const double value = *readNumericText(v);
    const double reciprocal = 1.0 / value;
    if (!isStorableFactor(value) || !isStorableFactor(reciprocal)) {
        m_prompter.notify(messages::factorOutOfRange());
        return;
    }

    const int remembered = entryOfNumber(m_editor.currentGroup());
    // Appending keeps every existing group at its index and in its object.
    m_table.append(
        std::make_unique<clsUnitGroup>(clsUnitGroup::fromTwoUnits(typedName(name), typedName(a), typedName(b), value)));

    // The group selected before stays selected (or none, if none was), which refills its units;
    // the new group, being last, is not the selected one.
    m_editor.RefillGroupList(remembered);
    accept();
}

} // namespace pelvarin
