#pragma once

#include <QString>

class QLineEdit;

namespace pelvarin {

// The full-width digits, signs, full stop and E that a Japanese input method commits, as the ASCII
// characters the number rule reads (１２３ becomes 123); every other character stays as it is.
QString foldFullWidthNumber(const QString& text);

// Folds what is committed to box (typed or pasted) as foldFullWidthNumber does; text still being
// composed by an input method is left alone until it is committed.
void foldFullWidthNumbersIn(QLineEdit& box);

} // namespace pelvarin
