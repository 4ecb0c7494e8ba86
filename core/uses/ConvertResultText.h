#pragma once

#include "core/model/GroupTable.h"

#include <QString>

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

} // namespace pelvarin
