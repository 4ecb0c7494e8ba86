#pragma once

#include <QFont>
#include <QStringList>

namespace pelvarin {

// "ＭＳ Ｐゴシック" first, then the Japanese Gothic fonts a machine may have instead.
QStringList japaneseFontFamilies();

// The window font at pointSize ("ＭＳ Ｐゴシック" and its fall-backs).
QFont japaneseFont(double pointSize = 9.0, bool bold = false, bool italic = false);

// Gives widget and all its children the Japanese font families, keeping each one's size and style
// as the form set them.
void applyJapaneseFonts(class QWidget* widget);

} // namespace pelvarin
