/*
 * Keeps a group's unit names and its square factor matrix in step while the group is built,
 * extended, reduced and read. Whatever changes the number of units goes through the one resize,
 * which clears names and factors, so callers size first and fill afterwards, and the edits refill
 * from a copy taken beforehand. Exact readings are worked out on request from the stored doubles
 * and dropped when a factor or the size changes. Adding a unit tests the derived factors before it
 * touches anything, so a refusal leaves the group whole.
 */
#include "core/model/clsUnitGroup.h"

#include "core/Texts.h"
#include "core/model/FactorReading.h"
#include "core/model/NumberText.h"

#include <algorithm>
#include <limits>

namespace pelvarin {

namespace {

using texts::CrLf;

} // namespace

clsUnitGroup clsUnitGroup::fromNamesAndFactors(const StoredName& groupName, const QList<StoredName>& unitNames,
                                               const FactorOf& factor)
{
    clsUnitGroup group;
    group.GroupName = groupName;
    const int n = int(unitNames.size());
    group.Redim_UnitNameAndUnitConvVal(n);
    for (int i = 1; i <= n; ++i) {
        group.Input_UnitName(i, unitNames[i - 1]);
        for (int j = 1; j <= n; ++j)
            group.Input_UnitConvVal(i, j, factor(i, j));
    }
    return group;
}

clsUnitGroup clsUnitGroup::fromTwoUnits(const StoredName& groupName, const StoredName& first, const StoredName& second,
                                        double factor)
{
    const double reciprocal = 1.0 / factor;
    return fromNamesAndFactors(groupName, {first, second}, [&](int i, int j) {
        if (i == j)
            return 1.0;
        return i == 1 ? factor : reciprocal;
    });
}

void clsUnitGroup::Redim_UnitNameAndUnitConvVal(int Index)
{
    // A negative count becomes 0 and one above 32767 becomes 32767, the most the qint16 count can
    // hold.
    const int n = std::clamp(Index, 0, int(std::numeric_limits<qint16>::max()));
    UnitNumber = n;
    m_unitName.assign(std::size_t(n), StoredName());
    m_unitConvVal.assign(std::size_t(n) * std::size_t(n), 0.0);
    m_readings.reset();
}

std::size_t clsUnitGroup::cell(int i, int j) const
{
    // With 3 units, cell (2, 3) is at 1 * 3 + 2 = 5. The row length is UnitNumber itself, so the
    // count must be set before any cell is addressed.
    return std::size_t(i - 1) * std::size_t(UnitNumber) + std::size_t(j - 1);
}

void clsUnitGroup::Input_UnitName(int Index, const StoredName& Name)
{
    m_unitName[std::size_t(Index - 1)] = Name;
}

void clsUnitGroup::Input_UnitConvVal(int Index1, int Index2, double Value)
{
    m_unitConvVal[cell(Index1, Index2)] = Value;
    // Lets go of this group's share only; a copy holding the same readings keeps them, as its
    // factors have not changed.
    if (m_readings)
        m_readings.reset();
}

void clsUnitGroup::Input_UnitConvVal(int Index1, int Index2, const QString& Value)
{
    Input_UnitConvVal(Index1, Index2, readNumericText(Value).value_or(0.0));
}

int clsUnitGroup::unitNamed(const QString& name) const
{
    for (int i = 1; i <= UnitNumber; ++i) {
        if (Get_UnitName(i).stored() == name)
            return i;
    }
    // A second pass, so that an exact match late in the list wins over an earlier one that matches
    // only when folded.
    const QString folded = foldFullWidthForms(name);
    for (int i = 1; i <= UnitNumber; ++i) {
        if (foldFullWidthForms(Get_UnitName(i).stored()) == folded)
            return i;
    }
    return 0;
}

StoredName clsUnitGroup::Get_UnitName(int Index) const
{
    return m_unitName[std::size_t(Index - 1)];
}

double clsUnitGroup::Get_UnitConvVal(int Index1, int Index2) const
{
    return m_unitConvVal[cell(Index1, Index2)];
}

ExactNumber clsUnitGroup::factorReading(int Index1, int Index2) const
{
    if (!m_readings)
        m_readings = std::make_shared<FactorReadings>(UnitNumber);
    return m_readings->reading(*this, Index1, Index2);
}

bool clsUnitGroup::CanUnitAdd(double ConvVal, int ExistUnit) const
{
    for (int j = 1; j <= UnitNumber; ++j) {
        const double row = ConvVal * Get_UnitConvVal(ExistUnit, j);
        // Both values are tested because UnitAdd stores the product in the new row and its
        // reciprocal in the new column.
        if (!isStorableFactor(row) || !isStorableFactor(1.0 / row))
            return false;
    }
    return true;
}

bool clsUnitGroup::UnitAdd(const StoredName& NewUnitName, double ConvVal, int ExistUnit)
{
    if (!CanUnitAdd(ConvVal, ExistUnit))
        return false;

    const int n = UnitNumber;
    const int m = n + 1;
    // Taken before the resize, which wipes the names and factors copied back below.
    const clsUnitGroup old = *this;

    Redim_UnitNameAndUnitConvVal(m);
    for (int i = 1; i <= n; ++i) {
        Input_UnitName(i, old.Get_UnitName(i));
        for (int j = 1; j <= n; ++j)
            Input_UnitConvVal(i, j, old.Get_UnitConvVal(i, j));
    }
    Input_UnitName(m, NewUnitName);
    // Row m from row ExistUnit, column m as its reciprocals, in increasing j: for j = m the product
    // reads factor (ExistUnit, m), which j = ExistUnit has just written.
    for (int j = 1; j <= m; ++j) {
        // If one unit 1 is 1000 units 2 and the new unit is 5 units 1, its row gets 5 and 5000,
        // its column 0.2 and 0.0002.
        Input_UnitConvVal(m, j, ConvVal * Get_UnitConvVal(ExistUnit, j));
        Input_UnitConvVal(j, m, 1.0 / Get_UnitConvVal(m, j));
    }
    // The loop reaches the corner by multiplying and dividing, which can round away from 1, so it
    // is set exactly.
    Input_UnitConvVal(m, m, 1.0);
    return true;
}

bool clsUnitGroup::UnitAdd(const StoredName& NewUnitName, const QString& ConvVal, int ExistUnit)
{
    // Text that is not numeric refuses the unit here, whereas Input_UnitConvVal would store 0 for
    // it.
    const std::optional<double> value = readNumericText(ConvVal);
    if (!value)
        return false;
    return UnitAdd(NewUnitName, *value, ExistUnit);
}

bool clsUnitGroup::UnitDel(int DelUnitNumber, const Notify& notify)
{
    const int n = UnitNumber;
    if (n <= MinUnits) {
        if (notify)
            notify(texts::noMoreUnitsCanBeDeleted());
        return false;
    }
    const int d = DelUnitNumber;
    const int m = n - 1;
    const clsUnitGroup old = *this;

    Redim_UnitNameAndUnitConvVal(m);
    for (int i = 1; i <= m; ++i) {
        // Skips the deleted unit: with 4 units and d = 2, new units 1, 2, 3 come from old 1, 3, 4.
        // The columns follow the same rule, and the remaining factors are copied, not derived
        // again.
        const int r = i < d ? i : i + 1;
        Input_UnitName(i, old.Get_UnitName(r));
        for (int j = 1; j <= m; ++j) {
            const int s = j < d ? j : j + 1;
            Input_UnitConvVal(i, j, old.Get_UnitConvVal(r, s));
        }
    }
    return true;
}

QString clsUnitGroup::ShowText() const
{
    QString text = texts::groupNameLine(GroupName.stored()) + CrLf;
    for (int i = 1; i <= UnitNumber; ++i) {
        text += Get_UnitName(i).stored() + u',';
        for (int j = 1; j <= UnitNumber; ++j)
            text += QStringLiteral(" , ") + numberText(Get_UnitConvVal(i, j));
        text += CrLf;
    }
    return text;
}

} // namespace pelvarin
