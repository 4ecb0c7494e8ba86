#pragma once

#include "core/model/ErrorCheckFunction.h"
#include "core/model/clsUnitGroup.h"

#include <QString>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pelvarin::fuzz {

// A broken invariant is a finding: print what broke and abort, so libFuzzer keeps the input.
[[noreturn]] inline void fail(const char* what, const QString& detail = {})
{
    std::fprintf(stderr, "invariant broken: %s %s\n", what, detail.toUtf8().constData());
    std::abort();
}

inline void check(bool ok, const char* what, const QString& detail = {})
{
    if (!ok)
        fail(what, detail);
}

// What every group the reader accepts must be: complete, with names that pass the rules and
// factors that are finite and non-zero.
inline void checkComplete(const clsUnitGroup& group)
{
    check(GroupNameCheck(group.GroupName.stored()), "accepted group name breaks the rule", group.GroupName.stored());
    check(group.UnitNumber >= 2 && group.UnitNumber <= 50, "accepted unit count out of 2..50");
    for (int i = 1; i <= group.UnitNumber; ++i) {
        check(UnitNameCheck(group.Get_UnitName(i).stored()), "accepted unit name breaks the rule",
              group.Get_UnitName(i).stored());
        for (int j = 1; j <= group.UnitNumber; ++j) {
            const double f = group.Get_UnitConvVal(i, j);
            check(std::isfinite(f) && f != 0, "accepted factor is zero or not finite");
        }
    }
}

} // namespace pelvarin::fuzz
