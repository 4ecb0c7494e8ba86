#pragma once

#include "ui/common/Twips.h"

#include <QRect>
#include <QSize>

namespace pelvarin::test {

// A place and a size as a design writes them (in twips), in the pixels a window test compares.
constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width), pixelsFromTwips(height));
}

constexpr QSize twipsSize(int width, int height)
{
    return QSize(pixelsFromTwips(width), pixelsFromTwips(height));
}

} // namespace pelvarin::test
