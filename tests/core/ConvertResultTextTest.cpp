/*
 * Runs the one-line unit conversion against a small table built in memory and checks both the
 * status and the exact text it returns. Each row of the case list becomes one run of the
 * parameterised test, which builds its own table, so no run can affect another. Rows that fail
 * expect an empty text, and a separate test pins the Japanese messages kept for such failures.
 */
#include "core/uses/ConvertResultText.h"
#include "core/Texts.h"
#include "core/format/CommonFunction.h"

#include "GroupBuilders.h"
#include "QtPrint.h"

#include <gtest/gtest.h>

namespace pelvarin {
namespace {

struct ConvertCase
{
    // Positions count from 1, in the order the test appends its groups: g 1 is the pressure group,
    // g 2 the metre group, so 0 and 3 fall just outside.
    int g, s, t;
    QString v;
    ConvertResult::Status status;
    QString text;
};

// GoogleTest finds this by argument-dependent lookup when it prints a case; the quotes make blanks
// in the value visible.
void PrintTo(const ConvertCase& c, std::ostream* os)
{
    *os << c.g << ',' << c.s << ',' << c.t << ",\"" << c.v.toStdString() << '"';
}

class ConvertResultTextTest : public ::testing::TestWithParam<ConvertCase>
{
};

TEST_P(ConvertResultTextTest, ResultLine)
{
    GroupTable table;
    table.append(test::pressureGroup());
    table.append(test::metreGroup());
    // Must be taken before the conversion, or the last check would compare the table with itself.
    const QByteArray before = dataFileBytes(table);

    const ConvertCase& c = GetParam();
    const ConvertResult result = ConvertResultText(table, c.g, c.s, c.t, c.v);
    EXPECT_EQ(result.status, c.status);
    // QString treats null and empty as equal, so the failing rows' QString() matches either.
    EXPECT_EQ(result.text, c.text);
    EXPECT_EQ(dataFileBytes(table), before); // reads the table only
}

using S = ConvertResult::Status;

// The typed value is echoed untrimmed, while the result is formatted from the number: "1e3" stays
// as typed but gives 1000000. 1e306 is readable, yet times 1000 it passes the largest double,
// hence OutOfRange; 1e400 cannot be held at all, hence TooLarge. The last row has both a bad
// position and a bad value, and fixes that the position is reported first.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertResultTextTest,
    ::testing::Values(ConvertCase{1, 1, 2, QStringLiteral("2"), S::Ok, QStringLiteral(" 2 [kPa] = 2000 [Pa]")},
                      ConvertCase{1, 2, 1, QStringLiteral("2"), S::Ok, QStringLiteral(" 2 [Pa] = 0.002 [kPa]")},
                      ConvertCase{2, 1, 2, QStringLiteral("5"), S::Ok, QStringLiteral(" 5 [m] = 500 [cm]")},
                      ConvertCase{1, 1, 1, QStringLiteral("5"), S::Ok, QStringLiteral(" 5 [kPa] = 5 [kPa]")},
                      ConvertCase{1, 1, 2, QStringLiteral("  2  "), S::Ok, QStringLiteral("   2   [kPa] = 2000 [Pa]")},
                      ConvertCase{1, 1, 2, QStringLiteral("1e3"), S::Ok, QStringLiteral(" 1e3 [kPa] = 1000000 [Pa]")},
                      ConvertCase{1, 1, 2, QStringLiteral("-2.5"), S::Ok, QStringLiteral(" -2.5 [kPa] = -2500 [Pa]")},
                      ConvertCase{1, 1, 2, QStringLiteral("+.5"), S::Ok, QStringLiteral(" +.5 [kPa] = 500 [Pa]")},
                      ConvertCase{1, 1, 2, QStringLiteral("-0"), S::Ok, QStringLiteral(" -0 [kPa] = 0 [Pa]")},
                      ConvertCase{1, 2, 1, QStringLiteral("1e-400"), S::Ok, QStringLiteral(" 1e-400 [Pa] = 0 [kPa]")},
                      ConvertCase{1, 1, 2, QStringLiteral("1e12"), S::Ok, QStringLiteral(" 1e12 [kPa] = 1E+15 [Pa]")},
                      ConvertCase{1, 1, 2, QStringLiteral("1.79769313486232E+308"), S::OutOfRange, QString()},
                      ConvertCase{1, 1, 2, QStringLiteral("1e306"), S::OutOfRange, QString()},
                      ConvertCase{1, 1, 2, QStringLiteral("-1e306"), S::OutOfRange, QString()},
                      ConvertCase{1, 1, 2, QStringLiteral("abc"), S::NotNumeric, QString()},
                      ConvertCase{1, 1, 2, QString(), S::NotNumeric, QString()},
                      ConvertCase{1, 1, 2, QStringLiteral("   "), S::NotNumeric, QString()},
                      ConvertCase{1, 1, 2, QStringLiteral("1,5"), S::NotNumeric, QString()},
                      ConvertCase{1, 1, 2, QStringLiteral("1e400"), S::TooLarge, QString()},
                      ConvertCase{1, 1, 2, QStringLiteral("\t2"), S::NotNumeric, QString()},
                      // Positions that a stale list may still show
                      ConvertCase{0, 1, 2, QStringLiteral("2"), S::BadIndex, QString()},
                      ConvertCase{3, 1, 2, QStringLiteral("2"), S::BadIndex, QString()},
                      ConvertCase{1, 0, 2, QStringLiteral("2"), S::BadIndex, QString()},
                      ConvertCase{1, 1, 3, QStringLiteral("2"), S::BadIndex, QString()},
                      ConvertCase{1, 3, 1, QStringLiteral("abc"), S::BadIndex, QString()}));

TEST(ConvertResultText, MessagesForTheCaller)
{
    EXPECT_EQ(texts::valueNotNumeric(), QStringLiteral("変換前の数値には数値を入れてください。"));
    EXPECT_EQ(texts::valueTooLarge(), QStringLiteral("変換前の数値が大きすぎます。"));
    EXPECT_EQ(texts::resultOutOfRange(), QStringLiteral("変換結果が数値の範囲を超えました。"));
}

} // namespace
} // namespace pelvarin
