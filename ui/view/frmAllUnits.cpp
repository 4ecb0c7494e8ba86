#include "frmAllUnits.h"

#include "ConversionFace.h"
#include "RowKeys.h"

#include "core/model/GroupTable.h"
#include "core/model/MyriadReading.h"
#include "core/text/TextCodec.h"
#include "core/uses/ConvertResultText.h"
#include "core/uses/UnitReadings.h"
#include "ui/common/AppIcon.h"
#include "ui/common/Fonts.h"
#include "ui/common/ListEntry.h"
#include "ui/common/Messages.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <set>

namespace pelvarin {

namespace {

// These follow the order of the header labels, and the table is created with exactly these two
// columns.
constexpr int UnitColumn = 0;
constexpr int ValueColumn = 1;

} // namespace

frmAllUnits::frmAllUnits(const GroupTable& table, ConversionFace& mainForm, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_table(table)
    , m_mainForm(mainForm)
{
    setObjectName(QStringLiteral("frmAllUnits"));
    setWindowTitle(messages::allUnitsWindowTitle());
    setWindowIcon(applicationIcon());

    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    grdValues = new QTableWidget(0, 2, this);
    grdValues->setObjectName(QStringLiteral("grdValues"));
    grdValues->setAccessibleName(messages::allUnitsTableName());
    grdValues->setHorizontalHeaderLabels({messages::unitColumn(), messages::valueColumn()});
    grdValues->verticalHeader()->hide();
    grdValues->horizontalHeader()->setStretchLastSection(true);
    grdValues->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdValues->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdValues->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdValues->setWordWrap(false);
    setFocusProxy(grdValues);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMessage);
    layout->addWidget(grdValues);
    applyJapaneseFonts(this);
    resize(320, 420);

    connect(grdValues, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { chooseUnit(row, false); });
    grdValues->installEventFilter(this);
    redraw();
}

void frmAllUnits::redraw()
{
    const Selection chosen = m_mainForm.currentSelection();
    const QString value = m_mainForm.currentValueText();
    const bool groupValid = chosen.group >= 1 && chosen.group <= m_table.UnitGroupNumber();
    const int units = groupValid ? m_table.UnitGroup(chosen.group).UnitNumber : 0;
    const std::vector<Compound> compounds =
        groupValid ? ConvertCompounds(m_table, chosen.group, chosen.prevUnit, value) : std::vector<Compound>();

    grdValues->setUpdatesEnabled(false);
    // Rows chosen in one group are no choice in another: a copy must never take rows of a group the
    // user did not select them in. The same group after the editor changed its units counts as another.
    QList<StoredName> unitNames;
    for (int t = 1; t <= units; ++t)
        unitNames << m_table.UnitGroup(chosen.group).Get_UnitName(t);
    if (chosen.group != m_shownGroup || unitNames != m_shownUnits)
        grdValues->clearSelection();
    m_shownGroup = chosen.group;
    m_shownUnits = unitNames;
    m_unitRows = units;
    grdValues->setRowCount(units + int(compounds.size()));
    // Each cell's tooltip is its text, which the column may cut; a unit's name also gives its readings, a
    // large value its reading in 万進法.
    const auto fillRow = [this](int row, const QString& unit, const QString& unitTip, const QString& shown,
                                const QString& valueTip) {
        for (const auto& [column, text] : {std::pair{UnitColumn, unit}, std::pair{ValueColumn, shown}}) {
            QTableWidgetItem* item = grdValues->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                grdValues->setItem(row, column, item);
            }
            item->setText(text);
            const QString& tip = column == UnitColumn ? unitTip : valueTip;
            item->setToolTip(tip);
            // The readings the tooltip shows, for a screen reader too.
            item->setData(Qt::AccessibleDescriptionRole, tip != text ? tip : QString());
        }
        grdValues->item(row, ValueColumn)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    QString message;
    bool outOfRange = false;
    for (int t = 1; t <= units; ++t) {
        const ConvertResult result = ConvertNumberText(m_table, chosen.group, chosen.prevUnit, t, value);
        QString shown;
        QString valueTip;
        if (result.status == ConvertResult::Ok) {
            shown = displayText(result.text);
            const QString reading = myriadReading(result.text);
            valueTip = reading.isEmpty() ? shown : shown + u'\n' + reading;
        } else if (result.status != ConvertResult::NotNumeric || !value.trimmed().isEmpty()) {
            // An empty box is no value yet: the values stay empty until something is typed. With no source unit
            // chosen (BadIndex) there is nothing to convert from, and nothing to say.
            message = ConvertRefusalText(result, QStringLiteral("\n"));
            outOfRange = outOfRange || result.status == ConvertResult::OutOfRange;
        }
        const StoredName name = m_table.UnitGroup(chosen.group).Get_UnitName(t);
        const QString unit = displayText(name);
        const QStringList readings = unitReadings(name.stored(), m_table.UnitGroup(chosen.group).GroupName.stored());
        fillRow(entryOfNumber(t), unit, readings.isEmpty() ? unit : messages::unitWithReadings(unit, readings), shown,
                valueTip);
    }
    // A compound is the value itself in other units: none while a unit's value is beyond range.
    if (outOfRange) {
        grdValues->setRowCount(units);
    } else {
        for (std::size_t k = 0; k < compounds.size(); ++k) {
            const QString chain = displayText(compounds[k].chain);
            const QString compound = displayText(compounds[k].text);
            fillRow(units + int(k), chain, chain, compound, compound);
        }
    }
    lblMessage->setText(message);
    lblMessage->setVisible(!message.isEmpty());
    grdValues->setUpdatesEnabled(true);
}

QString frmAllUnits::selectedRowsText() const
{
    // The selection lists cells, so a fully selected row turns up twice. The set reduces it to one
    // entry and puts the rows in top-to-bottom order, whatever order they were selected in: rows 3
    // and then 1 are copied as 1, 3.
    std::set<int> rows;
    for (const QModelIndex& index : grdValues->selectionModel()->selectedIndexes())
        rows.insert(index.row());
    QString text;
    // Each row ends in a line break, the last one too. The text comes from the cells, so the copy
    // matches what is displayed.
    for (const int row : rows) {
        if (row < m_unitRows)
            text +=
                grdValues->item(row, ValueColumn)->text() + u'\t' + grdValues->item(row, UnitColumn)->text() + u'\n';
        else
            text += grdValues->item(row, ValueColumn)->text() + u'\n';
    }
    return text;
}

void frmAllUnits::chooseUnit(int row, bool asSource)
{
    if (row < 0 || row >= m_unitRows) // a compound row is no unit
        return;
    if (asSource)
        m_mainForm.choosePrevUnit(numberOfEntry(row));
    else
        m_mainForm.chooseAfterUnit(numberOfEntry(row));
}

bool frmAllUnits::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != grdValues || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Copy)) {
        const QString text = selectedRowsText();
        if (!text.isEmpty())
            QApplication::clipboard()->setText(text);
        return true;
    }
    // A row is an answer here: Enter makes its unit the target unit, as a double click does, Shift+Enter the source.
    if (handleRowKey(*this, *key, [this](bool asSource) { chooseUnit(grdValues->currentRow(), asSource); }))
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace pelvarin
