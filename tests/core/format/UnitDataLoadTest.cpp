/*
 * Checks how a unit data file is read at three levels: bytes in memory (readDataBytes), an open
 * device (readDataFile) and a path on disk (UnitDataLoad). Small files are built line by line,
 * loaded into a GroupTable, and judged by the returned LoadResult: its status, the line where a
 * bad file stopped the reading, and the reason when nothing could be read. A MessageRecorder
 * supplies the notifier for some loads and keeps the texts sent through it, which separates faults
 * that raise a message from faults told by the result alone. Groups in the table are numbered from
 * 1.
 */
#include "core/files/DataFileLocation.h"
#include "core/format/CommonFunction.h"

#include "tests/core/GroupBuilders.h"
#include "tests/core/QtPrint.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <random>

#ifndef _WIN32
#include "tests/support/ChildProcess.h"
#endif

#include <gtest/gtest.h>

namespace pelvarin {
namespace {

using test::crlfLines;
using test::factorsOf;
using test::MessageRecorder;
using test::readBytes;
using test::writeBytes;

// The message expected when a group holds a zero factor. A bad header, a bad count line or a file
// that ends early is expected to send nothing.
const QString Error3 = QStringLiteral("ここでエラー3");

// The data file's worked example, byte for byte in code page 932: 圧力 is 88 B3 97 CD.
const QByteArray WorkedExample(" 1 \r\n\r\n\x88\xB3\x97\xCD,2,kPa,Pa\r\n1,1000\r\n0.001,1\r\n");

// One group takes four lines: an empty one, the header with name, unit count and unit names, then
// one row of factors per unit.
QStringList groupLines(const QString& name)
{
    return {QString(), name + QStringLiteral(",2,a,b"), QStringLiteral("1,2"), QStringLiteral("0.5,1")};
}

// A file whose count line is countLine, followed by `groups` good groups g1, g2, ...
QByteArray fileWith(const QString& countLine, int groups)
{
    // The count line is taken as given and not checked against groups, so a caller can make a file
    // that states more or fewer groups than it holds.
    QStringList lines{countLine};
    for (int k = 1; k <= groups; ++k)
        lines += groupLines(QStringLiteral("g%1").arg(k));
    return crlfLines(lines);
}

TEST(UnitDataLoad, WorkedExample)
{
    GroupTable table;
    MessageRecorder messages;
    const LoadResult result = readDataBytes(WorkedExample, table, messages.notifier());
    ASSERT_EQ(result.status, LoadResult::Loaded);
    EXPECT_TRUE(result.ok());
    ASSERT_EQ(table.UnitGroupNumber(), 1);
    const clsUnitGroup& group = table.UnitGroup(1);
    EXPECT_EQ(group.GroupName, QStringLiteral("圧力"));
    EXPECT_EQ(test::namesOf(group), QStringList({QStringLiteral("kPa"), QStringLiteral("Pa")}));
    // Each row belongs to one unit and each column to a target unit: 1 kPa is 1000 Pa, and 1 Pa is
    // 0.001 kPa.
    EXPECT_EQ(factorsOf(group), (std::vector<std::vector<double>>{{1, 1000}, {0.001, 1}}));
    EXPECT_EQ(table.origin().encoding, TextEncoding::Cp932);
    EXPECT_TRUE(messages.texts.isEmpty());
}

// One row of the count-line table. The test compares line only for Bad and groups only for Loaded,
// so the value in the other field is a filler, such as the 1 in the Empty rows.
struct CountCase
{
    const char* why;
    QByteArray bytes;
    LoadResult::Status status;
    int line;   // where reading stopped (Bad)
    int groups; // groups loaded (Loaded)
};

// GoogleTest finds this through the namespace of CountCase, so it must stay beside the type.
// Without it a failing row would be shown as raw bytes.
void PrintTo(const CountCase& c, std::ostream* os)
{
    *os << c.why;
}

class CountLineTest : public ::testing::TestWithParam<CountCase>
{
};

TEST_P(CountLineTest, Outcome)
{
    const CountCase& c = GetParam();
    GroupTable table;
    MessageRecorder messages;
    const LoadResult result = readDataBytes(c.bytes, table, messages.notifier());
    EXPECT_EQ(result.status, c.status);
    if (c.status == LoadResult::Bad) {
        EXPECT_EQ(result.line, c.line);
    }
    if (c.status == LoadResult::Loaded) {
        EXPECT_EQ(table.UnitGroupNumber(), c.groups);
    }
    // Holds for the Bad rows too: a wrong count or a missing group is told by the result and sends
    // no message.
    EXPECT_TRUE(messages.texts.isEmpty());
}

// Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4, and 32767.5 gives 32768, which no
// longer fits a signed 16-bit count. The 2.5 file holds three groups, so rounding up to 3 would
// load and be noticed. A count that rounds to 0 is Empty, not Bad, and groups beyond the stated
// count are ignored.
INSTANTIATE_TEST_SUITE_P(
    Counts, CountLineTest,
    ::testing::Values(
        CountCase{"empty file", QByteArray(), LoadResult::Bad, 1, 0},
        CountCase{"count 0", fileWith(QStringLiteral(" 0 "), 1), LoadResult::Empty, 1, 0},
        CountCase{"count 0.4", fileWith(QStringLiteral(" 0.4 "), 1), LoadResult::Empty, 1, 0},
        CountCase{"count negative", fileWith(QStringLiteral(" -1 "), 1), LoadResult::Bad, 1, 0},
        CountCase{"count not numeric", fileWith(QStringLiteral("one"), 1), LoadResult::Bad, 1, 0},
        CountCase{"count line empty", fileWith(QString(), 1), LoadResult::Bad, 1, 0},
        CountCase{"count beyond 16 bits", fileWith(QStringLiteral(" 32768 "), 1), LoadResult::Bad, 1, 0},
        CountCase{"count rounding beyond 16 bits", fileWith(QStringLiteral(" 32767.5 "), 1), LoadResult::Bad, 1, 0},
        CountCase{"count 1e400", fileWith(QStringLiteral("1e400"), 1), LoadResult::Bad, 1, 0},
        CountCase{"count without blanks", fileWith(QStringLiteral("1"), 1), LoadResult::Loaded, 0, 1},
        CountCase{"count 2.5 gives 2", fileWith(QStringLiteral(" 2.5 "), 3), LoadResult::Loaded, 0, 2},
        CountCase{"count 3.5 gives 4", fileWith(QStringLiteral(" 3.5 "), 4), LoadResult::Loaded, 0, 4},
        CountCase{"count 1e1", fileWith(QStringLiteral("1e1"), 10), LoadResult::Loaded, 0, 10},
        CountCase{"fewer groups stated than held", fileWith(QStringLiteral(" 1 "), 3), LoadResult::Loaded, 0, 1},
        // 1 + 4 lines per group: the first missing group fails at its empty line.
        CountCase{"more groups stated than held", fileWith(QStringLiteral(" 2 "), 1), LoadResult::Bad, 6, 0},
        CountCase{"count 32767 before one group", fileWith(QStringLiteral(" 32767 "), 1), LoadResult::Bad, 6, 0},
        CountCase{"only the count line", fileWith(QStringLiteral(" 1 "), 0), LoadResult::Bad, 2, 0}));

TEST(UnitDataLoad, BadGroupStopsWhereReadingStopped)
{
    const struct
    {
        const char* why;
        QStringList lines;
        int line;
        bool error3;
    } cases[] = {
        {"bad header of group 2",
         {QStringLiteral(" 2 "), QString(), QStringLiteral("a,2,x,y"), QStringLiteral("1,2"), QStringLiteral("0.5,1"),
          QString(), QStringLiteral("b,51,x,y")},
         7,
         false},
        {"bad factor of group 1",
         {QStringLiteral(" 1 "), QString(), QStringLiteral("a,2,x,y"), QStringLiteral("1,2"), QStringLiteral("0.5,0")},
         5,
         true},
        {"group 1 ends early",
         {QStringLiteral(" 1 "), QString(), QStringLiteral("a,2,x,y"), QStringLiteral("1,2")},
         5,
         false},
    };
    for (const auto& c : cases) {
        GroupTable table;
        MessageRecorder messages;
        const LoadResult result = readDataBytes(crlfLines(c.lines), table, messages.notifier());
        EXPECT_EQ(result.status, LoadResult::Bad) << c.why;
        EXPECT_EQ(result.line, c.line) << c.why;
        EXPECT_EQ(messages.texts, c.error3 ? QStringList{Error3} : QStringList{}) << c.why;
    }
}

// A count far beyond what the file holds costs only what the file holds: the table never has
// more slots than groups that were read.
TEST(UnitDataLoad, HugeCountCostsOnlyWhatTheFileHolds)
{
    GroupTable table;
    const LoadResult result = readDataBytes(fileWith(QStringLiteral(" 32767 "), 2), table, Notify());
    EXPECT_EQ(result.status, LoadResult::Bad);
    // An upper bound, not an exact number: the test leaves open whether a load that fails keeps
    // the groups it had already read.
    EXPECT_LE(table.UnitGroupNumber(), 2);
}

// The table starts with two groups, so a load that appended would end with three. A count of one
// shows that the old groups are gone.
TEST(UnitDataLoad, ReplacesWhatTheTableHeld)
{
    GroupTable table;
    table.append(test::metreGroup());
    table.append(test::metreGroup());
    ASSERT_TRUE(readDataBytes(WorkedExample, table, Notify()).ok());
    ASSERT_EQ(table.UnitGroupNumber(), 1);
    EXPECT_EQ(table.UnitGroup(1).GroupName, QStringLiteral("圧力"));
}

// Any bytes: no crash, no hang, one of the outcomes.
TEST(UnitDataLoad, OddBytes)
{
    // The length is given because a QByteArray made from a plain C string ends at the first NUL
    // and would be empty here.
    const QByteArray nul("\x00", 1);
    // Covers NULs, very long fields, a lone UTF-8 byte-order mark, a code page 932 lead byte with
    // no valid second byte, and mixed line ends. The NUL-in-name case must stay first, since it is
    // loaded again below as cases[0].
    const QByteArray cases[] = {
        QByteArray(" 1 \r\n\r\ng") + nul + QByteArray(",2,a,b\r\n1,2\r\n0.5,1\r\n"),
        QByteArray(" 1") + nul + QByteArray("\r\n"),
        nul.repeated(1000),
        QByteArray(" 1 \r\n\r\n") + QByteArray(5'000'000, 'x') + QByteArray(",2,a,b\r\n1,2\r\n0.5,1\r\n"),
        QByteArray(" 1 \r\n\r\ng,2,a,b\r\n") + QByteArray(2'000'000, ',') + QByteArray("\r\n"),
        QByteArray("\xEF\xBB\xBF"),
        QByteArray("\x81"),
        QByteArray(" 1 \r\n\r\n\x81\r\n"),
        QByteArray(" 1 \r\n\r\n\xFF\xFE,2,a,b\r\n1,2\r\n0.5,1\r\n"),
        QByteArray("\r\r\r\r\n\n\n"),
    };
    for (const QByteArray& bytes : cases) {
        GroupTable table;
        const LoadResult result = readDataBytes(bytes, table, Notify());
        // Missing is an outcome for a path with no file. Bytes already in hand can give any of the
        // others.
        EXPECT_NE(result.status, LoadResult::Missing);
    }
    // The name with a NUL inside is a name like any other.
    GroupTable table;
    ASSERT_TRUE(readDataBytes(cases[0], table, Notify()).ok());
    EXPECT_EQ(table.UnitGroup(1).GroupName, QStringLiteral("g") + QChar(0));

    // The fixed seed repeats the same damage on each run with the same standard library, so a
    // failing round can be reproduced.
    std::mt19937 random(5);
    std::uniform_int_distribution<int> byte(0, 255);
    // Even rounds draw from characters the format itself uses and from bytes of multi-byte
    // encodings, which keeps the damage close to readable input. Odd rounds take any byte value.
    const QByteArray alphabet(" 0123456789.,-+eE\r\n\x81\x40\x88\xB3\xEF\xBB\xBF");
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = WorkedExample;
        // Makes 1 to 8 replacements: round 0 makes one, round 7 makes eight. The length stays the
        // same, and one position may be hit twice.
        for (int k = 0; k < 1 + round % 8; ++k) {
            const int at = int(random() % uint(bytes.size()));
            if (round % 2)
                bytes[at] = char(byte(random));
            else
                bytes[at] = alphabet[qsizetype(random() % uint(alphabet.size()))];
        }
        GroupTable randomTable;
        // The result is ignored on purpose, because damaged bytes may still form a good file. The
        // round passes if the call returns.
        readDataBytes(bytes, randomTable, Notify());
    }
}

class UnitDataLoadFileTest : public test::TempDirTest
{
};

TEST_F(UnitDataLoadFileTest, FromAPath)
{
    const QString file = path(QStringLiteral("Pelvarin.dat"));
    writeBytes(file, WorkedExample);
    GroupTable table;
    ASSERT_TRUE(UnitDataLoad(table, file, Notify()).ok());
    EXPECT_EQ(table.UnitGroupNumber(), 1);
}

// A path with nothing there is Missing, while a directory does exist and so counts as Unreadable
// and must carry a reason.
TEST_F(UnitDataLoadFileTest, MissingOrNotAFile)
{
    GroupTable table;
    EXPECT_EQ(UnitDataLoad(table, path(QStringLiteral("none.dat")), Notify()).status, LoadResult::Missing);
    const LoadResult directory = UnitDataLoad(table, dir.path(), Notify());
    EXPECT_EQ(directory.status, LoadResult::Unreadable);
    EXPECT_FALSE(directory.reason.isEmpty());
}

// POSIX permissions: Windows has no owner-only read bit to take away.
#ifndef _WIN32
TEST_F(UnitDataLoadFileTest, UnreadableFileGivesTheReason)
{
    // Permission bits do not stop root, so the refusals below can be seen only as an ordinary
    // user.
    if (test::ranAsUnprivilegedUser())
        return;
    // The reason is the one of the call that failed, never "no such file" for a file that may be there.
    const QString file = path(QStringLiteral("Pelvarin.dat"));
    writeBytes(file, WorkedExample);
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::WriteOwner));
    const test::UnreachablePaths unreachable(dir.path());
    std::vector<test::UnreachablePaths::Path> rows = unreachable.paths();
    rows.push_back({file, QStringLiteral("アクセスが拒否されました")});
    // A regular file stands where a directory is needed, so nothing can exist at this path. It is
    // still expected to be Unreadable, not Missing.
    rows.push_back(
        {file + QStringLiteral("/Pelvarin.dat"), QStringLiteral("そのようなファイルやディレクトリはありません")});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path.toStdString());
        GroupTable table;
        const LoadResult result = UnitDataLoad(table, row.path, Notify());
        EXPECT_EQ(result.status, LoadResult::Unreadable);
        EXPECT_EQ(result.reason, row.reason);
    }
}
#endif

// A bad file is read, never changed.
TEST_F(UnitDataLoadFileTest, BadFileStaysAsItWas)
{
    const QString file = path(QStringLiteral("Pelvarin.dat"));
    // The 0 in the first row of factors is the fault, and it is the kind that sends a message.
    const QByteArray bad = crlfLines(
        {QStringLiteral(" 1 "), QString(), QStringLiteral("a,2,x,y"), QStringLiteral("1,0"), QStringLiteral("1,1")});
    writeBytes(file, bad);
    GroupTable table;
    MessageRecorder messages;
    EXPECT_EQ(UnitDataLoad(table, file, messages.notifier()).status, LoadResult::Bad);
    EXPECT_EQ(messages.texts, QStringList({Error3}));
    EXPECT_EQ(readBytes(file), bad);
    // Hidden files are listed too, so a temporary or backup file left beside the data file would
    // fail the test.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("Pelvarin.dat")}));
}

// A device that fails part-way: the read fault reaches the caller as a reason, nothing is half-loaded.
class FailingReadDevice : public QIODevice
{
public:
    explicit FailingReadDevice(qint64 goodBytes)
        : m_left(goodBytes)
    {
        open(QIODevice::ReadOnly);
        // Must come after open(), which clears the error string of a QIODevice.
        setErrorString(QStringLiteral("Input/output error"));
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // QIODevice takes -1 as an error. Returning 0 would look like a device that merely has no
        // more data.
        if (m_left <= 0)
            return -1;
        const qint64 n = std::min(maxSize, m_left);
        std::fill(data, data + n, ' ');
        m_left -= n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
    // A sequential device has no fixed size to ask for, so the fault can be met only by reading
    // on.
    bool isSequential() const override { return true; }

private:
    qint64 m_left;
};

TEST(UnitDataLoad, DeviceThatFails)
{
    // With 0 the first read fails. With 10 the first read gives ten blanks and a later one fails,
    // so bytes already received must not be taken for a whole file.
    for (qint64 good : {0, 10, 100000}) {
        FailingReadDevice device(good);
        GroupTable table;
        const LoadResult result = readDataFile(device, table, Notify());
        EXPECT_EQ(result.status, LoadResult::Unreadable) << good;
        EXPECT_EQ(result.reason, QStringLiteral("Input/output error")) << good;
        EXPECT_EQ(table.UnitGroupNumber(), 0) << good;
    }
    // The counterpart to the failures above: the same function loads the file when the device
    // works.
    QBuffer buffer;
    buffer.setData(WorkedExample);
    buffer.open(QIODevice::ReadOnly);
    GroupTable table;
    EXPECT_TRUE(readDataFile(buffer, table, Notify()).ok());
}

TEST(UnitDataLoad, BundledDataFileLoads)
{
    const QByteArray bundled = bundledDataFile();
    ASSERT_FALSE(bundled.isEmpty());
    GroupTable table;
    MessageRecorder messages;
    ASSERT_TRUE(readDataBytes(bundled, table, messages.notifier()).ok());
    // Asks for at least one group and no exact number, so the bundled data can gain or lose groups
    // without a change here.
    EXPECT_GE(table.UnitGroupNumber(), 1);
    EXPECT_TRUE(messages.texts.isEmpty());
}

} // namespace
} // namespace pelvarin
