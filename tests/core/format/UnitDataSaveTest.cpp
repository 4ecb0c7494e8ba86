/*
 * Pins the exact bytes that saving a group table gives, and checks that loading a file and saving
 * it again keeps them. The first tests build a table in memory and compare its text or bytes with
 * literals. The later ones put a file in a temporary directory, by hand or by a save, then load it
 * and save over it at the same path. What passes from one load or save to the next is the file and
 * the table alone, so a name or factor lost on either side shows in the bytes or in a second load.
 */
#include "core/format/CommonFunction.h"

#include "tests/core/GroupBuilders.h"
#include "tests/core/QtPrint.h"
#include "tests/support/TestFiles.h"

#include <QDir>

#include <gtest/gtest.h>

namespace pelvarin {
namespace {

using test::crlfLines;
using test::readBytes;
using test::writeBytes;

// The count line with a blank on either side, an empty line, then the group: its name, the number
// of units and their names, and one row of factors for each unit. Every line ends in CRLF. The
// four escaped bytes are 圧力 in Shift_JIS, written as escapes so that the source file's own
// encoding doesn't matter.
const QByteArray WorkedExample(" 1 \r\n\r\n\x88\xB3\x97\xCD,2,kPa,Pa\r\n1,1000\r\n0.001,1\r\n");

TEST(EditForWriteOnFile, HeaderAndFactorLines)
{
    // The group's text has no CRLF after its last row, though the file does; the code that joins
    // the groups has to add it.
    EXPECT_EQ(test::pressureGroup().EditForWriteOnFile(), QStringLiteral("圧力,2,kPa,Pa\r\n1,1000\r\n0.001,1"));
    // Blanks in and around names are part of them. The factors show both number forms: 1/3 is cut
    // to 15 digits, and -1e-7 gets an exponent of two digits. The 3 and the -1e-7 also show that a
    // row is written as it stands, with no check that it fits the other one.
    const clsUnitGroup odd = test::makeGroup(QStringLiteral(" 長 さ "), {QStringLiteral(" m"), QStringLiteral("cm ")},
                                             {{1, 1.0 / 3.0}, {3, -1e-7}});
    EXPECT_EQ(odd.EditForWriteOnFile(), QStringLiteral(" 長 さ ,2, m,cm \r\n1,0.333333333333333\r\n3,-1E-07"));
}

TEST(UnitDataSave, WorkedExampleBytes)
{
    GroupTable table;
    table.append(test::pressureGroup());
    // The bytes are compared before a file is involved, so a failure here points to the text and
    // one further down to the writing.
    EXPECT_EQ(dataFileBytes(table), WorkedExample);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Pelvarin.dat"));
    const SaveResult result = UnitDataSave(table, file);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.path, file);
    EXPECT_EQ(readBytes(file), WorkedExample);
}

TEST(UnitDataSave, CountLine)
{
    GroupTable table;
    // An empty table still gets its count line, but not the empty line that comes before a group.
    EXPECT_EQ(dataFileBytes(table), QByteArray(" 0 \r\n"));
    // Twelve groups give a count of two digits, which keeps a single blank on each side.
    for (int k = 1; k <= 12; ++k)
        table.append(test::metreGroup());
    const QByteArray bytes = dataFileBytes(table);
    EXPECT_TRUE(bytes.startsWith(" 12 \r\n\r\n\x92\xB7\x82\xB3,2,m,cm\r\n")); // 長さ
    EXPECT_TRUE(bytes.endsWith("\r\n0.01,1\r\n"));
}

class SaveAndLoadTest : public test::TempDirTest
{
protected:
    QString file() const { return path(QStringLiteral("Pelvarin.dat")); }

    // Loads the file, saves it back, returns the saved bytes.
    QByteArray loadAndSave(GroupTable& table)
    {
        // ASSERT macros need a function that returns void, so these are EXPECTs: after a failed
        // load the save still runs, and the caller compares whatever bytes are there.
        EXPECT_TRUE(UnitDataLoad(table, file(), Notify()).ok());
        EXPECT_TRUE(UnitDataSave(table, file()).ok);
        return readBytes(file());
    }
};

TEST_F(SaveAndLoadTest, WorkedExampleComesBackTheSame)
{
    writeBytes(file(), WorkedExample);
    GroupTable table;
    EXPECT_EQ(loadAndSave(table), WorkedExample);
}

TEST_F(SaveAndLoadTest, BlanksAroundNamesSurvive)
{
    writeBytes(file(), crlfLines({QStringLiteral(" 1 "), QString(), QStringLiteral("  長さ  ,2, m ,  cm"),
                                  QStringLiteral("1,100"), QStringLiteral("0.01,1")}));
    GroupTable table;
    // The saved bytes are not compared here. The second load into a fresh table shows that the
    // blanks outlived both the reading and the writing.
    loadAndSave(table);
    GroupTable again;
    ASSERT_TRUE(UnitDataLoad(again, file(), Notify()).ok());
    EXPECT_EQ(again.UnitGroup(1).GroupName, QStringLiteral("  長さ  "));
    EXPECT_EQ(test::namesOf(again.UnitGroup(1)), QStringList({QStringLiteral(" m "), QStringLiteral("  cm")}));
}

// Extra names and factors and hand-written number forms are read, and the next save writes the table as it
// is; what lies beyond the counted groups is written back after them unread.
TEST_F(SaveAndLoadTest, SaveWritesWhatWasRead)
{
    // The header counts 2 units, so the third name c and the third factor 5 are not kept. On
    // saving, 1.0 becomes 1, +1e3 becomes 1000, 1E-03 becomes 0.001, and the line that held a word
    // becomes an empty one.
    writeBytes(file(), crlfLines({QStringLiteral("1"), QStringLiteral("ignored"), QStringLiteral("g,2,a,b,c"),
                                  QStringLiteral("1.0,+1e3,5"), QStringLiteral("1E-03, 1 "), QString(),
                                  QStringLiteral("h,2,a,b"), QStringLiteral("1,2"), QStringLiteral("0.5,1")}));
    GroupTable table;
    // The group beyond the count is no group of the table: it goes back as it was, after the counted one.
    EXPECT_EQ(loadAndSave(table),
              crlfLines({QStringLiteral(" 1 "), QString(), QStringLiteral("g,2,a,b"), QStringLiteral("1,1000"),
                         QStringLiteral("0.001,1"), QString(), QStringLiteral("h,2,a,b"), QStringLiteral("1,2"),
                         QStringLiteral("0.5,1")}));
}

// A factor may change in its last bits on the first save; after that every save and load keeps it.
TEST_F(SaveAndLoadTest, FactorsSettleAfterTheFirstSave)
{
    // 0.1 + 0.2 is the double 0.30000000000000004. Its 15 digits are 0.3, which reads back as a
    // different double, but that one is written as 0.3 again.
    GroupTable table;
    table.append(test::makeGroup(QStringLiteral("g"), {QStringLiteral("a"), QStringLiteral("b")},
                                 {{1, 0.1 + 0.2}, {1 / (0.1 + 0.2), 1}}));
    ASSERT_TRUE(UnitDataSave(table, file()).ok);
    const QByteArray first = readBytes(file());
    EXPECT_TRUE(first.contains("1,0.3\r\n3.33333333333333,1\r\n"));
    // Each round reads what the round before it wrote, into a new table, so a slow drift would
    // show as well.
    for (int round = 0; round < 3; ++round) {
        GroupTable again;
        EXPECT_EQ(loadAndSave(again), first) << round;
    }
}

TEST_F(SaveAndLoadTest, ExponentFormReadsBack)
{
    GroupTable table;
    table.append(
        test::makeGroup(QStringLiteral("g"), {QStringLiteral("a"), QStringLiteral("b")}, {{1, 1e-7}, {1e7, 1}}));
    ASSERT_TRUE(UnitDataSave(table, file()).ok);
    // The exponent form starts below 0.0001 and from 1E+15 up, so 1e-7 is written with an exponent
    // and 1e7 in plain digits.
    EXPECT_TRUE(readBytes(file()).contains("1,1E-07\r\n10000000,1\r\n"));
    GroupTable again;
    ASSERT_TRUE(UnitDataLoad(again, file(), Notify()).ok());
    EXPECT_EQ(again.UnitGroup(1).Get_UnitConvVal(1, 2), 1e-7);
}

TEST_F(SaveAndLoadTest, ReplacesTheFileEvenWhenNothingChanged)
{
    writeBytes(file(), WorkedExample);
    GroupTable table;
    ASSERT_TRUE(UnitDataLoad(table, file(), Notify()).ok());
    // The table still equals what was loaded, but the file no longer does. A save that skipped an
    // unchanged table would leave these bytes in place.
    writeBytes(file(), QByteArray("changed on disk"));
    ASSERT_TRUE(UnitDataSave(table, file()).ok);
    EXPECT_EQ(readBytes(file()), WorkedExample);
    // Nothing is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("Pelvarin.dat")}));
}

} // namespace
} // namespace pelvarin
