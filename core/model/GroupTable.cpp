/*
 * Owns the groups through pointers in a vector and maps 1-based group numbers to its positions
 * without a range check, so callers must pass 1 to UnitGroupNumber().
 */
#include "core/model/GroupTable.h"

#include "core/model/NumberText.h"

namespace pelvarin {

clsUnitGroup& GroupTable::UnitGroup(int k)
{
    return *m_groups[std::size_t(k - 1)];
}

int GroupTable::groupNamed(const QString& name) const
{
    for (int k = 1; k <= UnitGroupNumber(); ++k) {
        if (UnitGroup(k).GroupName.stored() == name)
            return k;
    }
    // Folding waits until no stored name matches exactly, so an exact match at group 5 wins over a
    // folded one at group 2.
    const QString folded = foldFullWidthForms(name);
    for (int k = 1; k <= UnitGroupNumber(); ++k) {
        if (foldFullWidthForms(UnitGroup(k).GroupName.stored()) == folded)
            return k;
    }
    return 0;
}

const clsUnitGroup& GroupTable::UnitGroup(int k) const
{
    return *m_groups[std::size_t(k - 1)];
}

clsUnitGroup& GroupTable::append(std::unique_ptr<clsUnitGroup> group)
{
    m_groups.push_back(group ? std::move(group) : std::make_unique<clsUnitGroup>());
    return UnitGroup(int(m_groups.size()));
}

void GroupTable::remove(int k)
{
    m_groups.erase(m_groups.begin() + (k - 1));
}

} // namespace pelvarin
