/*
 * Tests how one unit group is read from lines of text, and the reader that supplies those lines.
 * DataGetFromFile takes a group from a LineReader as a leading line whose content is ignored, a
 * header with name, count and unit names, and then one line of factors per unit. It answers Good,
 * Bad for content it refuses, or ReadFault when the lines run out. The reader keeps its place
 * between calls, so groups follow one another, and its line number shows how far a failed read
 * went. The later tests use the reader alone, over text and over bytes, including fields too long
 * to keep.
 */
#include "core/model/clsUnitGroup.h"
#include "core/text/LineReader.h"

#include "tests/core/GroupBuilders.h"
#include "tests/core/QtPrint.h"
#include "tests/support/MessageRecorder.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace pelvarin {
namespace {

using test::factorsOf;
using test::MessageRecorder;
using test::namesOf;

// Shown for a bad factor only. A bad header and an early end are reported by the result alone,
// without a message.
const QString Error3 = QStringLiteral("ここでエラー3");

// Every line gets an end, the last one too. An empty list therefore gives no line at all, while a
// list with one empty string gives one empty line; the EarlyEnd rows rely on that difference.
QString crlf(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

// The header and factor lines of a group of n units u1..un where every factor is 2 (off the diagonal).
QStringList groupLines(int n, const QString& countField)
{
    // The count is passed as text apart from n, so that a row can pair "3.5" with the four units
    // it should round to.
    QString header = QStringLiteral("g,") + countField;
    for (int i = 1; i <= n; ++i)
        header += QStringLiteral(",u%1").arg(i);
    // The empty string is the line that precedes every header. With it a group of n units takes n
    // + 2 lines, for example 52 for 50 units.
    QStringList lines{QString(), header};
    for (int i = 1; i <= n; ++i) {
        QStringList row;
        for (int j = 1; j <= n; ++j)
            row << (i == j ? QStringLiteral("1") : QStringLiteral("2"));
        lines << row.join(u',');
    }
    return lines;
}

QStringList pressure(const QString& header, const QString& row1 = QStringLiteral("1,1000"),
                     const QString& row2 = QStringLiteral("0.001,1"))
{
    return {QString(), header, row1, row2};
}

struct ReadCase
{
    const char* why;
    QStringList lines;
    GroupReadResult result;
    bool error3;  // "ここでエラー3" shown (once)
    int stopLine; // the line the read ended on
    // Looked at only when the result is Good, so rows that expect a failure leave it out.
    int units = 0;
};

// GoogleTest finds this by its name and argument type and prints the row's description in place of
// the struct's raw bytes. It has to stay in the same namespace as ReadCase.
void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.why;
}

// Empty because the rows carry all the data; the name ties the three suites Headers, Factors and
// EarlyEnd to the single test body.
class DataGetFromFileTest : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(DataGetFromFileTest, Outcome)
{
    const ReadCase& c = GetParam();
    const QString text = crlf(c.lines);
    LineReader reader(text);
    clsUnitGroup group;
    MessageRecorder messages;
    EXPECT_EQ(group.DataGetFromFile(reader, messages.notifier()), c.result);
    // The whole list is compared, so a message shown twice fails as surely as a missing one.
    EXPECT_EQ(messages.texts, c.error3 ? QStringList{Error3} : QStringList{});
    // The first failure ends the read at once: the lines after it stay unread.
    EXPECT_EQ(reader.lineNumber(), c.stopLine);
    if (c.result == GroupReadResult::Good) {
        EXPECT_EQ(group.UnitNumber, c.units);
    }
}

const QString Header = QStringLiteral("圧力,2,kPa,Pa");
using R = GroupReadResult;

INSTANTIATE_TEST_SUITE_P(
    Headers, DataGetFromFileTest,
    ::testing::Values(
        ReadCase{"worked example", pressure(Header), R::Good, false, 4, 2},
        ReadCase{"count 1", {QString(), QStringLiteral("圧力,1,kPa"), QStringLiteral("1")}, R::Bad, false, 2},
        ReadCase{"count 51", groupLines(51, QStringLiteral("51")), R::Bad, false, 2},
        ReadCase{"count 50", groupLines(50, QStringLiteral("50")), R::Good, false, 52, 50},
        ReadCase{"count 0", pressure(QStringLiteral("圧力,0,kPa,Pa")), R::Bad, false, 2},
        ReadCase{"count -2", pressure(QStringLiteral("圧力,-2,kPa,Pa")), R::Bad, false, 2},
        ReadCase{"count of letters", pressure(QStringLiteral("圧力,two,kPa,Pa")), R::Bad, false, 2},
        ReadCase{"count empty", pressure(QStringLiteral("圧力,,kPa,Pa")), R::Bad, false, 2},
        ReadCase{"no count field", pressure(QStringLiteral("圧力")), R::Bad, false, 2},
        ReadCase{"empty header", pressure(QString()), R::Bad, false, 2},
        ReadCase{"count 1e400", pressure(QStringLiteral("圧力,1e400,kPa,Pa")), R::Bad, false, 2},
        ReadCase{"count with blanks", pressure(QStringLiteral("圧力, 2 ,kPa,Pa")), R::Good, false, 4, 2},
        ReadCase{"count 2.5 gives 2", pressure(QStringLiteral("圧力,2.5,kPa,Pa")), R::Good, false, 4, 2},
        ReadCase{"count 3.5 gives 4", groupLines(4, QStringLiteral("3.5")), R::Good, false, 6, 4},
        ReadCase{"count 1.5 gives 2", pressure(QStringLiteral("圧力,1.5,kPa,Pa")), R::Good, false, 4, 2},
        ReadCase{"count 1.4 gives 1", pressure(QStringLiteral("圧力,1.4,kPa,Pa")), R::Bad, false, 2},
        ReadCase{"count 0.5 gives 0", pressure(QStringLiteral("圧力,0.5,kPa,Pa")), R::Bad, false, 2},
        ReadCase{"count 50.5 gives 50", groupLines(50, QStringLiteral("50.5")), R::Good, false, 52, 50},
        ReadCase{"count 50.51 gives 51", groupLines(51, QStringLiteral("50.51")), R::Bad, false, 2},
        ReadCase{"count 1e1", groupLines(10, QStringLiteral("1e1")), R::Good, false, 12, 10},
        ReadCase{"group name of 14", pressure(QStringLiteral("単位変換単位変換単位変換単位,2,kPa,Pa")), R::Good, false,
                 4, 2},
        ReadCase{"group name of 15", pressure(QStringLiteral("単位変換単位変換単位変換単位x,2,kPa,Pa")), R::Bad, false,
                 2},
        ReadCase{"empty group name", pressure(QStringLiteral(",2,kPa,Pa")), R::Bad, false, 2},
        ReadCase{"empty unit name between commas", pressure(QStringLiteral("圧力,2,,Pa")), R::Bad, false, 2},
        ReadCase{"last unit name missing", pressure(QStringLiteral("圧力,2,kPa")), R::Bad, false, 2},
        ReadCase{"last unit name empty", pressure(QStringLiteral("圧力,2,kPa,")), R::Bad, false, 2},
        ReadCase{"unit name of 9", pressure(QStringLiteral("圧力,2,kPa,abcdefghi")), R::Bad, false, 2},
        ReadCase{"unit name of 8", pressure(QStringLiteral("圧力,2,kPa,abcdefgh")), R::Good, false, 4, 2},
        ReadCase{"more names than units", pressure(QStringLiteral("圧力,2,kPa,Pa,bar,,")), R::Good, false, 4, 2}));

// A factor must be a finite number other than zero after conversion, so 1e-400, which becomes 0,
// and 1e400, which overflows, both fail. The sign is free, and the diagonal need not be 1. Fields
// past the unit count are ignored, which is why "1,1,000" is good: it reads as 1 and 1, and the
// "000" is a surplus field.
INSTANTIATE_TEST_SUITE_P(
    Factors, DataGetFromFileTest,
    ::testing::Values(
        ReadCase{"factor 0", pressure(Header, QStringLiteral("1,0")), R::Bad, true, 3},
        ReadCase{"factor 0.0", pressure(Header, QStringLiteral("1,0.0")), R::Bad, true, 3},
        ReadCase{"factor -0", pressure(Header, QStringLiteral("-0,1000")), R::Bad, true, 3},
        ReadCase{"factor rounding to 0", pressure(Header, QStringLiteral("1,1e-400")), R::Bad, true, 3},
        ReadCase{"empty factor field", pressure(Header, QStringLiteral("1,")), R::Bad, true, 3},
        ReadCase{"fewer fields than units", pressure(Header, QStringLiteral("1")), R::Bad, true, 3},
        ReadCase{"empty factor line", pressure(Header, QString()), R::Bad, true, 3},
        ReadCase{"factor of letters", pressure(Header, QStringLiteral("1,abc")), R::Bad, true, 3},
        ReadCase{"factor inf", pressure(Header, QStringLiteral("1,inf")), R::Bad, true, 3},
        ReadCase{"factor nan", pressure(Header, QStringLiteral("1,nan")), R::Bad, true, 3},
        ReadCase{"factor beyond a double", pressure(Header, QStringLiteral("1,1e400")), R::Bad, true, 3},
        ReadCase{"factor with a grouping comma", pressure(Header, QStringLiteral("1,1,000")), R::Good, false, 4, 2},
        ReadCase{"bad factor on the second line", pressure(Header, QStringLiteral("1,1000"), QStringLiteral("0,1")),
                 R::Bad, true, 4},
        ReadCase{"factors with blanks", pressure(Header, QStringLiteral(" 1 , 1000 ")), R::Good, false, 4, 2},
        ReadCase{"more factors than units", pressure(Header, QStringLiteral("1,1000,x,,")), R::Good, false, 4, 2},
        ReadCase{"negative factors", pressure(Header, QStringLiteral("-1,-1000")), R::Good, false, 4, 2}));

// Too few lines is a ReadFault and not Bad, whatever the lines before the end held. The stop line
// is then the number of lines that were there.
INSTANTIATE_TEST_SUITE_P(
    EarlyEnd, DataGetFromFileTest,
    ::testing::Values(
        ReadCase{"no line at all", {}, R::ReadFault, false, 0},
        ReadCase{"only the empty line", {QString()}, R::ReadFault, false, 1},
        ReadCase{"no factor line", {QString(), Header}, R::ReadFault, false, 2},
        ReadCase{"one factor line of two", {QString(), Header, QStringLiteral("1,1000")}, R::ReadFault, false, 3}));

TEST(DataGetFromFile, FillsTheGroup)
{
    // Surplus is planted on purpose: a first line with content, a third unit name and a third
    // factor. None of it may reach the group.
    const QString text = crlf({QStringLiteral("whatever it holds"), QStringLiteral(" 圧力 ,2, kPa ,Pa,bar"),
                               QStringLiteral("1,1E+03,7"), QStringLiteral("1E-07,1")});
    LineReader reader(text);
    clsUnitGroup group;
    ASSERT_EQ(group.DataGetFromFile(reader, Notify()), GroupReadResult::Good);
    EXPECT_EQ(group.GroupName, QStringLiteral(" 圧力 ")); // blanks are part of a name
    EXPECT_EQ(namesOf(group), QStringList({QStringLiteral(" kPa "), QStringLiteral("Pa")}));
    // The doubles are compared exactly, so 1E-07 has to convert to the very value the compiler
    // gives 1e-7.
    EXPECT_EQ(factorsOf(group), (std::vector<std::vector<double>>{{1, 1000}, {1e-7, 1}}));
    // Exactly four lines were taken, and nothing is left over for a next group.
    EXPECT_TRUE(reader.atEnd());
}

TEST(DataGetFromFile, EveryLineEnd)
{
    const QStringList lines = pressure(Header);
    for (const QString& end : {QStringLiteral("\r\n"), QStringLiteral("\r"), QStringLiteral("\n")}) {
        // The same four lines with one kind of line end throughout, after the last line as well.
        const QString text = lines.join(end) + end;
        LineReader reader(text);
        clsUnitGroup group;
        ASSERT_EQ(group.DataGetFromFile(reader, Notify()), GroupReadResult::Good) << int(end.size());
        EXPECT_EQ(factorsOf(group), (std::vector<std::vector<double>>{{1, 1000}, {0.001, 1}}));
        EXPECT_EQ(namesOf(group), QStringList({QStringLiteral("kPa"), QStringLiteral("Pa")}));
    }
    // Mixed, and without a line end after the last line.
    const QString mixed = QStringLiteral("\n圧力,2,kPa,Pa\r1,1000\r\n0.001,1");
    // LF, CR and CR LF in one text, and the last line closed only by the end of the text. It still
    // counts as a full line, or the second factor line would be missing.
    LineReader reader(mixed);
    clsUnitGroup group;
    EXPECT_EQ(group.DataGetFromFile(reader, Notify()), GroupReadResult::Good);
}

TEST(DataGetFromFile, GroupsFollowOneAnother)
{
    // Four lines for the first group and five for the second, which gives the line number 9 below.
    // Had the first read taken a line too many, the second would start in the wrong place.
    const QString text = crlf(pressure(Header) + groupLines(3, QStringLiteral("3")));
    LineReader reader(text);
    clsUnitGroup first;
    clsUnitGroup second;
    ASSERT_EQ(first.DataGetFromFile(reader, Notify()), GroupReadResult::Good);
    ASSERT_EQ(second.DataGetFromFile(reader, Notify()), GroupReadResult::Good);
    EXPECT_EQ(second.UnitNumber, 3);
    EXPECT_EQ(reader.lineNumber(), 9);
    clsUnitGroup third;
    // With no line left, a further read is a ReadFault, the same answer as for a group cut short.
    EXPECT_EQ(third.DataGetFromFile(reader, Notify()), GroupReadResult::ReadFault);
}

TEST(DataGetFromFile, HugeHeaderLine)
{
    // A million commas after the names: the fields past the last name are never looked at.
    const QString text = QStringLiteral("\r\n圧力,2,kPa,Pa") + QString(1'000'000, u',') + QStringLiteral("\r\n1,1000") +
                         QString(1'000'000, u',') + QStringLiteral("\r\n0.001,1\r\n");
    LineReader reader(text);
    clsUnitGroup group;
    EXPECT_EQ(group.DataGetFromFile(reader, Notify()), GroupReadResult::Good);
    // The million commas after 1000 must not disturb the factor either.
    EXPECT_EQ(factorsOf(group), (std::vector<std::vector<double>>{{1, 1000}, {0.001, 1}}));
}

TEST(LineReader, SplitsAtEveryLineEnd)
{
    // A line end closes a line and does not open another, so "a\r\n" is one line and not two. Only
    // CR directly followed by LF is a pair: "a\n\rb" has two line ends with an empty line between
    // them, and so has "a\r\r\nb".
    const struct
    {
        QString text;
        QStringList lines;
    } cases[] = {
        {QString(), {}},
        {QStringLiteral("a"), {QStringLiteral("a")}},
        {QStringLiteral("a\r\n"), {QStringLiteral("a")}},
        {QStringLiteral("a\r\nb\rc\nd"),
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}},
        {QStringLiteral("\r\n\r\n"), {QString(), QString()}},
        {QStringLiteral("a\r\r\nb"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {QStringLiteral("a\n\rb"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {QStringLiteral("\r"), {QString()}},
    };
    for (const auto& c : cases) {
        LineReader reader(c.text);
        QStringList lines;
        while (const std::optional<QStringView> line = reader.next()) {
            // Copied into a string of its own, so the list does not hang on the view the reader
            // handed out.
            lines << line->toString();
            // The number is that of the line just returned, counted from 1.
            EXPECT_EQ(reader.lineNumber(), lines.size());
        }
        EXPECT_EQ(lines, c.lines) << c.text.toStdString();
        EXPECT_TRUE(reader.atEnd());
        // Asking again after the end must go on giving nothing.
        EXPECT_FALSE(reader.next());
    }
}

} // namespace
} // namespace pelvarin

namespace pelvarin {
namespace {

// A reader over bytes, as the front half hands a file to it.
struct BytesReader
{
    explicit BytesReader(const QByteArray& bytes)
    {
        // The order matters: QBuffer takes new data only while it is closed.
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
    }
    // Declared before the reader because members are made in this order and the reader is given
    // the buffer. The buffer is opened only in the constructor's body, after the reader exists, so
    // reading can start no earlier than that.
    QBuffer buffer;
    LineReader reader{buffer, TextEncoding::Cp932};
};

TEST(LineReader, KeepsFieldsUpToTheLimitAndReadsPastTheRest)
{
    const QByteArray longest(MaxFieldBytes, 'a');
    const QByteArray tooLong(MaxFieldBytes + 1, 'b');
    // Five fields, of which three are asked for: one exactly at the limit, one a byte over it, and
    // "c". The "d" and "e" have to be passed over without spilling into the next line.
    BytesReader bytes(longest + ',' + tooLong + ",c,d,e\r\nnext\r\n");
    const LineFields* fields = bytes.reader.nextFields(3);
    ASSERT_NE(fields, nullptr);
    EXPECT_EQ(fields->size(), 3u) << "the fields after the kept ones are read past";
    EXPECT_EQ(fields->at(0).size(), MaxFieldBytes);
    EXPECT_FALSE(fields->tooLong(0));
    // A field over the limit is flagged and left empty, not cut short, so that its beginning
    // cannot be taken for the whole value.
    EXPECT_TRUE(fields->tooLong(1));
    EXPECT_TRUE(fields->at(1).isEmpty());
    EXPECT_EQ(fields->at(2), QStringLiteral("c"));
    EXPECT_TRUE(fields->at(5).isEmpty()) << "a field the line lacks is empty";
    ASSERT_NE(bytes.reader.nextFields(1), nullptr);
    // The end of the input is a null pointer, and the failed call does not raise the line number.
    EXPECT_EQ(bytes.reader.nextFields(1), nullptr);
    EXPECT_EQ(bytes.reader.lineNumber(), 2);
}

TEST(LineReader, LinesAndFieldsCrossTheBlocksItReads)
{
    // Lines of every length around the reader's block, with a CR LF that may fall on either side.
    for (const qsizetype length : {qsizetype(256 * 1024 - 1), qsizetype(256 * 1024), qsizetype(256 * 1024 + 1)}) {
        // At 256 * 1024 - 1 bytes of line, the CR is byte 262144 of the input and the LF the one
        // after it, so a block of 256 KiB ends between them. The other two lengths move the pair
        // past that edge.
        QByteArray line(length, 'x');
        line[length - 2] = ',';
        BytesReader bytes(line + "\r\n" + "1,2\r\n");
        // The long line is skipped and not split, though its first field is nearly as long as the
        // line.
        ASSERT_TRUE(bytes.reader.skipLine());
        const LineFields* fields = bytes.reader.nextFields(2);
        ASSERT_NE(fields, nullptr) << length;
        EXPECT_EQ(fields->at(0), QStringLiteral("1")) << length;
        EXPECT_EQ(fields->at(1), QStringLiteral("2")) << length;
        EXPECT_EQ(bytes.reader.lineNumber(), 2) << length << ": a CR LF across two blocks is one line end";
        EXPECT_TRUE(bytes.reader.atEnd());
        // The position counts bytes: the line, 2 for its CR LF and 5 for "1,2\r\n", which makes
        // length + 7.
        EXPECT_EQ(bytes.reader.position(), length + 7);
    }
}

TEST(DataGetFromFile, AFieldTooLongToKeepMakesTheGroupBad)
{
    // All ASCII, so the number of characters is the number of bytes and the field is exactly one
    // byte over the limit.
    const QString huge(MaxFieldBytes + 1, u'1');
    // Numeric text that reads as 2 and as 1: too long to keep, although it would be a good count or factor.
    const QString longTwo = QStringLiteral("2.") + QString(MaxFieldBytes, u'0');
    const QString longOne = QStringLiteral("1.") + QString(MaxFieldBytes, u'0');
    // The first four rows put the long field where it is needed: group name, count, unit name,
    // factor. As with other bad content, only the factor brings the message. The last row has long
    // fields just where the group ignores them: the leading line, a surplus name and a surplus
    // factor.
    const struct
    {
        QStringList lines;
        bool error3;
    } cases[] = {
        {{QString(), huge + QStringLiteral(",2,a,b"), QStringLiteral("1,2"), QStringLiteral("0.5,1")}, false},
        {{QString(), QStringLiteral("g,") + longTwo + QStringLiteral(",a,b"), QStringLiteral("1,2"),
          QStringLiteral("0.5,1")},
         false},
        {{QString(), QStringLiteral("g,2,a,") + huge, QStringLiteral("1,2"), QStringLiteral("0.5,1")}, false},
        {{QString(), QStringLiteral("g,2,a,b"), QStringLiteral("1,") + longOne, QStringLiteral("0.5,1")}, true},
        // Where the field is not kept, its length does not matter.
        {{huge, QStringLiteral("g,2,a,b,") + huge, QStringLiteral("1,2,") + huge, QStringLiteral("0.5,1")}, false},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const QString text = cases[k].lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        LineReader reader(text);
        clsUnitGroup group;
        MessageRecorder messages;
        const GroupReadResult result = group.DataGetFromFile(reader, messages.notifier());
        // Row 4, the last, is the good one. The index is tied to the order of the table, so a row
        // put in before it means changing this number.
        EXPECT_EQ(result, k == 4 ? GroupReadResult::Good : GroupReadResult::Bad) << k;
        EXPECT_EQ(messages.texts.size(), cases[k].error3 ? 1 : 0) << k;
    }
}

} // namespace
} // namespace pelvarin
