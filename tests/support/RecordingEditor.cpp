/*
 * Rebuilds its lists from the group table on every refill, so a test can compare plain strings
 * with what a dialog changed. The public refills log themselves and share one unlogged
 * unit-filling step, so a group refill updates the units without a RefillUnitList entry in the
 * log. The table is held by reference and must outlive this object.
 */
#include "RecordingEditor.h"

#include "core/text/TextCodec.h"

namespace pelvarin::test {

RecordingEditor::RecordingEditor(const GroupTable& table, int currentGroup)
    : selected(entryOfNumber(currentGroup))
    , m_table(table)
{
    // Units and captions stay empty until a later call fills them, and nothing is logged.
    for (int k = 1; k <= table.UnitGroupNumber(); ++k)
        groupEntries << displayText(table.UnitGroup(k).GroupName);
}

void RecordingEditor::RefillGroupList(int selectEntry)
{
    calls << QStringLiteral("RefillGroupList(%1)").arg(selectEntry);
    groupEntries.clear();
    for (int k = 1; k <= m_table.UnitGroupNumber(); ++k)
        groupEntries << displayText(m_table.UnitGroup(k).GroupName);
    groupCaption = groupCountCaption(m_table.UnitGroupNumber());
    // An entry outside the new list clears the selection: with three groups, 2 is kept but 3
    // becomes -1, which leaves the unit list and its caption as they were.
    selected = selectEntry >= 0 && selectEntry < groupEntries.size() ? selectEntry : -1;
    if (selected >= 0)
        fillUnits(numberOfEntry(selected));
}

void RecordingEditor::RefillUnitList(int g)
{
    calls << QStringLiteral("RefillUnitList(%1)").arg(g);
    fillUnits(g);
}

void RecordingEditor::setGroupCountCaption(int groupCount)
{
    calls << QStringLiteral("setGroupCountCaption(%1)").arg(groupCount);
    groupCaption = groupCountCaption(groupCount);
}

void RecordingEditor::setUnitCountCaption(int unitCount)
{
    calls << QStringLiteral("setUnitCountCaption(%1)").arg(unitCount);
    unitCaption = unitCountCaption(unitCount);
}

void RecordingEditor::reset(int selectedEntry)
{
    selected = selectedEntry;
    groupEntries.clear();
    unitEntries.clear();
    groupCaption.clear();
    unitCaption.clear();
    calls.clear();
}

void RecordingEditor::fillUnits(int g)
{
    // Group numbers start at 1, so 0 is refused too.
    if (g < 1 || g > m_table.UnitGroupNumber())
        return;
    const clsUnitGroup& group = m_table.UnitGroup(g);
    unitCaption = unitCountCaption(group.UnitNumber);
    unitEntries.clear();
    for (int u = 1; u <= group.UnitNumber; ++u)
        unitEntries << displayText(group.Get_UnitName(u));
}

} // namespace pelvarin::test
