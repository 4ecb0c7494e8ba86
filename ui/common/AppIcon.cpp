#include "AppIcon.h"

namespace pelvarin {

namespace {

// The sizes in data/icons/, kept as resources under :/pelvarin/icons/.
constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

} // namespace

QIcon applicationIcon()
{
    QIcon icon;
    for (int size : IconSizes)
        icon.addFile(QStringLiteral(":/pelvarin/icons/pelvarin-%1.png").arg(size), QSize(size, size));
    return icon;
}

QPixmap applicationPixmap(int size)
{
    return applicationIcon().pixmap(QSize(size, size));
}

} // namespace pelvarin
