#pragma once

#include <QFont>
#include <QStringList>

namespace pelvarin {

// "ＭＳ Ｐゴシック" first, then the Japanese Gothic fonts a machine may have instead.
QStringList japaneseFontFamilies();

// Gives widget and all its children the Japanese font families, keeping each one's size and style
// as the form set them.
void applyJapaneseFonts(class QWidget* widget);

} // namespace pelvarin
