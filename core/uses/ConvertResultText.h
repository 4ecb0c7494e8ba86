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
        Ok,             // text holds the result line
        NotNumeric,     // v is neither a value (ValueText.h) nor an expression (ValueExpression.h)
        TooSmall,       // v, or a number of the expression, is not 0 but below the smallest positive double
        TooLarge,       // v, or a number of the expression, is beyond the largest double
        DivisionByZero, // the expression divides by 0
        TooLong,        // the expression is beyond its limits
        OutOfRange,     // the product, or a result along the way of the expression, is beyond range
        BadIndex        // g, s or t lies outside the table (a stale list); nothing to convert
    };
    Status status = NotNumeric;
    QString text;
    // Where an expression could not be read, as a 1-based character (ValueExpression.h); 0 for a value
    // that is no expression, which is refused as a whole.
    qsizetype position = 0;
    QString number = {}; // Ok, from ConvertResultText: the number text of the product, which the line holds
};

// What the user is told when a conversion is refused: the catalogue's message, lines joined by lineEnd (CR LF
// in a window, LF on the converter's stderr). Empty for Ok and BadIndex, which tell nothing.
QString ConvertRefusalText(const ConvertResult& result, const QString& lineEnd);

// Converts value text v, read exactly by the value rule (1.5万 is 15000) or worked out exactly as an
// expression (1/3, ValueExpression.h), from unit s to unit t of group g (all 1-based):
// " " v " [" unit s "] = " number text of the product " [" unit t "]". The product is v times the number
// factor (s, t) stands for (clsUnitGroup::factorReading), computed exactly and rounded once to 15 digits,
// half away from zero: 3 ft is 1 yd, never 0.999999999999999. Beyond a double's range either way it is
// OutOfRange. Reads the table only (the group keeps the readings it computed).
ConvertResult ConvertResultText(const GroupTable& table, int g, int s, int t, const QString& v);

// Whether value text v reads as a value for a conversion, by the rule ConvertResultText reads it with (an
// expression too); a conversion of it can then fail only for its product's range or the units chosen.
bool isConversionValue(const QString& v);

// The same conversion by the same rule, giving only the number text of the product (what a table of
// values or a spreadsheet wants); fails in the same cases as ConvertResultText.
ConvertResult ConvertNumberText(const GroupTable& table, int g, int s, int t, const QString& v);

// Value text v in unit s of group g, read exactly (an expression too), as the compounds the group's chains give
// (Compounds.h); none where v is not a value or g or s lies outside the table.
std::vector<Compound> ConvertCompounds(const GroupTable& table, int g, int s, const QString& v);
// Those compounds each in the result line's form, the compound in place of the number and unit:
// " " v " [" unit s "] = " compound, as " 1 [m] = 3尺3寸".
QStringList ConvertCompoundLines(const GroupTable& table, int g, int s, const QString& v);

// The two factors behind a conversion from unit s to unit t of group g, as the result box shows them
// under the result line: "1 [s] = F [t]" and "1 [t] = R [s]", F and R the group's factors (s, t) and
// (t, s) in number text. Empty when g, s or t lies outside the table.
QStringList ConvertFactorLines(const GroupTable& table, int g, int s, int t);

} // namespace pelvarin
