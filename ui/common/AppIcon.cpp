#include "AppIcon.h"

#include <QImage>
#include <QImageReader>

#include <vector>

namespace pelvarin {

namespace {

// The sizes in data/icons/, kept as resources under :/pelvarin/icons/.
constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The pictures decoded once per process: every window sets the icon, and decoding the eight sizes takes
// longer than drawing the main window. They are kept as images, which need no running application, in the
// form a pixmap holds, so that making the icon only copies them.
const std::vector<QImage>& iconImages()
{
    static const std::vector<QImage> images = [] {
        std::vector<QImage> decoded;
        for (int size : IconSizes) {
            // Told the format, the reader takes its own PNG decoder at once; left to guess, it first asks
            // every image-format plugin installed whether it reads PNG, and so loads them all.
            QImageReader reader(QStringLiteral(":/pelvarin/icons/pelvarin-%1.png").arg(size), "png");
            reader.setAutoDetectImageFormat(false);
            decoded.push_back(reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
        return decoded;
    }();
    return images;
}

} // namespace

QIcon applicationIcon()
{
    QIcon icon;
    for (const QImage& image : iconImages())
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

QPixmap applicationPixmap(int size)
{
    return applicationIcon().pixmap(QSize(size, size));
}

} // namespace pelvarin
