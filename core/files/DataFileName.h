#pragma once

namespace pelvarin {

// The data file's name, beside the program and in the per-user folder alike.
inline constexpr char DataFileName[] = "Pelvarin.dat";

} // namespace pelvarin
