/*
 * Checks that chosen groups of a loaded table are exported in the data file's own form, first as
 * bytes in memory, then as a file on disk. Each test loads a GroupTable from generated bytes,
 * exports by group number and compares the result with bytes built from the same FiveGroups lines.
 * Where reading back matters, the exported bytes also go through the import.
 */
#include "core/format/ExportFile.h"
#include "core/format/CommonFunction.h"
#include "core/format/ImportFile.h"
#include "tests/support/ImportedFile.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

namespace pelvarin::test {
namespace {

// Five groups as the data file holds them: header and factor lines, without the empty line before each.
const std::vector<QStringList> FiveGroups = {
    {"長さ,2,m,cm", "1,100", "0.01,1"},
    {"圧力,2,kPa,Pa", "1,1000", "0.001,1"},
    {"質量,3,kg,g,t", "1,1000,0.001", "0.001,1,1E-06", "1000,1000000,1"},
    {"時間,2,h,min", "1,60", "0.0166666666666667,1"},
    {"面積,2,m2,a", "1,0.01", "100,1"},
};

// Puts back what FiveGroups leaves out: the count line, a blank on each side of the number, and
// the empty line before each group. Two groups give " 2 ", "", header, factor lines, "", header,
// factor lines.
QStringList dataFileLines(const std::vector<QStringList>& groups)
{
    QStringList lines{QStringLiteral(" %1 ").arg(groups.size())};
    for (const QStringList& g : groups)
        lines << QString() << g;
    return lines;
}

// A failed assertion leaves only this helper, so a test body that calls it goes on with the table
// as it is.
void loadTable(GroupTable& table, const QByteArray& bytes)
{
    ASSERT_TRUE(readDataBytes(bytes, table, {}).ok());
}

TEST(ExportFile, WritesTheChosenGroupsInTheOrderGiven)
{
    GroupTable table;
    loadTable(table, crlfLines(dataFileLines(FiveGroups), true));
    // Group numbers start at 1 and FiveGroups at 0, so {2, 4} selects entries 1 and 3.
    const QByteArray expected = crlfLines(dataFileLines({FiveGroups[1], FiveGroups[3]}), true);
    EXPECT_EQ(bytesOf(exportFileSource(table, {2, 4})), expected);
    // The table is only read.
    EXPECT_EQ(table.UnitGroupNumber(), 5);
    EXPECT_EQ(dataFileBytes(table), crlfLines(dataFileLines(FiveGroups), true));
}

TEST(ExportFile, NothingChosenWritesOnlyTheCountWhichImportRefuses)
{
    GroupTable table;
    loadTable(table, crlfLines(dataFileLines(FiveGroups), true));
    const QByteArray bytes = bytesOf(exportFileSource(table, {}));
    EXPECT_EQ(bytes, QByteArray(" 0 \r\n"));
    EXPECT_EQ(readImportBytes(bytes, {}).status, ImportRead::BadFormat);
}

TEST(ExportFile, IsCodePage932UnlessANameNeedsUtf8)
{
    // A table read from UTF-8 still exports in code page 932.
    GroupTable table;
    loadTable(table, crlfLines(dataFileLines(FiveGroups)));
    // Without a UTF-8 origin the next comparison would not show that export ignores the encoding
    // the table was read from.
    ASSERT_EQ(table.origin().encoding, TextEncoding::Utf8);
    EXPECT_EQ(bytesOf(exportFileSource(table, {1, 2, 3, 4, 5})), crlfLines(dataFileLines(FiveGroups), true));

    // A name code page 932 cannot hold turns the whole file into UTF-8 with a byte order mark, which reads back.
    table.UnitGroup(2).GroupName = QStringLiteral("압력");
    const QByteArray bytes = bytesOf(exportFileSource(table, {2, 3}));
    std::vector<QStringList> chosen = {FiveGroups[1], FiveGroups[2]};
    chosen[0][0] = QStringLiteral("압력,2,kPa,Pa");
    EXPECT_EQ(bytes, QByteArray("\xEF\xBB\xBF") + crlfLines(dataFileLines(chosen)));
    const ImportedFile read = readImportBytes(bytes, {});
    ASSERT_EQ(read.status, ImportRead::Read);
    ASSERT_EQ(read.groups.size(), 2u);
    EXPECT_EQ(read.groups[0]->GroupName, QStringLiteral("압력"));
    EXPECT_EQ(read.groups[1]->GroupName, QStringLiteral("質量"));
}

class ExportFileOnDisk : public TempDirTest
{
protected:
    void SetUp() override
    {
        // The override hides the base's set-up, so it has to be called here.
        TempDirTest::SetUp();
        loadTable(table, crlfLines(dataFileLines(FiveGroups), true));
    }
    GroupTable table;
};

TEST_F(ExportFileOnDisk, ReplacesAnExistingFileWhole)
{
    const QString target = path("export.dat");
    // Far longer than the export, so old bytes left behind its end would show in the comparison.
    writeBytes(target, QByteArray(5000, 'x'));
    const SaveResult saved = writeExportFile(table, {3}, target);
    ASSERT_TRUE(saved.ok) << saved.reason.toStdString();
    EXPECT_EQ(readBytes(target), crlfLines(dataFileLines({FiveGroups[2]}), true));
}

TEST_F(ExportFileOnDisk, AFailedWriteIsReportedWithItsPath)
{
    writeBytes(path("plain"), "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // In turn: a folder that does not exist, a regular file used as a folder, and a folder as the
    // target itself.
    for (const QString& target : {path("missing/export.dat"), path("plain/export.dat"), path("folder")}) {
        const SaveResult saved = writeExportFile(table, {1, 2}, target);
        EXPECT_FALSE(saved.ok) << target.toStdString();
        EXPECT_EQ(saved.path, target);
        EXPECT_FALSE(saved.reason.isEmpty());
    }
    EXPECT_EQ(readBytes(path("plain")), QByteArray("x"));
    // A failed write must not leave a partial or temporary file inside the folder either.
    EXPECT_EQ(QDir(path("folder")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

} // namespace
} // namespace pelvarin::test
