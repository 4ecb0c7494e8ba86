/*
 * Checks the conversion of typed text between two units of a group, by status and by exact text.
 * ConvertResultText gives a whole line with both unit names, ConvertNumberText the number alone;
 * both take the table, then the positions of the group, the source unit and the target unit, then
 * the value as typed. Positions count from 1. Each conversion test fills a table of its own, from
 * small made-up groups or from the bundled data, so no test depends on another having run.
 */
#include "core/uses/ConvertResultText.h"
#include "core/Texts.h"
#include "core/format/CommonFunction.h"
#include "core/format/DataFile.h"

#include "tests/core/GroupBuilders.h"
#include "tests/core/QtPrint.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace pelvarin {
namespace {

// One row of the table below: g, s and t are the positions of the group, the source unit and the
// target unit, and v is the text as typed. They are passed on unchecked, since some rows are meant
// to be out of range. In a row whose status is not Ok the expected text is empty, so a refused
// conversion must not leave half a line behind.
struct ConvertCase
{
    int g, s, t;
    QString v;
    ConvertResult::Status status;
    QString text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ConvertCase; without it a failing row would be shown as raw bytes. It prints the inputs only, as
// the failed comparison prints the expected values itself.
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
    // Taken before the conversion, as the table's whole file image: a change to anything the file
    // format writes would show in the comparison at the end.
    const QByteArray before = dataFileBytes(table);

    const ConvertCase& c = GetParam();
    const ConvertResult result = ConvertResultText(table, c.g, c.s, c.t, c.v);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.text, c.text);
    EXPECT_EQ(dataFileBytes(table), before); // reads the table only
}

using S = ConvertResult::Status;

// The typed text is echoed untouched between two single spaces, so two blanks on either side of
// the 2 become three, and -0 stays -0 on the left while the answer is 0. Blanks around a number
// are accepted, a leading tab is not. TooLarge and TooSmall concern the value itself (1e400,
// 1e-400); OutOfRange concerns the answer: 1e306 can be read, but times 1000 it is 1e309, past the
// largest double. Positions are judged before the text, so the last row gives BadIndex although
// abc is not a number.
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
                      ConvertCase{1, 2, 1, QStringLiteral("1e-400"), S::TooSmall, QString()},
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

// Answers are exact wherever the file's digits pin the ratio: the value times the number each factor stands
// for, rounded once to 15 digits, half away from zero. Binary arithmetic gave 0.999999999999999 for the first.
TEST(ConvertResultText, ExactAnswers)
{
    GroupTable table;
    // The bundled groups are loaded first and the two made-up ones appended after them, so that
    // one loop can look up both kinds by name. A failed load ends the test here.
    ASSERT_TRUE(test::readBundledData(table).ok());
    // A user's own factors: 15 arbitrary digits read as written; a negative factor.
    table.append(clsUnitGroup::fromTwoUnits(StoredName(QStringLiteral("独自")), StoredName(QStringLiteral("a")),
                                            StoredName(QStringLiteral("b")), 2.71828182845905));
    // Row is the source and column the target: c to d is -0.333333333333333, d to c is -3. The
    // first is read as -1/3, so 3 c gives exactly -1 d, and -0.5 d gives 1.5 c.
    table.append(test::makeGroup(QStringLiteral("符号"), {QStringLiteral("c"), QStringLiteral("d")},
                                 {{1, -0.333333333333333}, {-3, 1}}));
    // Groups and units are given by name, so the rows hold even if the order of the data file
    // changes. Values may end in a Japanese multiplier: 3万 ft is 30000 ft, hence 10000 yd, and 1兆
    // km is 1e12 km, hence 1E+24 nm. The number is left empty where the conversion is refused.
    const struct
    {
        const char* group;
        const char* from;
        const char* to;
        QString value;
        ConvertResult::Status status;
        QString number;
    } cases[] = {
        {"長さ", "ft", "yd", QStringLiteral("3"), S::Ok, QStringLiteral("1")},
        {"質量(尺貫法)", "kg", "貫", QStringLiteral("3"), S::Ok, QStringLiteral("0.8")},
        {"長さ(尺貫法)", "尺", "間", QStringLiteral("3"), S::Ok, QStringLiteral("0.5")},
        {"時間", "時間", "日", QStringLiteral("1.5"), S::Ok, QStringLiteral("0.0625")},
        {"質量(尺貫法)", "kg", "匁", QStringLiteral("29.4"), S::Ok, QStringLiteral("7840")},
        {"質量(尺貫法)", "kg", "匁", QStringLiteral("15"), S::Ok, QStringLiteral("4000")},
        {"長さ", "m", "in", QStringLiteral("2.286"), S::Ok, QStringLiteral("90")},
        // A pinned pair of large magnitude, 37399467675/463, pinned by au to m and m to 海里.
        {"長さ", "au", "海里", QStringLiteral("1"), S::Ok, QStringLiteral("80776388.0669546")},
        // Defined through π: the file's digits are all there is.
        {"角度", "rad", "度", QStringLiteral("1"), S::Ok, QStringLiteral("57.2957795130823")},
        // 7 x 2.71828182845905 is 19.02797279921335, a tie: half away from zero.
        {"独自", "a", "b", QStringLiteral("7"), S::Ok, QStringLiteral("19.0279727992134")},
        {"独自", "a", "b", QStringLiteral("-7"), S::Ok, QStringLiteral("-19.0279727992134")},
        {"長さ", "ft", "yd", QStringLiteral("-3"), S::Ok, QStringLiteral("-1")},
        {"符号", "c", "d", QStringLiteral("3"), S::Ok, QStringLiteral("-1")},
        {"符号", "d", "c", QStringLiteral("-0.5"), S::Ok, QStringLiteral("1.5")},
        {"長さ", "m", "m", QStringLiteral("1.000000000000005"), S::Ok, QStringLiteral("1.00000000000001")},
        {"長さ", "ft", "yd", QStringLiteral("3万"), S::Ok, QStringLiteral("10000")},
        {"長さ", "m", "km", QStringLiteral("1.5億"), S::Ok, QStringLiteral("150000")},
        {"長さ", "km", "nm", QStringLiteral("1兆"), S::Ok, QStringLiteral("1E+24")},
        {"長さ", "nm", "km", QStringLiteral("3"), S::Ok, QStringLiteral("3E-12")},
        {"長さ", "m", "m", QStringLiteral("4.94065645841247E-324"), S::Ok, QStringLiteral("4.94065645841247E-324")},
        // An answer beyond a double either way; today's binary product printed 0 for the first.
        {"長さ", "mm", "km", QStringLiteral("1e-320"), S::OutOfRange, QString()},
        {"長さ", "光年", "mm", QStringLiteral("1e300"), S::OutOfRange, QString()},
        // A value below the smallest double is refused from its exponent, before any number is built.
        {"長さ", "m", "ft", QStringLiteral("1e-999999999"), S::TooSmall, QString()},
        {"長さ", "m", "ft", QStringLiteral("-1e-330"), S::TooSmall, QString()},
    };
    for (const auto& c : cases) {
        const int g = table.groupNamed(QString::fromUtf8(c.group));
        // Position 0 means that the name was not found. The assertion stops the test before that 0
        // is used to fetch a group, and the rows after it do not run.
        ASSERT_NE(g, 0) << c.group;
        const int s = table.UnitGroup(g).unitNamed(QString::fromUtf8(c.from));
        const int t = table.UnitGroup(g).unitNamed(QString::fromUtf8(c.to));
        ASSERT_TRUE(s != 0 && t != 0) << c.from << ' ' << c.to;
        const ConvertResult result = ConvertNumberText(table, g, s, t, c.value);
        EXPECT_EQ(result.status, c.status) << c.value.toStdString() << ' ' << c.from << ' ' << c.to;
        EXPECT_EQ(result.text, c.number) << c.value.toStdString() << ' ' << c.from << ' ' << c.to;
    }
}

// A value of many digits is read exactly too, all its digits counting (a pasted number, a script's argument).
TEST(ConvertResultText, ALongValueCountsEveryDigit)
{
    GroupTable table;
    // The yard factor has only 15 digits but is read as 1/3, so the length of the typed value is
    // what this test puts under load.
    table.append(test::makeGroup(QStringLiteral("長さ"), {QStringLiteral("ft"), QStringLiteral("yd")},
                                 {{1, 0.333333333333333}, {3, 1}}));
    // 1.777... is just under 16/9, and a third of it just under 16/27 = 0.592592592592592592...,
    // whose 15th digit rounds up to 3.
    const QString sevens = QStringLiteral("1.") + QString(100000, u'7');
    EXPECT_EQ(ConvertNumberText(table, 1, 1, 2, sevens).text, QStringLiteral("0.592592592592593"));
    // Digits far past the 15th round as they must: 0.999... carries up, 1.00000000000000444... does not.
    const QString nines = QStringLiteral("0.") + QString(100000, u'9') + QStringLiteral("e-14");
    // Source and target are the same unit, so the factor is 1 and only the rounding of the typed
    // value is tested, here and below.
    EXPECT_EQ(ConvertNumberText(table, 1, 1, 1, nines).text, QStringLiteral("1E-14"));
    // One digit and 14 decimals make the 15 that are kept, so the first digit dropped is a 4 and
    // the answer is 1. The final 5 is there to catch rounding done in steps: it would carry
    // through all the fours and give 1.00000000000001.
    const QString fours = QStringLiteral("1.00000000000000") + QString(100000, u'4') + u'5';
    EXPECT_EQ(ConvertNumberText(table, 1, 1, 1, fours).text, QStringLiteral("1"));
}

// Pins the wording letter for letter. The first three messages speak of the value before
// conversion, the last of the result, the same split as between the statuses TooLarge and
// OutOfRange.
TEST(ConvertResultText, MessagesForTheCaller)
{
    EXPECT_EQ(texts::valueNotNumeric(), QStringLiteral("変換前の数値には数値を入れてください。"));
    EXPECT_EQ(texts::valueTooSmall(), QStringLiteral("変換前の数値が小さすぎます。"));
    EXPECT_EQ(texts::valueTooLarge(), QStringLiteral("変換前の数値が大きすぎます。"));
    EXPECT_EQ(texts::resultOutOfRange(), QStringLiteral("変換結果が数値の範囲を超えました。"));
}

} // namespace
} // namespace pelvarin
