#pragma once

#include <QRect>
#include <QSize>

namespace pelvarin {

// Layouts are designed in twips; on screen one pixel stands for 15 twips.
constexpr int twips(int t)
{
    return t / 15;
}
constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}
constexpr QSize twipsSize(int width, int height)
{
    return QSize(twips(width), twips(height));
}

} // namespace pelvarin
