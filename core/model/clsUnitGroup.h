#pragma once

#include "core/Notify.h"
#include "core/StoredName.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace pelvarin {

// The data file's lines, read by the format layer (core/text/LineReader.h); the model only names it.
class LineReader;
// The exact number a factor stands for (core/model/FactorReading.h).
class ExactNumber;
class FactorReadings;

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
//
// The count and the storage are always in step: the count is readable by anyone but changes only
// with the one resize, Redim_UnitNameAndUnitConvVal, so no caller can make them disagree.
class clsUnitGroup
{
public:
    // The limits of a complete group: what the reader accepts, the dialogs enforce and the writer
    // can rely on.
    static constexpr int MinUnits = 2;
    static constexpr int MaxUnits = 50;
    static constexpr int GroupNameMaxLength = 14; // characters (code points), not UTF-16 units
    static constexpr int UnitNameMaxLength = 8;

    // The factor of cell (i, j) of a group being built, both 1-based.
    using FactorOf = std::function<double(int i, int j)>;

    // A whole group: the names in order and every factor from factor(i, j).
    static clsUnitGroup fromNamesAndFactors(const StoredName& groupName, const QList<StoredName>& unitNames,
                                            const FactorOf& factor);
    // A group of two units where one unit first is factor units second: the diagonal 1, factor
    // (1, 2) = factor and factor (2, 1) its reciprocal.
    static clsUnitGroup fromTwoUnits(const StoredName& groupName, const StoredName& first, const StoredName& second,
                                     double factor);

    // The number of units: reads as a qint16, set only by the group's own resize.
    class Count
    {
    public:
        operator qint16() const { return m_value; }

    private:
        friend class clsUnitGroup;
        Count& operator=(int value)
        {
            m_value = qint16(value);
            return *this;
        }
        qint16 m_value = 0;
    };

    StoredName GroupName;
    Count UnitNumber;

    // Sets UnitNumber to Index and sizes both arrays to it: all names empty, all factors 0.
    void Redim_UnitNameAndUnitConvVal(int Index);

    void Input_UnitName(int Index, const StoredName& Name);
    void Input_UnitConvVal(int Index1, int Index2, double Value);
    // Value given as numeric text; a text that is not numeric stores 0.
    void Input_UnitConvVal(int Index1, int Index2, const QString& Value);

    StoredName Get_UnitName(int Index) const;
    // The number of the first unit called name (names may repeat: the first is the one meant); failing
    // that, of the first whose name is name once full-width forms are folded (foldFullWidthForms); or 0.
    int unitNamed(const QString& name) const;
    double Get_UnitConvVal(int Index1, int Index2) const;
    // The exact number factor (Index1, Index2) stands for, by the reading rule of FactorReading.h: what a
    // conversion multiplies by. Computed when first asked for and kept until a factor of the group changes,
    // so that a load does no more work than reading the doubles; the double stays what the file, the factor
    // boxes and the check see.
    ExactNumber factorReading(int Index1, int Index2) const;

    // Appends unit NewUnitName (stored as passed, not trimmed); one new unit is ConvVal units
    // ExistUnit. Derives the new row from row ExistUnit and the new column as its reciprocals.
    // When a derived factor would not be storable (isStorableFactor), changes nothing and returns
    // false; the caller words the refusal.
    bool UnitAdd(const StoredName& NewUnitName, double ConvVal, int ExistUnit);
    bool UnitAdd(const StoredName& NewUnitName, const QString& ConvVal, int ExistUnit);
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

    // The group in the data file's layout; defined with the rest of the layout in core/format/GroupLines.cpp.
    // Reads the next group: an ignored line, the header line, then n factor lines.
    // A bad factor shows "ここでエラー3" through notify before returning Bad.
    GroupReadResult DataGetFromFile(LineReader& FileNumber, const Notify& notify);
    // Header line and factor lines joined by CR LF, with no line end after the last.
    QString EditForWriteOnFile() const;
    // The header line alone (group name, unit count, unit names), as EditForWriteOnFile begins. The factor
    // lines after it are numbers, ASCII alone.
    QString HeaderLineForFile() const;
    // The factor lines as EditForWriteOnFile ends them, each after its CR LF, appended to out as ASCII text,
    // a byte a character (writeNumberText).
    void appendFactorLines(QByteArray& out) const;

private:
    // The one place that turns 1-based cell (i, j) into its position in m_unitConvVal.
    std::size_t cell(int i, int j) const;

    std::vector<StoredName> m_unitName; // index k-1 holds UnitName(k)
    std::vector<double> m_unitConvVal;  // row-major, UnitNumber x UnitNumber
    // The readings of the factors as computed so far; dropped by every change to a factor or to the size.
    // Copies of a group share it until either changes, which is right: until then their factors agree.
    mutable std::shared_ptr<FactorReadings> m_readings;
};

} // namespace pelvarin
