#pragma once

#include "ValueCases.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace pelvarin::test {

// A value worked out as an expression, as users meet it: typed into a value box or given as the converter's
// VALUE, in a group of the four units below. The value boxes and the converter fold full-width digits and
// signs first, so the result line repeats the folded text; the other full-width forms stay as typed.
struct ExpressionCase
{
    QString typed;
    QString from, to;
    QString shown;  // the folded text, as the result line repeats it
    QString answer; // the answer's number text; empty when the expression is refused
    // The refusal's lines, for a window to join with CR LF and the converter to print one by one.
    QStringList message;
};

inline QStringList expressionDataLines()
{
    return {QStringLiteral(" 1 "),
            QString(),
            QStringLiteral("長さ,4,m,cm,ft,in"),
            QStringLiteral("1,100,3.28083989501312,39.3700787401575"),
            QStringLiteral("0.01,1,0.0328083989501312,0.393700787401575"),
            QStringLiteral("0.3048,30.48,1,12"),
            QStringLiteral("0.0254,2.54,0.0833333333333333,1")};
}

inline std::vector<ExpressionCase> expressionCases()
{
    const auto value = [](const QString& typed, const QString& shown, const QString& answer) {
        return ExpressionCase{typed, QStringLiteral("m"), QStringLiteral("m"), shown, answer, {}};
    };
    const auto refused = [](const QString& typed, const QStringList& message) {
        return ExpressionCase{typed, QStringLiteral("m"), QStringLiteral("m"), {}, {}, message};
    };
    const auto at = [&](int position) { return QStringList{NotAValue, QStringLiteral("（%1 文字目）").arg(position)}; };
    const QString tooLong = QStringLiteral("式が長すぎます。");
    return {
        // Precedence, left to right among equals, parentheses, signs.
        value(QStringLiteral("1+2*3"), QStringLiteral("1+2*3"), QStringLiteral("7")),
        value(QStringLiteral("(1+2)*3"), QStringLiteral("(1+2)*3"), QStringLiteral("9")),
        value(QStringLiteral("10-4-3"), QStringLiteral("10-4-3"), QStringLiteral("3")),
        value(QStringLiteral("12/3/2"), QStringLiteral("12/3/2"), QStringLiteral("2")),
        value(QStringLiteral("2*(3+(4-1))"), QStringLiteral("2*(3+(4-1))"), QStringLiteral("12")),
        value(QStringLiteral("2*-3"), QStringLiteral("2*-3"), QStringLiteral("-6")),
        value(QStringLiteral(" 1 + 2 "), QStringLiteral(" 1 + 2 "), QStringLiteral("3")),
        // A leading minus makes a value of the converter's argument, not an option.
        value(QStringLiteral("-(1+2)"), QStringLiteral("-(1+2)"), QStringLiteral("-3")),
        // The input method's forms and blanks.
        value(QStringLiteral("１＋２×３"), QStringLiteral("1+2×3"), QStringLiteral("7")),
        value(QStringLiteral("（１＋２）÷３"), QStringLiteral("（1+2）÷3"), QStringLiteral("1")),
        value(QStringLiteral("６　／　４"), QStringLiteral("6　／　4"), QStringLiteral("1.5")),
        value(QStringLiteral("2 ＊ 3 − 1"), QStringLiteral("2 ＊ 3 - 1"), QStringLiteral("5")),
        // Exact: a third of a foot is 4 inches, and binary fractions leave nothing behind.
        {QStringLiteral("1/3"),
         QStringLiteral("ft"),
         QStringLiteral("in"),
         QStringLiteral("1/3"),
         QStringLiteral("4"),
         {}},
        {QStringLiteral("-1/3"),
         QStringLiteral("ft"),
         QStringLiteral("in"),
         QStringLiteral("-1/3"),
         QStringLiteral("-4"),
         {}},
        {QStringLiteral("(1/3)*3"),
         QStringLiteral("m"),
         QStringLiteral("cm"),
         QStringLiteral("(1/3)*3"),
         QStringLiteral("100"),
         {}},
        value(QStringLiteral("0.1+0.2-0.3"), QStringLiteral("0.1+0.2-0.3"), QStringLiteral("0")),
        value(QStringLiteral("1e15+0.3-1e15"), QStringLiteral("1e15+0.3-1e15"), QStringLiteral("0.3")),
        // Marks after a number, and exponents with their signs.
        value(QStringLiteral("1.5万+5000"), QStringLiteral("1.5万+5000"), QStringLiteral("20000")),
        value(QStringLiteral("2×3万"), QStringLiteral("2×3万"), QStringLiteral("60000")),
        value(QStringLiteral("1e-3*2E+3"), QStringLiteral("1e-3*2E+3"), QStringLiteral("2")),
        // Digit grouping inside an expression, by the value rule.
        value(QStringLiteral("1,000+1"), QStringLiteral("1,000+1"), QStringLiteral("1001")),
        value(QStringLiteral("３９，８００万÷２"), QStringLiteral("39，800万÷2"), QStringLiteral("199000000")),
        refused(QStringLiteral("2+1,00"), at(3)),
        // What cannot be read, at the first character that cannot, or one past the end.
        refused(QStringLiteral("1+"), at(3)),
        refused(QStringLiteral("(1+2"), at(5)),
        refused(QStringLiteral("1+2)"), at(4)),
        refused(QStringLiteral("()"), at(2)),
        refused(QStringLiteral("2(3)"), at(2)),
        refused(QStringLiteral("(2)3"), at(4)),
        refused(QStringLiteral("2^3"), at(2)),
        refused(QStringLiteral("(1+2)万"), at(6)),
        refused(QStringLiteral("1 万+1"), at(3)),
        refused(QStringLiteral("1 000+1"), at(3)),
        refused(QStringLiteral("1.2.3+1"), at(1)),
        refused(QStringLiteral("2e*3"), at(2)),
        refused(QStringLiteral("１２×ａ"), at(4)),
        refused(QStringLiteral("坪+1"), at(1)),
        // Numbers beyond a double, and results along the way beyond 10^±400.
        refused(QStringLiteral("1/0"), {QStringLiteral("0 で割ることはできません。")}),
        refused(QStringLiteral("1/(2-2)"), {QStringLiteral("0 で割ることはできません。")}),
        refused(QStringLiteral("1e309+1"), {TooLarge}),
        refused(QStringLiteral("1e-999999999+1"), {TooSmall}),
        refused(QStringLiteral("1e200*1e201"), {QStringLiteral("変換結果が数値の範囲を超えました。")}),
        refused(QStringLiteral("1/1e200/1e201"), {QStringLiteral("変換結果が数値の範囲を超えました。")}),
        // The two limits: 256 characters and 32 parentheses open at once.
        value(QStringLiteral("11") + QStringLiteral("+1").repeated(127),
              QStringLiteral("11") + QStringLiteral("+1").repeated(127), QStringLiteral("138")),
        refused(QStringLiteral("1") + QStringLiteral("+1").repeated(128), {tooLong}),
        value(QStringLiteral("(").repeated(32) + u'1' + QStringLiteral(")").repeated(32),
              QStringLiteral("(").repeated(32) + u'1' + QStringLiteral(")").repeated(32), QStringLiteral("1")),
        refused(QStringLiteral("(").repeated(33) + u'1' + QStringLiteral(")").repeated(33), {tooLong}),
    };
}

} // namespace pelvarin::test
