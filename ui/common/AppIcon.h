#pragma once

#include <QIcon>
#include <QPixmap>

namespace pelvarin {

// The program's icon, drawn from its SVG at whatever size a window, a task bar or a picture box asks
// for, so it stays sharp everywhere without a set of bitmaps.
QIcon applicationIcon();

// The icon as a picture of size x size device-independent pixels.
QPixmap applicationPixmap(int size);

} // namespace pelvarin
