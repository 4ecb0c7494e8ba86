#pragma once

#include "core/GroupTable.h"

#include <QDialog>
#include <QFontMetricsF>
#include <QLabel>
#include <QString>

// What the three unit entry dialogs share: how they sit on screen (their texts are in ui/common/Messages.h).
namespace pelvarin::entry {

// A fixed single border: title bar and close box, no maximise or minimise button, no resizing
// (the size itself comes from the form).
inline void useFixedSingleBorder(QDialog& dialog)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog.setFixedSize(dialog.size());
}

// The layout is drawn for "ＭＳ Ｐゴシック", whose kana are narrower than those of the Gothic fonts a
// machine without it falls back to. There a label whose sentence would be cut off at its edge gets a
// smaller size instead; with the designed font every label keeps its size.
inline void shrinkLabelsToFit(QWidget& window)
{
    constexpr double SmallestPointSize = 6.0;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        QFont font = label->font();
        const double designed = font.pointSizeF();
        while (font.pointSizeF() > SmallestPointSize &&
               QFontMetricsF(font).horizontalAdvance(label->text()) > label->width())
            font.setPointSizeF(font.pointSizeF() - 0.5);
        if (font.pointSizeF() != designed)
            label->setFont(font);
    }
}

// The editor always has a group selected when it opens a dialog; this keeps a dialog from
// indexing past the table if it ever has not.
inline bool isGroupIndex(const GroupTable& table, int g)
{
    return g >= 1 && g <= table.UnitGroupNumber();
}

} // namespace pelvarin::entry
