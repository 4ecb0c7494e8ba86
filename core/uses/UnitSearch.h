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

// A unit found by a search: group g, unit u, both 1-based.
struct UnitMatch
{
    int group = 0;
    int unit = 0;
    friend bool operator==(const UnitMatch&, const UnitMatch&) = default;
};

// The units whose name, one of whose name's readings (UnitReadings.h: つぼ finds 坪) or whose group's
// name contains the folded query (blanks around it removed), each once, in file order: by group, then by
// unit. An empty query matches nothing.
std::vector<UnitMatch> searchUnits(const GroupTable& table, QStringView query);

} // namespace pelvarin
