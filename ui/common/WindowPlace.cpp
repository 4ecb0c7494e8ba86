#include "WindowPlace.h"

#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <limits>

namespace pelvarin {

namespace {

// p moved as little as needed for a window of `size` at it to lie within room (at room's top left where
// it is larger).
QPoint intoRoom(QPoint p, QSize size, const QRect& room)
{
    return {std::max(room.left(), std::min(p.x(), room.right() + 1 - size.width())),
            std::max(room.top(), std::min(p.y(), room.bottom() + 1 - size.height()))};
}

qint64 coveredArea(const QRect& window, const QList<QRect>& keepClear)
{
    qint64 area = 0;
    for (const QRect& part : keepClear) {
        const QRect covered = window.intersected(part);
        if (!covered.isEmpty())
            area += qint64(covered.width()) * covered.height();
    }
    return area;
}

} // namespace

QPoint placeBeside(const QRect& owner, QSize size, const QRect& room, const QList<QRect>& keepClear)
{
    // Each side as wanted, then slid along that side only.
    const QPoint right(owner.right() + 1, owner.top());
    const QPoint left(owner.left() - size.width(), owner.top());
    const QPoint below(owner.left(), owner.bottom() + 1);
    const auto along = [&](QPoint p, bool vertical) {
        const QPoint in = intoRoom(p, size, room);
        return vertical ? QPoint(p.x(), in.y()) : QPoint(in.x(), p.y());
    };
    for (const QPoint p : {along(right, true), along(left, true), along(below, false)}) {
        if (room.contains(QRect(p, size)))
            return p;
    }
    // None fits: on the screen, beside the owner's parts the user works in rather than over them.
    QList<QPoint> candidates;
    for (const QPoint p : {right, left, below}) {
        const QPoint in = intoRoom(p, size, room);
        candidates << in;
        for (const QRect& part : keepClear) {
            candidates << intoRoom(QPoint(in.x(), part.bottom() + 1), size, room)
                       << intoRoom(QPoint(part.right() + 1, in.y()), size, room)
                       << intoRoom(QPoint(part.left() - size.width(), in.y()), size, room);
        }
    }
    QPoint best = candidates.first();
    qint64 leastCovered = std::numeric_limits<qint64>::max();
    for (const QPoint p : candidates) {
        const qint64 covered = coveredArea(QRect(p, size), keepClear);
        if (covered < leastCovered) {
            leastCovered = covered;
            best = p;
        }
    }
    return best;
}

void restorePlace(QWidget& window, QPoint topLeft)
{
    if (QWindow* native = window.windowHandle())
        native->setPosition(topLeft);
}

} // namespace pelvarin
