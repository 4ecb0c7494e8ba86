#pragma once

#include <QIcon>
#include <QPixmap>

namespace pelvarin {

// The program's icon: the raster sizes rendered from data/pelvarin.svg (tools/make-icons.sh), from which Qt
// picks the nearest size and scales it for any other. Bitmaps need no SVG module, which a Qt for Windows
// built from Debian's sources does not have, and cost nothing to draw at start-up.
QIcon applicationIcon();

// The icon as a picture of size x size device-independent pixels.
QPixmap applicationPixmap(int size);

} // namespace pelvarin
