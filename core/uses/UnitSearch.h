#pragma once

#include "core/model/GroupTable.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace pelvarin {

// The form two texts are compared in when a user looks for a unit: compatibility forms unified (NFKC,
// so ｋｍ and km, ｶﾞ and ガ are one), case folded, and katakana folded to hiragana (ガ and が are one),
// so the user finds a unit however the name was typed.
QString searchFold(QStringView text);
// Its first step alone: compatibility forms unified (NFKC: 年（３６５日） is 年(365日)), case and kana kept, the form
// in which UnitReadings looks a unit's name up (mW and MW, g and G are other units).
QString compatibilityForm(QStringView text);

// A unit found by a search: group g, unit u, both 1-based, and the alias it was found through (UnitReadings.h:
// 反 finds 段(反)), empty when its own name or one of the name's readings matched.
struct UnitMatch
{
    int group = 0;
    int unit = 0;
    QString alias;
    friend bool operator==(const UnitMatch&, const UnitMatch&) = default;
};

// The units matching the folded query (blanks around it removed) by their name, one of their name's readings
// (つぼ finds 坪), one of their aliases or an alias's readings (りゅうべい finds m3 through 立米), all in the
// group's measure, or by their group's name. The best match comes first: a text equal to the query, then one
// starting with it, then one containing it, then a unit found only by its group's name. Each unit is listed
// once, at its best; within one rank, in file order (by group, then by unit), and where the name and an alias
// match alike, as found by its name. An empty query matches nothing.
std::vector<UnitMatch> searchUnits(const GroupTable& table, QStringView query);

} // namespace pelvarin
