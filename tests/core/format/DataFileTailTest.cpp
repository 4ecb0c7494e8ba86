// A data file that holds more than its count line says keeps the rest through every load and save of the
// core: the counted groups are the table, the tail goes back after them as it was, and the check says where
// it begins.
#include "core/format/CommonFunction.h"
#include "core/uses/ConsistencyCheck.h"
#include "tests/support/TailCases.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QRegularExpression>

#include <filesystem>

#include <gtest/gtest.h>

namespace pelvarin::test {
namespace {

QStringList checkLines(const GroupTable& table)
{
    QStringList lines;
    for (const ConsistencyFinding& finding : checkConsistency(table))
        lines << finding.fields(table).join(u'\t');
    return lines;
}

QByteArray countLineOf(const QByteArray& bytes)
{
    const qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    return bytes.mid(start, bytes.indexOf("\r\n") - start);
}

class DataFileTailTest : public TempDirTest, public ::testing::WithParamInterface<TailCase>
{
protected:
    QString file() const { return path(QStringLiteral("Pelvarin.dat")); }
};

TEST_P(DataFileTailTest, LoadAndSaveKeepTheTailAfterTheCountedGroups)
{
    const TailCase& c = GetParam();
    writeBytes(file(), c.file);
    GroupTable table;
    ASSERT_TRUE(UnitDataLoad(table, file(), {}).ok());
    EXPECT_EQ(table.UnitGroupNumber(), 1);
    EXPECT_EQ(checkLines(table), QStringList{tailFinding(c.fileTailLine)});
    if (!c.added.isEmpty())
        addGroup(table, c.added);

    ASSERT_TRUE(UnitDataSave(table, file()).ok);
    const QByteArray saved = readBytes(file());
    EXPECT_EQ(saved, c.saved);
    EXPECT_EQ(countLineOf(saved), " " + QByteArray::number(table.UnitGroupNumber()) + " ");
    EXPECT_EQ(checkLines(table), QStringList{tailFinding(c.savedTailLine)});

    // Read again, the file is the table and its tail: the groups the count names and no more, and the next
    // save changes nothing.
    GroupTable again;
    ASSERT_TRUE(UnitDataLoad(again, file(), {}).ok());
    EXPECT_EQ(again.UnitGroupNumber(), table.UnitGroupNumber());
    EXPECT_EQ(checkLines(again), QStringList{tailFinding(c.savedTailLine)});
    ASSERT_TRUE(UnitDataSave(again, file()).ok);
    EXPECT_EQ(readBytes(file()), c.saved);
}

// A file with a second name is written in place: the tail then comes from the writer's copy of the old
// bytes, since the file itself is being overwritten.
TEST_P(DataFileTailTest, TheTailSurvivesTheInPlaceWrite)
{
    const TailCase& c = GetParam();
    writeBytes(file(), c.file);
    const QString other = path(QStringLiteral("other-name.dat"));
    std::filesystem::create_hard_link(QFile::encodeName(file()).toStdString(), QFile::encodeName(other).toStdString());
    GroupTable table;
    ASSERT_TRUE(UnitDataLoad(table, file(), {}).ok());
    if (!c.added.isEmpty())
        addGroup(table, c.added);

    const SaveResult result = UnitDataSave(table, file());
    ASSERT_TRUE(result.ok) << result.reason.toStdString();
    EXPECT_TRUE(result.inPlace);
    EXPECT_EQ(readBytes(file()), c.saved);
    EXPECT_EQ(readBytes(other), c.saved);
}

// Another program changed the file and the user saved over it: the tail is that file's own, found where its
// count line says its groups end, never bytes at the place the first file's tail began. A note in the file's
// encoding follows the groups' encoding; one in the other encoding (which never decides how the groups
// are read) goes back as it was.
TEST_P(DataFileTailTest, OverAFileChangedMeanwhileTheTailIsThatFilesOwn)
{
    const TailCase& c = GetParam();
    // 別のプログラムのメモ, in code page 932 and in UTF-8.
    const QByteArray noteCp932 = "\x95\xCA\x82\xCC\x83\x76\x83\x8D\x83\x4F\x83\x89\x83\x80\x82\xCC\x83\x81\x83\x82\r\n";
    const QByteArray noteUtf8 = QStringLiteral("別のプログラムのメモ\r\n").toUtf8();
    const QByteArray changed = " 2 \r\n" + TailPressureBytes + TailLengthBytes;
    const QByteArray foreignNote = crlfLines({QStringLiteral("別のプログラムのメモ").repeated(3)});
    for (const bool foreign : {false, true}) {
        SCOPED_TRACE(foreign ? "a UTF-8 note" : "a code page 932 note");
        writeBytes(file(), c.file);
        GroupTable table;
        ASSERT_TRUE(UnitDataLoad(table, file(), {}).ok());
        if (!c.added.isEmpty())
            addGroup(table, c.added);
        writeBytes(file(), changed + (foreign ? foreignNote : noteCp932));
        const QByteArray groups = dataFileBytes(table);
        const bool utf8 = groups.startsWith("\xEF\xBB\xBF") || table.origin().encoding != TextEncoding::Cp932;

        ASSERT_TRUE(UnitDataSave(table, file()).ok);
        EXPECT_EQ(readBytes(file()), groups + (foreign ? foreignNote : (utf8 ? noteUtf8 : noteCp932)));
    }
}

INSTANTIATE_TEST_SUITE_P(Tails, DataFileTailTest, ::testing::ValuesIn(tailCases()),
                         [](const ::testing::TestParamInfo<TailCase>& test) {
                             QString name = QString::fromLatin1(test.param.name);
                             name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QString());
                             return name.toStdString();
                         });

// A file that ends with its last counted group has no tail, and the check has nothing to say of it.
TEST(DataFileTail, AFileThatEndsWithItsGroupsHasNone)
{
    GroupTable table;
    ASSERT_TRUE(readDataBytes(crlfLines(QStringList{" 1 "} + TailLength, true), table, {}).ok());
    EXPECT_FALSE(table.origin().tail.present);
    EXPECT_TRUE(checkConsistency(table).empty());
}

} // namespace
} // namespace pelvarin::test
