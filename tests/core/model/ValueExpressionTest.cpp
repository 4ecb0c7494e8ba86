#include "core/model/ValueExpression.h"
#include "core/format/DataFile.h"
#include "core/model/MyriadReading.h"
#include "core/model/ValueText.h"
#include "core/uses/ConvertResultText.h"

#include "tests/core/QtPrint.h"
#include "tests/support/ExpressionCases.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace pelvarin::test {
namespace {

int unitNumber(const clsUnitGroup& group, const QString& name)
{
    for (int k = 1; k <= group.UnitNumber; ++k)
        if (group.Get_UnitName(k) == name)
            return k;
    return 0;
}

TEST(ValueExpressionTest, SharedCases)
{
    GroupTable table;
    ASSERT_TRUE(readDataBytes(crlfLines(expressionDataLines()), table, [](const QString&) {}).ok());
    const clsUnitGroup& group = table.UnitGroup(1);
    for (const ExpressionCase& c : expressionCases()) {
        const QString folded = foldFullWidthNumber(c.typed);
        EXPECT_TRUE(isValueExpression(folded)) << c.typed.toStdString();
        const ConvertResult result =
            ConvertResultText(table, 1, unitNumber(group, c.from), unitNumber(group, c.to), folded);
        if (c.answer.isEmpty()) {
            EXPECT_NE(result.status, ConvertResult::Ok) << c.typed.toStdString();
            EXPECT_EQ(ConvertRefusalText(result, QStringLiteral("\r\n")), c.message.join(QStringLiteral("\r\n")))
                << c.typed.toStdString();
        } else {
            EXPECT_EQ(folded, c.shown);
            EXPECT_EQ(result.text, u' ' + c.shown + QStringLiteral(" [") + c.from + QStringLiteral("] = ") + c.answer +
                                       QStringLiteral(" [") + c.to + u']')
                << c.typed.toStdString();
        }
    }
}

TEST(ValueExpressionTest, WhatIsNoExpressionIsReadAsTheValueRuleReadsIt)
{
    // Values the value rule reads keep their signs and exponents, and their reading: -1e-400 is -0 as
    // before. A text with no operator and no parenthesis is refused as a whole, with no place.
    for (const char16_t* text : {u"-3", u"+2.5", u"1e-5", u"-1e-400", u"-3万", u"1e400", u"abc", u"", u"1,5"})
        EXPECT_FALSE(isValueExpression(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
    EXPECT_EQ(readValueExpression(u"1e-5").status, ExpressionValue::NotAnExpression);

    // Places count characters, a surrogate pair as one, from the first character of the text as typed.
    const struct
    {
        QString text;
        qsizetype position;
    } places[] = {
        {QStringLiteral("𠀋+1"), 1}, {QStringLiteral("1+𠀋"), 3}, {QStringLiteral("𠀋𠀋+"), 1},
        {QStringLiteral("  1+"), 5}, {QStringLiteral("1+　"), 4},
    };
    for (const auto& c : places) {
        const ExpressionValue read = readValueExpression(c.text);
        EXPECT_EQ(read.status, ExpressionValue::NotNumeric) << c.text.toStdString();
        EXPECT_EQ(read.position, c.position) << c.text.toStdString();
    }

    // The value is exact; the edges of a double's range are numbers, what lies past them is not.
    EXPECT_EQ(readValueExpression(u"1/3").value,
              ExactNumber::fraction(ExactNumber::Integer(1), ExactNumber::Integer(3)));
    EXPECT_EQ(readValueExpression(u"1.79769313486232e308*1").status, ExpressionValue::Ok);
    EXPECT_EQ(readValueExpression(u"1.79769313486233e308*1").status, ExpressionValue::NumberTooLarge);
    EXPECT_EQ(readValueExpression(u"4.94065645841247e-324*1").status, ExpressionValue::Ok);
    EXPECT_EQ(readValueExpression(u"4.9e-324*1").status, ExpressionValue::NumberTooSmall);
    EXPECT_EQ(readValueExpression(u"0e-999999999*1").status, ExpressionValue::Ok);
    EXPECT_EQ(readValueExpression(u"1e400/1").status, ExpressionValue::NumberTooLarge);
    EXPECT_EQ(readValueExpression(u"1e400/1").position, 1);
    // 10^400 itself is within the bound, a tenth more is not.
    EXPECT_EQ(readValueExpression(u"1e200*1e200").status, ExpressionValue::Ok);
    EXPECT_EQ(readValueExpression(u"1e200*1e200*1.1").status, ExpressionValue::OutOfRange);
    // The first fault from the left is the one told: a place before a later division by zero.
    EXPECT_EQ(readValueExpression(u"1/0+").status, ExpressionValue::NotNumeric);
    // An operator of 256 characters of signs is read in a loop, not by recursion.
    EXPECT_EQ(readValueExpression(QString(255, u'-') + u'1').value, ExactNumber(-1));
}

TEST(MyriadReadingTest, Cases)
{
    const struct
    {
        QString answer;
        QString reading; // empty: no line
    } cases[] = {
        {QStringLiteral("123456789.5"), QStringLiteral("1億2345万6789.5")},
        {QStringLiteral("30000"), QStringLiteral("3万")},
        {QStringLiteral("2000000000000"), QStringLiteral("2兆")},
        {QStringLiteral("1.5E+16"), QStringLiteral("1京5000兆")},
        {QStringLiteral("1.23456789012346E+16"), QStringLiteral("1京2345兆6789億123万4600")},
        {QStringLiteral("100000001"), QStringLiteral("1億1")},
        {QStringLiteral("100000000.5"), QStringLiteral("1億0.5")},
        {QStringLiteral("-123456"), QStringLiteral("-12万3456")},
        {QStringLiteral("10000.25"), QStringLiteral("1万0.25")},
        {QStringLiteral("9.99999999999999E+19"), QStringLiteral("9999京9999兆9999億9990万")},
        {QStringLiteral("9999"), {}},
        {QStringLiteral("9999.5"), {}},
        {QStringLiteral("1E+20"), {}},
        {QStringLiteral("0.5"), {}},
        {QStringLiteral("1E-05"), {}},
        {QStringLiteral("0"), {}},
        {QStringLiteral("abc"), {}},
        {QString(), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(myriadReading(c.answer), c.reading) << c.answer.toStdString();
}

} // namespace
} // namespace pelvarin::test
