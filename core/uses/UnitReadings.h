#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace pelvarin {

// The everyday readings of a unit name, in hiragana: 坪 is つぼ, 分 both ふん and ぶ. The list is keyed by
// whole unit names, so a unit the user adds under such a name (畳, 反) has its readings too, and a name
// with a prefix or a qualifier (ミリ秒, 年(365日)) has an entry of its own. Group names have none. Empty for
// a name the list does not hold.
QStringList unitReadings(QStringView unitName);
// The same for a name already folded by searchFold (UnitSearch.h), as the search holds it.
const QStringList& readingsOfFoldedName(const QString& foldedName);

} // namespace pelvarin
