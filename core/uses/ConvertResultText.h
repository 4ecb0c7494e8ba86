#pragma once

#include "core/model/GroupTable.h"
#include "core/uses/Compounds.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace pelvarin {

struct ConvertResult
{
    enum Status {
        Ok,         // text holds the result line
        NotNumeric, // v is not a value (ValueText.h): "変換前の数値には数値を入れてください。"
        TooSmall,   // v is not 0 but below the smallest positive double: "変換前の数値が小さすぎます。"
        TooLarge,   // v is a value beyond the range of a double: "変換前の数値が大きすぎます。"
        OutOfRange, // the product is beyond the range of a double: "変換結果が数値の範囲を超えました。"
        BadIndex    // g, s or t lies outside the table (a stale list); nothing to convert
    };
    Status status = NotNumeric;
    QString text;
};

// Converts value text v, read exactly by the value rule (1.5万 is 15000), from unit s to unit t of group g
// (all 1-based):
// " " v " [" unit s "] = " number text of the product " [" unit t "]". The product is v times the number
// factor (s, t) stands for (clsUnitGroup::factorReading), computed exactly and rounded once to 15 digits,
// half away from zero: 3 ft is 1 yd, never 0.999999999999999. Beyond a double's range either way it is
// OutOfRange. Reads the table only (the group keeps the readings it computed).
ConvertResult ConvertResultText(const GroupTable& table, int g, int s, int t, const QString& v);

// The same conversion by the same rule, giving only the number text of the product (what a table of
// values or a spreadsheet wants); fails in the same cases as ConvertResultText.
ConvertResult ConvertNumberText(const GroupTable& table, int g, int s, int t, const QString& v);

// Value text v in unit s of group g, read exactly, as the compounds the group's chains give (Compounds.h);
// none where v is not a value or g or s lies outside the table.
std::vector<Compound> ConvertCompounds(const GroupTable& table, int g, int s, const QString& v);
// Those compounds each in the result line's form, the compound in place of the number and unit:
// " " v " [" unit s "] = " compound, as " 1 [m] = 3尺3寸".
QStringList ConvertCompoundLines(const GroupTable& table, int g, int s, const QString& v);

// The two factors behind a conversion from unit s to unit t of group g, as the result box shows them
// under the result line: "1 [s] = F [t]" and "1 [t] = R [s]", F and R the group's factors (s, t) and
// (t, s) in number text. Empty when g, s or t lies outside the table.
QStringList ConvertFactorLines(const GroupTable& table, int g, int s, int t);

} // namespace pelvarin
