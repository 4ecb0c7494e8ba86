#pragma once

#include "core/model/GroupTable.h"
#include "ui/common/EditorFace.h"

#include <QStringList>

namespace pelvarin::test {

// Stands in for the editor window in dialog tests. It keeps its group list, unit list and captions the
// way the editor does, including the selection-change rule (selecting a group entry refills the unit
// list), and logs every call a dialog makes, in order, e.g. "RefillGroupList(1)".
class RecordingEditor : public EditorFace
{
public:
    // currentGroup: the group selected in the editor's list (1-based; 0 for none).
    explicit RecordingEditor(const GroupTable& table, int currentGroup = 1);

    int currentGroup() const override { return numberOfEntry(selected); }
    QString groupEntryText(int entry) const override { return groupEntries.value(entry); }
    void RefillGroupList(int selectEntry) override;
    void RefillUnitList(int g) override;
    void setGroupCountCaption(int groupCount) override;
    void setUnitCountCaption(int unitCount) override;

    // Forgets everything shown and logged, with selectedEntry (0-based) selected.
    void reset(int selectedEntry);

    int selected = 0; // 0-based selected entry of the group list, -1 for none
    QStringList groupEntries;
    QStringList unitEntries;
    QString groupCaption;
    QString unitCaption;
    QStringList calls;

private:
    void fillUnits(int g);

    const GroupTable& m_table;
};

} // namespace pelvarin::test
