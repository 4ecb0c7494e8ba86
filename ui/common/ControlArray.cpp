/*
 * Adds the same pixel growth to the current dialog, frame and lower controls, so a second call
 * grows them again; tab order is linked pair by pair.
 */
#include "ControlArray.h"

#include <QDialog>

namespace pelvarin {

void growForMembers(QDialog& dialog, QWidget& frame, const QList<QWidget*>& below, const ControlArrayLayout& layout,
                    int members)
{
    const int growth = layout.growth(members);
    if (growth == 0)
        return;
    // A dialog with a fixed size would clamp a plain resize().
    dialog.setFixedSize(dialog.width(), dialog.height() + growth);
    frame.resize(frame.width(), frame.height() + growth);
    for (QWidget* control : below)
        control->move(control->pos() + QPoint(0, growth));
}

void chainTabOrder(const QList<QWidget*>& order)
{
    // A list of zero or one control links nothing.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace pelvarin
