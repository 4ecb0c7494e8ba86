#include "core/model/ValueText.h"
#include "core/model/NumberText.h"
#include "core/uses/ConvertResultText.h"

#include "tests/core/GroupBuilders.h"
#include "tests/core/QtPrint.h"
#include "tests/support/ValueCases.h"

#include <gtest/gtest.h>

#include <limits>

namespace pelvarin::test {
namespace {

TEST(ValueTextTest, SharedCases)
{
    GroupTable table;
    table.append(metreGroup());
    for (const ValueCase& c : valueCases()) {
        const QString folded = foldFullWidthNumber(c.typed);
        const std::optional<double> value = readValueText(folded);
        const ConvertResult converted = ConvertNumberText(table, 1, 1, 1, folded);
        if (c.value.isEmpty()) {
            EXPECT_FALSE(value.has_value()) << c.typed.toStdString();
            const ConvertResult::Status refusal = c.refusal == TooLarge   ? ConvertResult::TooLarge
                                                  : c.refusal == TooSmall ? ConvertResult::TooSmall
                                                                          : ConvertResult::NotNumeric;
            EXPECT_EQ(converted.status, refusal) << c.typed.toStdString();
        } else {
            EXPECT_EQ(folded, c.shown);
            ASSERT_TRUE(value.has_value()) << c.typed.toStdString();
            EXPECT_EQ(numberText(*value), c.value) << c.typed.toStdString();
            EXPECT_EQ(converted.text, c.value) << c.typed.toStdString();
        }
    }
}

TEST(ValueTextTest, TheMarksAreTheValueRulesAloneAndTheNumberIsReadOnceExactly)
{
    // Blanks around the whole text go, as numeric text trims them; other blanks and marks are not values.
    const struct
    {
        QString text;
        std::optional<double> value;
    } cases[] = {
        {QStringLiteral("  2万  "), 20000},
        {QStringLiteral("+2兆"), 2e12},
        {QStringLiteral("0.1万"), 1000},
        {QStringLiteral("-1e-400万"), std::nullopt}, // too small, refused as the conversion refuses it
        {QStringLiteral("1.5\t万"), std::nullopt},
        {QStringLiteral("1.5万 万"), std::nullopt},
        {QStringLiteral("万1"), std::nullopt},
        {QStringLiteral("1e万"), std::nullopt},
        {QStringLiteral("1e9999999999999999999万"), std::nullopt},
        {QStringLiteral("0e999万"), 0}, // zero is never too large
        // 1e296 兆 is the number text of the largest double, which numeric text reads as that double.
        {QStringLiteral("1.79769313486232e296兆"), std::numeric_limits<double>::max()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readValueText(c.text), c.value) << c.text.toStdString();
    // The number and its mark are read as one decimal, rounded once: 0.035 times 10^4 in doubles is
    // 350.00000000000006, 0.009 times 10^8 899999.9999999999.
    EXPECT_EQ(readValueText(u"0.035万"), 350.0);
    EXPECT_EQ(readValueText(u"0.009億"), 900000.0);

    // The data file and the factor boxes read numeric text, which knows no marks.
    EXPECT_FALSE(isNumericText(u"1.5万"));
    EXPECT_EQ(foldFullWidthNumber(QStringLiteral("－１．５Ｅ＋２万ｘ")), QStringLiteral("-1.5E+2万ｘ"));
}

} // namespace
} // namespace pelvarin::test
