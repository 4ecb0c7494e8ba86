#pragma once

#include "core/model/clsUnitGroup.h"

#include <memory>
#include <vector>

namespace pelvarin {

struct DataFileOrigin;

// The one table of groups that every window and dialog reads and changes directly.
// Group k (1-based) is shown at position k-1 of every group list. Each group object keeps its
// identity while it stays in the table: appending or removing another group never moves it
// to a new object, so a reference taken to a group stays valid until that group is removed.
class GroupTable
{
public:
    static constexpr int MaxGroups = 50;

    qint16 UnitGroupNumber() const { return static_cast<qint16>(m_groups.size()); }

    // Group k, 1 <= k <= UnitGroupNumber().
    clsUnitGroup& UnitGroup(int k);
    const clsUnitGroup& UnitGroup(int k) const;
    // The number of the first group called name (names may repeat: the first is the one meant); failing
    // that, of the first whose name is name once full-width forms are folded (foldFullWidthForms); or 0.
    int groupNamed(const QString& name) const;

    // Appends a group at the end (a fresh one for null) and returns it; every existing group keeps index and
    // object.
    clsUnitGroup& append(std::unique_ptr<clsUnitGroup> group);
    clsUnitGroup& append(const clsUnitGroup& group) { return append(std::make_unique<clsUnitGroup>(group)); }
    // Removes group k; the groups after it move down by one, keeping their objects.
    void remove(int k);
    void clear() { m_groups.clear(); }

    // What the table's data file was besides its groups (its encoding, what this program last saw of it):
    // core/format/DataFileOrigin.h. The model knows no bytes and only carries it for the format layer, so
    // that the one table every window holds is all a load or a save needs. Defined there too.
    DataFileOrigin& origin();
    const DataFileOrigin& origin() const;

private:
    std::vector<std::unique_ptr<clsUnitGroup>> m_groups;
    // Made by the format layer on first use. A shared_ptr, since it destroys what it holds without this
    // header knowing the type.
    std::shared_ptr<DataFileOrigin> m_origin;
};

} // namespace pelvarin
