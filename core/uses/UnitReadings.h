#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace pelvarin {

class clsUnitGroup;

// What a user says for a unit besides the name the file gives it: the everyday readings of a name, in
// hiragana (坪 is つぼ), and its aliases, the other names under which a user knows the unit, in katakana or
// kanji (m is メートル, m3 立米, 段(反) 反 and 段). One table holds both, keyed by whole unit names, so a
// unit the user adds under such a name (畳, m) has them too, and a name with a prefix or a qualifier
// (ミリ秒, 年(365日)) has an entry of its own. An alias's readings are those of its own entry (立米:
// りゅうべい). Group names have none.
//
// Some readings and aliases hold in one measure only: 分 is ふん as a time and ぶ as a length; 町 is
// ちょうぶ (町歩) as an area only. A group's measure is the measure word its name begins with (長さ(尺貫法) is
// a length); a group whose name begins with none of them (広さ, made by the user) takes every entry.
enum Measure : unsigned {
    Length = 1u << 0,
    Area = 1u << 1,
    Volume = 1u << 2,
    Mass = 1u << 3,
    Time = 1u << 4,
    Angle = 1u << 5,
};
using Measures = unsigned;
inline constexpr Measures EveryMeasure = Length | Area | Volume | Mass | Time | Angle;

Measures measureOfGroup(QStringView groupName);

// The readings of unitName in a group named groupName; empty for a name the table does not hold.
QStringList unitReadings(QStringView unitName, QStringView groupName);
// The aliases of unitName in a group named groupName, in the table's order.
QStringList unitAliases(QStringView unitName, QStringView groupName);

// One text the search compares with for a unit besides its name, folded as searchFold (UnitSearch.h)
// folds: a reading of the name (alias empty), an alias, or a reading of an alias (alias: that alias).
struct SaidForm
{
    QString folded;
    QString alias;
};
// Every such text for a unit whose name's compatibility form (compatibilityForm, UnitSearch.h) is
// compatibleName, in a group of that measure (one Measure, or EveryMeasure): the name's readings, then each
// alias followed by its readings.
const std::vector<SaidForm>& saidForms(const QString& compatibleName, Measures measure);

// The unit (1-based) of group that name stands for, as the converter's FROM and TO take it: the unit of
// that name (clsUnitGroup::unitNamed); failing that, the one unit that has it as an alias in the group's
// measure. 0 when there is none, or when the alias is said for two of the group's units.
int unitCalled(const clsUnitGroup& group, const QString& name);

} // namespace pelvarin
