#include "frmGroupCombine.h"

#include "ui_frmGroupCombine.h"

#include "core/model/ErrorCheckFunction.h"
#include "core/model/GroupTable.h"
#include "core/model/NumberText.h"
#include "core/model/clsUnitGroup.h"
#include "core/text/TextCodec.h"
#include "ui/common/DialogFrame.h"
#include "ui/common/EditorFace.h"
#include "ui/common/Fonts.h"
#include "ui/common/ListEntry.h"
#include "ui/common/Messages.h"
#include "ui/common/Prompter.h"
#include "ui/common/ValueInput.h"

#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>
#include <optional>

namespace pelvarin {

namespace {

// Builds the combined group from A's units and B's first m units. The upper-right block chains
// unit i -> unit a (A's matrix) -> unit b (the relation x) -> unit k (B's matrix), multiplied in that
// order; the lower-left block is the reciprocal of the upper-right entry it mirrors. Returns nothing
// when a derived factor would not read back from the data file as a finite, non-zero number: such a
// group would make the file unreadable.
std::optional<clsUnitGroup> combinedGroup(const clsUnitGroup& A, const clsUnitGroup& B, int a, int b, double x, int m,
                                          const QString& name)
{
    const int an = A.UnitNumber;
    QList<StoredName> names;
    for (int i = 1; i <= an; ++i)
        names << A.Get_UnitName(i);
    for (int k = 1; k <= m; ++k)
        names << B.Get_UnitName(k);
    const auto upperRight = [&](int i, int j) { return (A.Get_UnitConvVal(i, a) * x) * B.Get_UnitConvVal(b, j - an); };
    const clsUnitGroup N = clsUnitGroup::fromNamesAndFactors(typedName(name), names, [&](int i, int j) {
        if (i <= an)
            return j <= an ? A.Get_UnitConvVal(i, j) : upperRight(i, j);
        return j <= an ? 1.0 / upperRight(j, i) : B.Get_UnitConvVal(i - an, j - an);
    });
    // Only the derived blocks can hold a factor that does not read back.
    for (int i = 1; i <= an; ++i)
        for (int j = an + 1; j <= an + m; ++j)
            if (!isStorableFactor(N.Get_UnitConvVal(i, j)) || !isStorableFactor(N.Get_UnitConvVal(j, i)))
                return std::nullopt;
    return N;
}

} // namespace

frmGroupCombine::frmGroupCombine(GroupTable& table, Prompter& prompter, EditorFace& editor, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmGroupCombine>())
    , m_table(table)
    , m_prompter(prompter)
    , m_editor(editor)
{
    ui->setupUi(this);
    ui->txtNewUnitGroupName->setMaxLength(clsUnitGroup::GroupNameMaxLength);
    applyJapaneseFonts(this);
    frameDialog(*this, {.captions = CaptionFit::GrowLabel});
    // The fixed "1" shares the relation value's label; the value box keeps that label's name.
    ui->Text4->setAccessibleName(messages::countOfUnitAName());
    foldFullWidthNumbersIn(*ui->txtUnitBValue);

    connect(ui->cboUnitGroupA, &QComboBox::currentIndexChanged, this, &frmGroupCombine::cboUnitGroupA_Click);
    connect(ui->cboUnitGroupB, &QComboBox::currentIndexChanged, this, &frmGroupCombine::cboUnitGroupB_Click);
    connect(ui->cmdCombine, &QPushButton::clicked, this, &frmGroupCombine::cmdCombine_Click);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    Form_Load();
}

frmGroupCombine::~frmGroupCombine() = default;

void frmGroupCombine::Form_Load()
{
    {
        // Both unit lists are filled once below, after both group lists hold every group.
        const QSignalBlocker blockA(ui->cboUnitGroupA);
        const QSignalBlocker blockB(ui->cboUnitGroupB);
        ui->cboUnitGroupA->clear();
        ui->cboUnitGroupB->clear();
        for (int k = 1; k <= m_table.UnitGroupNumber(); ++k) {
            ui->cboUnitGroupA->addItem(displayText(m_table.UnitGroup(k).GroupName));
            ui->cboUnitGroupB->addItem(displayText(m_table.UnitGroup(k).GroupName));
        }
        ui->cboUnitGroupA->setCurrentIndex(0);
        ui->cboUnitGroupB->setCurrentIndex(0);
    }
    fillUnitList(ui->cboUnitA, ui->cboUnitGroupA->currentIndex());
    fillUnitList(ui->cboUnitB, ui->cboUnitGroupB->currentIndex());
    ui->txtNewUnitGroupName->clear();
    ui->txtUnitBValue->clear();
}

void frmGroupCombine::fillUnitList(QComboBox* list, int position)
{
    list->clear();
    if (position < 0 || position >= m_table.UnitGroupNumber())
        return;
    const clsUnitGroup& group = m_table.UnitGroup(numberOfEntry(position));
    for (int k = 1; k <= group.UnitNumber; ++k)
        list->addItem(displayText(group.Get_UnitName(k)));
    list->setCurrentIndex(0);
}

void frmGroupCombine::cboUnitGroupA_Click(int position)
{
    if (position >= 0)
        fillUnitList(ui->cboUnitA, position);
}

void frmGroupCombine::cboUnitGroupB_Click(int position)
{
    if (position >= 0)
        fillUnitList(ui->cboUnitB, position);
}

void frmGroupCombine::cmdCombine_Click()
{
    const QString name = trimmedBlanks(ui->txtNewUnitGroupName->text());
    const int gA = numberOfEntry(ui->cboUnitGroupA->currentIndex());
    const int gB = numberOfEntry(ui->cboUnitGroupB->currentIndex());
    const int a = numberOfEntry(ui->cboUnitA->currentIndex());
    const int b = numberOfEntry(ui->cboUnitB->currentIndex());
    const QString xText = trimmedBlanks(ui->txtUnitBValue->text());
    // The editor opens this dialog only on a table of two groups or more, so every list has a choice.
    if (gA < 1 || gB < 1 || a < 1 || b < 1)
        return;
    const clsUnitGroup& A = m_table.UnitGroup(gA);
    const clsUnitGroup& B = m_table.UnitGroup(gB);

    if (!GroupNameCheck(name)) {
        m_prompter.notify(messages::badGroupOrUnitNames());
        return;
    }
    if (!ConvValCheck(xText)) {
        m_prompter.notify(messages::nonZeroValue());
        return;
    }
    const double x = readNumericText(xText).value_or(0.0);

    int m = B.UnitNumber;
    if (A.UnitNumber + B.UnitNumber > clsUnitGroup::MaxUnits) {
        m_prompter.notify(messages::combinedUnitsCut());
        m = clsUnitGroup::MaxUnits - A.UnitNumber; // the combined group is cut to the largest
    }

    // Built aside first, so a refusal leaves the table exactly as it was.
    std::optional<clsUnitGroup> N = combinedGroup(A, B, a, b, x, m, name);
    if (!N) {
        m_prompter.notify(messages::factorOutOfRange());
        return;
    }
    m_table.append(std::make_unique<clsUnitGroup>(std::move(*N)));

    // The new group comes last, so the remembered entry still stands for the same group.
    m_editor.RefillGroupList(entryOfNumber(m_editor.currentGroup()));
    accept();
}

} // namespace pelvarin
