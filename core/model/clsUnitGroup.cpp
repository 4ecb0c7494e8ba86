#include "core/model/clsUnitGroup.h"

#include "core/Texts.h"
#include "core/model/ErrorCheckFunction.h"
#include "core/model/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pelvarin {

namespace {

using texts::CrLf;

} // namespace

clsUnitGroup clsUnitGroup::fromNamesAndFactors(const QString& groupName, const QStringList& unitNames,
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

clsUnitGroup clsUnitGroup::fromTwoUnits(const QString& groupName, const QString& first, const QString& second,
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
    const int n = std::clamp(Index, 0, int(std::numeric_limits<qint16>::max()));
    UnitNumber = n;
    m_unitName.assign(std::size_t(n), QString());
    m_unitConvVal.assign(std::size_t(n) * std::size_t(n), 0.0);
}

std::size_t clsUnitGroup::cell(int i, int j) const
{
    return std::size_t(i - 1) * std::size_t(UnitNumber) + std::size_t(j - 1);
}

void clsUnitGroup::Input_UnitName(int Index, const QString& Name)
{
    m_unitName[std::size_t(Index - 1)] = Name;
}

void clsUnitGroup::Input_UnitConvVal(int Index1, int Index2, double Value)
{
    m_unitConvVal[cell(Index1, Index2)] = Value;
}

void clsUnitGroup::Input_UnitConvVal(int Index1, int Index2, const QString& Value)
{
    Input_UnitConvVal(Index1, Index2, readNumericText(Value).value_or(0.0));
}

QString clsUnitGroup::Get_UnitName(int Index) const
{
    return m_unitName[std::size_t(Index - 1)];
}

double clsUnitGroup::Get_UnitConvVal(int Index1, int Index2) const
{
    return m_unitConvVal[cell(Index1, Index2)];
}

bool clsUnitGroup::CanUnitAdd(double ConvVal, int ExistUnit) const
{
    for (int j = 1; j <= UnitNumber; ++j) {
        const double row = ConvVal * Get_UnitConvVal(ExistUnit, j);
        if (!isStorableFactor(row) || !isStorableFactor(1.0 / row))
            return false;
    }
    return true;
}

bool clsUnitGroup::UnitAdd(const QString& NewUnitName, double ConvVal, int ExistUnit)
{
    if (!CanUnitAdd(ConvVal, ExistUnit))
        return false;

    const int n = UnitNumber;
    const int m = n + 1;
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
        Input_UnitConvVal(m, j, ConvVal * Get_UnitConvVal(ExistUnit, j));
        Input_UnitConvVal(j, m, 1.0 / Get_UnitConvVal(m, j));
    }
    Input_UnitConvVal(m, m, 1.0);
    return true;
}

bool clsUnitGroup::UnitAdd(const QString& NewUnitName, const QString& ConvVal, int ExistUnit)
{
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
    QString text = texts::groupNameLine(GroupName) + CrLf;
    for (int i = 1; i <= UnitNumber; ++i) {
        text += Get_UnitName(i) + u',';
        for (int j = 1; j <= UnitNumber; ++j)
            text += QStringLiteral(" , ") + numberText(Get_UnitConvVal(i, j));
        text += CrLf;
    }
    return text;
}

GroupReadResult clsUnitGroup::DataGetFromFile(LineReader& FileNumber, const Notify& notify)
{
    // The empty line before the group: whatever it holds is read past.
    if (!FileNumber.skipLine())
        return GroupReadResult::ReadFault;

    // The name, the count and at most MaxUnits names; the fields after them are read past. A field too
    // long to keep is no name and no number, so it fails its check like any other bad field.
    const LineFields* header = FileNumber.nextFields(MaxUnits + 2);
    if (!header)
        return GroupReadResult::ReadFault;

    GroupName = header->at(0).toString();
    const std::optional<double> count = header->tooLong(1) ? std::nullopt : readNumericText(header->at(1));
    // Rounded to the nearest whole number, halves to even (the default rounding mode).
    const double rounded = count ? std::nearbyint(*count) : 0.0;
    if (header->tooLong(0) || !GroupNameCheck(GroupName) || !count || rounded < MinUnits || rounded > MaxUnits)
        return GroupReadResult::Bad;
    const int n = int(rounded);
    Redim_UnitNameAndUnitConvVal(n);
    for (int i = 1; i <= n; ++i) {
        const QString name = header->at(std::size_t(i + 1)).toString();
        if (header->tooLong(std::size_t(i + 1)) || !UnitNameCheck(name))
            return GroupReadResult::Bad;
        Input_UnitName(i, name);
    }

    for (int i = 1; i <= n; ++i) {
        const LineFields* factors = FileNumber.nextFields(std::size_t(n));
        if (!factors)
            return GroupReadResult::ReadFault;
        for (int j = 1; j <= n; ++j) {
            const std::size_t field = std::size_t(j - 1);
            const std::optional<double> value =
                factors->tooLong(field) ? std::nullopt : readNumericText(factors->at(field));
            if (!value || *value == 0) {
                if (notify)
                    notify(texts::errorHere3());
                return GroupReadResult::Bad;
            }
            Input_UnitConvVal(i, j, *value);
        }
    }
    return GroupReadResult::Good;
}

QString clsUnitGroup::HeaderLineForFile() const
{
    QString text = GroupName + u',' + QString::number(UnitNumber);
    for (int i = 1; i <= UnitNumber; ++i)
        text += u',' + Get_UnitName(i);
    return text;
}

QString clsUnitGroup::EditForWriteOnFile() const
{
    QString text = HeaderLineForFile();
    for (int i = 1; i <= UnitNumber; ++i) {
        text += CrLf;
        for (int j = 1; j <= UnitNumber; ++j) {
            if (j > 1)
                text += u',';
            text += numberText(Get_UnitConvVal(i, j));
        }
    }
    return text;
}

} // namespace pelvarin
