#pragma once

#include "core/model/GroupTable.h"

namespace pelvarin::test {

// The largest table the editor allows: 50 groups of 50 units with Japanese names (code page 932),
// about 2 MB as a data file, so that a save takes long enough to be interrupted part-way.
GroupTable largestTable();
// A small table of two groups that differs from largestTable() in every byte count.
GroupTable smallTable();

} // namespace pelvarin::test
