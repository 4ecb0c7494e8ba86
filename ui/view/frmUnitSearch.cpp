/*
 * Searches the table for units while the user types and hands the chosen one to the main window.
 * Each text change fills m_found anew and rebuilds lstFound from it in the same order, so a list
 * row is also an index into m_found. Keys pressed in the box or the list go through one event
 * filter; Enter and a double click both end in choose, which tests the match against the table
 * before passing it on.
 */
#include "frmUnitSearch.h"

#include "ConversionFace.h"
#include "RowKeys.h"

#include "core/model/GroupTable.h"
#include "core/text/TextCodec.h"
#include "ui/common/AppIcon.h"
#include "ui/common/Fonts.h"
#include "ui/common/Messages.h"

#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace pelvarin {

frmUnitSearch::frmUnitSearch(const GroupTable& table, ConversionFace& mainForm, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_table(table)
    , m_mainForm(mainForm)
{
    setObjectName(QStringLiteral("frmUnitSearch"));
    setWindowTitle(messages::searchWindowTitle());
    setWindowIcon(applicationIcon());

    auto* label = new QLabel(messages::searchLabel(), this);
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    label->setBuddy(txtSearch);
    lstFound = new QListWidget(this);
    lstFound->setObjectName(QStringLiteral("lstFound"));
    lstFound->setAccessibleName(messages::searchResultsName());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(txtSearch);
    layout->addWidget(lstFound);
    applyJapaneseFonts(this);
    resize(300, 340);

    connect(txtSearch, &QLineEdit::textChanged, this, &frmUnitSearch::txtSearch_Change);
    connect(lstFound, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { choose(lstFound->row(item), false); });
    txtSearch->installEventFilter(this);
    lstFound->installEventFilter(this);
}

void frmUnitSearch::refresh()
{
    txtSearch_Change();
}

void frmUnitSearch::startOver()
{
    txtSearch->clear();
    // Clearing a box that is already empty emits no textChanged, so the search is run here to
    // match the table as it is now.
    refresh();
    txtSearch->setFocus();
}

void frmUnitSearch::txtSearch_Change()
{
    m_found = searchUnits(m_table, txtSearch->text());
    lstFound->clear();
    QStringList texts;
    QHash<QString, int> timesShown; // counted once, not once per result: a short search finds many
    for (const UnitMatch& match : m_found) {
        const clsUnitGroup& group = m_table.UnitGroup(match.group);
        const QString unit = displayText(group.Get_UnitName(match.unit));
        const QString shown = match.alias.isEmpty() ? unit : messages::unitWithAlias(unit, match.alias);
        texts << shown + QStringLiteral(" — ") + displayText(group.GroupName);
        // Counted by the whole line, so when two lines read alike both have a count of 2 and both
        // get their group's number.
        ++timesShown[texts.back()];
    }
    // Two groups may share a name: results that would read alike are told apart by the group's number,
    // on the screen and to a screen reader, as the export dialog does. An alias stands before the number.
    for (std::size_t k = 0; k < m_found.size(); ++k) {
        const QString& text = texts[qsizetype(k)];
        lstFound->addItem(timesShown.value(text) > 1 ? messages::groupAtPositionName(text, m_found[k].group) : text);
    }
    // With the first result current, Enter works straight from the text box. An empty list has
    // current row -1, which choose ignores.
    if (!m_found.empty())
        lstFound->setCurrentRow(0);
}

bool frmUnitSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (handleRowKey(*this, *key, [this](bool asTarget) { choose(lstFound->currentRow(), asTarget); }))
        return true;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The caret stays in the text box while the arrows walk the list.
        if (watched == txtSearch) {
            // The list's own filter call gets this event next; watched is then lstFound, so it
            // falls through to the list instead of being sent again.
            QCoreApplication::sendEvent(lstFound, event);
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmUnitSearch::choose(int row, bool asTarget)
{
    if (row < 0 || row >= int(m_found.size()))
        return;
    const UnitMatch match = m_found[std::size_t(row)];
    // A match found before the table changed may no longer exist.
    if (match.group > m_table.UnitGroupNumber() || match.unit > m_table.UnitGroup(match.group).UnitNumber)
        return;
    // Within the current group only the chosen side changes. Another group needs both sides set at
    // once, the other one being unit 1: for unit 3 of group 4, Enter calls MainForm_init(4, 3, 1)
    // and Shift+Enter MainForm_init(4, 1, 3).
    if (m_mainForm.currentSelection().group == match.group) {
        if (asTarget)
            m_mainForm.chooseAfterUnit(match.unit);
        else
            m_mainForm.choosePrevUnit(match.unit);
    } else if (asTarget) {
        m_mainForm.MainForm_init(match.group, 1, match.unit);
    } else {
        m_mainForm.MainForm_init(match.group, match.unit, 1);
    }
    // Reached only after a choice was passed on; the early returns above leave the window open.
    close();
}

} // namespace pelvarin
