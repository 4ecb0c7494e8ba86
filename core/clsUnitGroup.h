#pragma once

#include "LineReader.h"
#include "Notify.h"

#include <QString>

#include <vector>

namespace pelvarin {

// What reading one group from a data file gave.
enum class GroupReadResult {
    Good,     // the group is complete and may be used
    Bad,      // the group breaks a rule; its contents are of no use
    ReadFault // the file ended before a line the group needs
};

// One unit group: its name, its unit names 1..n and the full n x n matrix of factors.
// Factor (i, j) is the number of units j that make one unit i, so q in unit i is
// q * factor(i, j) in unit j. All indices are 1-based and are not checked: passing an index
// outside the sized range is the caller's fault.
class clsUnitGroup
{
public:
    QString GroupName;
    qint16 UnitNumber = 0; // setting it does not resize the arrays

    void Redim_UnitNameAndUnitConvVal(int Index);
    void Redim_UnitName(int Index);                 // all names empty
    void Redim_UnitConvVal(int Index1, int Index2); // all factors 0

    void Input_UnitName(int Index, const QString& Name);
    void Input_UnitConvVal(int Index1, int Index2, double Value);
    // Value given as numeric text; a text that is not numeric stores 0.
    void Input_UnitConvVal(int Index1, int Index2, const QString& Value);

    QString Get_UnitName(int Index) const;
    double Get_UnitConvVal(int Index1, int Index2) const;

    // Appends unit NewUnitName (stored as passed, not trimmed); one new unit is ConvVal units
    // ExistUnit. Derives the new row from row ExistUnit and the new column as its reciprocals.
    // When a derived factor would not be storable (isStorableFactor), changes nothing and returns
    // false; the caller words the refusal.
    bool UnitAdd(const QString& NewUnitName, double ConvVal, int ExistUnit);
    bool UnitAdd(const QString& NewUnitName, const QString& ConvVal, int ExistUnit);
    // True when UnitAdd with these arguments would succeed; changes nothing.
    bool CanUnitAdd(double ConvVal, int ExistUnit) const;

    // Removes unit DelUnitNumber. On a group of 2 units or fewer, shows
    // "これ以上単位は削除できません" through notify, changes nothing and returns false.
    bool UnitDel(int DelUnitNumber, const Notify& notify);

    // The group as one message: "GroupName is " name, then one line per unit.
    QString ShowText() const;
    void Show(const Notify& notify) const
    {
        if (notify)
            notify(ShowText());
    }

    // Reads the next group: an ignored line, the header line, then n factor lines.
    // A bad factor shows "ここでエラー3" through notify before returning Bad.
    GroupReadResult DataGetFromFile(LineReader& FileNumber, const Notify& notify);
    // Header line and factor lines joined by CR LF, with no line end after the last.
    QString EditForWriteOnFile() const;

private:
    std::vector<QString> m_unitName;   // index k-1 holds UnitName(k)
    std::vector<double> m_unitConvVal; // row-major, (i, j) at (i-1) * m_columns + (j-1)
    int m_columns = 0;
};

} // namespace pelvarin
