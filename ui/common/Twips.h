#pragma once

namespace pelvarin {

// Layouts are designed in twips; on screen one pixel stands for 15 twips. The pixels a length of
// `twips` twips covers.
constexpr int pixelsFromTwips(int twips)
{
    return twips / 15;
}

} // namespace pelvarin
