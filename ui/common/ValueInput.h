#pragma once

class QLineEdit;

namespace pelvarin {

// Folds what is committed to box (typed or pasted) as foldFullWidthNumber (core/ValueText.h) does; text
// still being composed by an input method is left alone until it is committed.
void foldFullWidthNumbersIn(QLineEdit& box);

} // namespace pelvarin
