#pragma once

namespace pelvarin {

// Two ways of counting meet in the windows. A list entry is a position in a list, combo box, grid or
// control array and counts from 0, as Qt does; a group or unit number counts from 1, as the group
// table and the data file do. These two functions are the only place one becomes the other, so every
// crossing is named where it happens, and a bare `+ 1` / `- 1` between the two is a fault to look for.
// "Nothing chosen" crosses as well: entry -1 (Qt's no current entry) is number 0 (no group), and back.
constexpr int numberOfEntry(int entry)
{
    return entry + 1;
}

constexpr int entryOfNumber(int number)
{
    return number - 1;
}

static_assert(numberOfEntry(0) == 1 && entryOfNumber(1) == 0);
static_assert(numberOfEntry(-1) == 0 && entryOfNumber(0) == -1);

} // namespace pelvarin
