#pragma once

#include <QString>

#include <vector>

namespace pelvarin::test {

// The value rule as users meet it: typed into a value box or given as the converter's VALUE. The value
// boxes and the converter fold full-width digits first, so the result line repeats the folded text; the
// blanks and grouping commas stay as typed.
struct ValueCase
{
    QString typed;
    QString shown;   // as the result line repeats it
    QString value;   // the value's number text; empty when the text is refused
    QString refusal; // the message of a refused text
};

inline const QString NotAValue = QStringLiteral("変換前の数値には数値を入れてください。");
inline const QString TooLarge = QStringLiteral("変換前の数値が大きすぎます。");
inline const QString TooSmall = QStringLiteral("変換前の数値が小さすぎます。");

inline std::vector<ValueCase> valueCases()
{
    const auto value = [](const QString& typed, const QString& shown, const QString& number) {
        return ValueCase{typed, shown, number, {}};
    };
    const auto refused = [](const QString& typed, const QString& message = NotAValue) {
        return ValueCase{typed, {}, {}, message};
    };
    return {
        value(QStringLiteral("1.5万"), QStringLiteral("1.5万"), QStringLiteral("15000")),
        value(QStringLiteral("１．５万"), QStringLiteral("1.5万"), QStringLiteral("15000")),
        value(QStringLiteral("2億"), QStringLiteral("2億"), QStringLiteral("200000000")),
        value(QStringLiteral("1兆"), QStringLiteral("1兆"), QStringLiteral("1000000000000")),
        value(QStringLiteral("-3万"), QStringLiteral("-3万"), QStringLiteral("-30000")), // a value, not an option
        value(QStringLiteral("1e2万"), QStringLiteral("1e2万"), QStringLiteral("1000000")),
        // Full-width blanks around the value, as an input method leaves them.
        value(QStringLiteral("3　"), QStringLiteral("3　"), QStringLiteral("3")),
        value(QStringLiteral("　 3万　"), QStringLiteral("　 3万　"), QStringLiteral("30000")),
        // Digit grouping before any point, exponent or mark.
        value(QStringLiteral("1,000"), QStringLiteral("1,000"), QStringLiteral("1000")),
        value(QStringLiteral("12,345.5"), QStringLiteral("12,345.5"), QStringLiteral("12345.5")),
        value(QStringLiteral("39,800万"), QStringLiteral("39,800万"), QStringLiteral("398000000")),
        value(QStringLiteral("-1,234,567"), QStringLiteral("-1,234,567"), QStringLiteral("-1234567")),
        value(QStringLiteral("１，０００"), QStringLiteral("1，000"), QStringLiteral("1000")),
        value(QStringLiteral("2,500e3"), QStringLiteral("2,500e3"), QStringLiteral("2500000")),
        refused(QStringLiteral("万")),
        refused(QStringLiteral("-万")),
        refused(QStringLiteral("1万万")),
        refused(QStringLiteral("1万5000")),
        refused(QStringLiteral("1.5 万")),
        refused(QStringLiteral("1.5　万")), // a full-width blank before the mark
        refused(QStringLiteral("1　000")),  // or inside the number
        refused(QStringLiteral("1,00")),
        refused(QStringLiteral("1,000,00")),
        refused(QStringLiteral(",5")),
        refused(QStringLiteral("0,001")),
        refused(QStringLiteral("1.000,5")),
        refused(QStringLiteral("1,000，000")), // the two commas mixed
        refused(QStringLiteral("1,0000")),
        refused(QStringLiteral("1,000 万")),
        // Beyond a double either way, decided from the exponent before the digits are expanded.
        refused(QStringLiteral("1e309"), TooLarge),
        refused(QStringLiteral("-1e309"), TooLarge),
        refused(QStringLiteral("1e305万"), TooLarge),
        refused(QStringLiteral("1,000e306"), TooLarge),
        refused(QStringLiteral("1e9999999999999999999"), TooLarge),
        refused(QStringLiteral("1e-400"), TooSmall),
        refused(QStringLiteral("　-1,000e-334万"), TooSmall),
        refused(QStringLiteral("1e-999999999"), TooSmall),
    };
}

} // namespace pelvarin::test
