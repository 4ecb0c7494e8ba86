#pragma once

#include "GroupTable.h"

#include <QString>
#include <QStringList>

namespace pelvarin {

struct ConvertResult
{
    enum Status {
        Ok,         // text holds the result line
        NotNumeric, // "変換前の数値には数値を入れてください。"
        OutOfRange, // the product is beyond the range of a double: "変換結果が数値の範囲を超えました。"
        BadIndex    // g, s or t lies outside the table (a stale list); nothing to convert
    };
    Status status = NotNumeric;
    QString text;
};

// Converts value text v from unit s to unit t of group g (all 1-based):
// " " v " [" unit s "] = " number text of the product " [" unit t "]". Reads the table only.
ConvertResult ConvertResultText(const GroupTable& table, int g, int s, int t, const QString& v);

// The same conversion by the same rule, giving only the number text of the product (what a table of
// values or a spreadsheet wants); fails in the same cases as ConvertResultText.
ConvertResult ConvertNumberText(const GroupTable& table, int g, int s, int t, const QString& v);

// The two factors behind a conversion from unit s to unit t of group g, as the result box shows them
// under the result line: "1 [s] = F [t]" and "1 [t] = R [s]", F and R the group's factors (s, t) and
// (t, s) in number text. Empty when g, s or t lies outside the table.
QStringList ConvertFactorLines(const GroupTable& table, int g, int s, int t);

} // namespace pelvarin
