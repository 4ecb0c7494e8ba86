#include "core/model/GroupTable.h"

#include "core/model/NumberText.h"

namespace pelvarin {

clsUnitGroup& GroupTable::UnitGroup(int k)
{
    std::unique_ptr<clsUnitGroup>& slot = m_groups[std::size_t(k - 1)];
    if (!slot)
        slot = std::make_unique<clsUnitGroup>();
    return *slot;
}

int GroupTable::groupNamed(const QString& name) const
{
    for (int k = 1; k <= UnitGroupNumber(); ++k) {
        if (UnitGroup(k).GroupName == name)
            return k;
    }
    const QString folded = foldFullWidthForms(name);
    for (int k = 1; k <= UnitGroupNumber(); ++k) {
        if (foldFullWidthForms(UnitGroup(k).GroupName) == folded)
            return k;
    }
    return 0;
}

const clsUnitGroup& GroupTable::UnitGroup(int k) const
{
    static const clsUnitGroup fresh;
    const std::unique_ptr<clsUnitGroup>& slot = m_groups[std::size_t(k - 1)];
    return slot ? *slot : fresh;
}

void GroupTable::resize(int n)
{
    m_groups.clear();
    m_groups.resize(std::size_t(std::max(n, 0)));
}

clsUnitGroup& GroupTable::append(std::unique_ptr<clsUnitGroup> group)
{
    m_groups.push_back(std::move(group));
    return UnitGroup(int(m_groups.size()));
}

void GroupTable::remove(int k)
{
    m_groups.erase(m_groups.begin() + (k - 1));
}

} // namespace pelvarin
