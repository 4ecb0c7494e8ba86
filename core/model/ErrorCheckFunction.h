#pragma once

#include <QString>

namespace pelvarin {

// The validity rules. Each returns true when the value is acceptable and shows nothing;
// the caller words the rejection. Blanks count and are not trimmed here.
// The lengths are clsUnitGroup::GroupNameMaxLength and UnitNameMaxLength.
bool GroupNameCheck(const QString& value); // not empty, at most 14 characters, no ASCII comma
bool UnitNameCheck(const QString& value);  // not empty, at most 8 characters, no ASCII comma
bool ConvValCheck(const QString& value);   // numeric text, not 0, no ASCII comma
bool ConvValCheck(double value);           // not 0

} // namespace pelvarin
