#pragma once

#include <QString>

#include <vector>

namespace pelvarin::test {

// The value rule as users meet it: typed into a value box or given as the converter's VALUE. The value
// boxes and the converter fold full-width digits first, so the result line repeats the folded text.
struct ValueCase
{
    QString typed;
    QString shown; // as the result line repeats it
    QString value; // the value's number text; empty when the text is not a value
};

inline std::vector<ValueCase> valueCases()
{
    return {
        {QStringLiteral("1.5万"), QStringLiteral("1.5万"), QStringLiteral("15000")},
        {QStringLiteral("１．５万"), QStringLiteral("1.5万"), QStringLiteral("15000")},
        {QStringLiteral("2億"), QStringLiteral("2億"), QStringLiteral("200000000")},
        {QStringLiteral("1兆"), QStringLiteral("1兆"), QStringLiteral("1000000000000")},
        {QStringLiteral("-3万"), QStringLiteral("-3万"), QStringLiteral("-30000")}, // a value, not an option
        {QStringLiteral("1e2万"), QStringLiteral("1e2万"), QStringLiteral("1000000")},
        {QStringLiteral("1e305兆"), {}, {}}, // beyond a double
        {QStringLiteral("万"), {}, {}},
        {QStringLiteral("1万万"), {}, {}},
        {QStringLiteral("1万5000"), {}, {}},
        {QStringLiteral("1.5 万"), {}, {}},
        {QStringLiteral("1.5　万"), {}, {}}, // a full-width blank
    };
}

} // namespace pelvarin::test
