#pragma once

#include "core/model/ExactNumber.h"
#include "core/model/clsUnitGroup.h"

#include <QString>

#include <vector>

namespace pelvarin {

// A quantity written in the units of a chain, largest first, as people write it: 3尺3寸,
// 5 ft 10.8661417322835 in, 1時間30分.
struct Compound
{
    QString chain; // the chain's unit names joined by "・": 尺・寸・分
    QString text;
    friend bool operator==(const Compound&, const Compound&) = default;
};

// value, a quantity in unit s (1-based) of group, as a compound in each known chain the group holds:
// 間・尺・寸, 尺・寸・分, 貫・匁, 時間・分・秒, yd・ft・in, ft・in, lb・oz. A chain is known to the group when it
// holds every unit of it (the first of a repeated name) and its own factors give whole-number ratios from
// each unit to the next (6, 10, 60, 12, 16, ...); the reverse factors are rounded, so the ratios are
// checked in the large-to-small direction, never assumed.
//
// The exact value in the chain's last unit (the value times the number the factor stands for,
// clsUnitGroup::factorReading) is split by the ratios into whole parts and a last part; only the last part
// is rounded, to the 15 significant digits of its number text, and a rounding that reaches a whole unit
// carries into the larger ones (1 m is 3尺3寸, 29.4 kg 7貫840匁, 0.99999999999999999 ft 1 ft). Every part but
// the last is a whole number, the last a number text; parts that are 0 are left out and a negative value
// takes one leading minus. Japanese names follow their numbers directly, names in Latin letters stand apart
// by a blank. A compound of one part would only repeat a unit's own row, so there is none then (15 kg is 4貫
// alone), nor for 0, nor where a number text would need an exponent: the last part's (1E-05), or the whole
// quantity's in the last unit (from 10^15 on). Two chains that give the same text give it once, under the
// first chain.
std::vector<Compound> compoundsOf(const clsUnitGroup& group, int s, const ExactNumber& value);

} // namespace pelvarin
