#pragma once

#include <QString>
#include <QStringView>

namespace pelvarin {

// An answer read in 万進法, the way a Japanese reader says a large number: number text (NumberText.h) of a
// magnitude of at least 10^4 and below 10^20, as "1億2345万6789.5". The digits are the text's own, with
// the places it rounded away as zeros: 1.5E+16 is 1京5000兆, never more digits than the answer has. A
// group of four places that is zero is left out and none has leading zeros; the decimal part follows
// the last group ("1億0.5"). Empty for a smaller or larger magnitude, or a text that is not number text:
// there the digits read as they are.
QString myriadReading(QStringView numberText);

} // namespace pelvarin
