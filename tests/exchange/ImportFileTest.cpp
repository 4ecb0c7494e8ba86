#include "core/format/ImportFile.h"
#include "core/model/ErrorCheckFunction.h"
#include "tests/support/ImportedFile.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

namespace pelvarin::test {
namespace {

const QString ErrorThree = QStringLiteral("ここでエラー3");

// Two good groups as the data file holds them, each behind its empty line.
const QStringList Pressure = {"", "圧力,2,kPa,Pa", "1,1000", "0.001,1"};
const QStringList Mass = {"", "質量,3,kg,g,t", "1,1000,0.001", "0.001,1,1E-06", "1000,1000000,1"};
const QStringList Length = {"", "長さ,2,m,cm", "1,100", "0.01,1"};

QStringList fileLines(const QString& countLine, const std::vector<QStringList>& groups)
{
    QStringList lines{countLine};
    for (const QStringList& g : groups)
        lines += g;
    return lines;
}

QStringList namesOf(const ImportedFile& read)
{
    QStringList names;
    for (const auto& group : read.groups)
        names << (group ? group->GroupName.stored() : QStringLiteral("<rejected>"));
    return names;
}

struct CountCase
{
    const char* countLine;
    ImportRead::Status status;
    int groups; // entries when status is Read
};

// Three good groups stand behind every count line, so only the count decides.
TEST(ImportFileCountLine, DecidesWhatIsRead)
{
    const CountCase cases[] = {
        {"", ImportRead::BadFormat, 0},    {"abc", ImportRead::BadFormat, 0}, {"0", ImportRead::BadFormat, 0},
        {" 0 ", ImportRead::BadFormat, 0}, {"0.0", ImportRead::BadFormat, 0}, {"-0", ImportRead::BadFormat, 0},
        {"3,", ImportRead::BadFormat, 0},  {"0.5", ImportRead::Silent, 0},    {"-1", ImportRead::Silent, 0},
        {"-0.5", ImportRead::Silent, 0},   {"1", ImportRead::Read, 1},        {" 2 ", ImportRead::Read, 2},
        {"2.9", ImportRead::Read, 2},      {"1.5", ImportRead::Read, 1},      {"3", ImportRead::Read, 3},
        {"3e0", ImportRead::Read, 3},      {"4", ImportRead::Silent, 0},      {"1e300", ImportRead::Silent, 0},
    };
    for (const CountCase& c : cases) {
        MessageRecorder messages;
        const ImportedFile read = readImportBytes(
            crlfLines(fileLines(QString::fromUtf8(c.countLine), {Pressure, Mass, Length})), messages.notifier());
        EXPECT_EQ(read.status, c.status) << "count line \"" << c.countLine << "\"";
        EXPECT_EQ(int(read.groups.size()), c.groups) << "count line \"" << c.countLine << "\"";
        EXPECT_TRUE(messages.texts.isEmpty()) << "count line \"" << c.countLine << "\"";
    }
}

TEST(ImportFileCountLine, NoLineAtAllIsSilent)
{
    EXPECT_EQ(readImportBytes(QByteArray(), {}).status, ImportRead::Silent);
}

TEST(ImportFile, ReadsTheAnnouncedGroupsInFileOrder)
{
    const ImportedFile read = readImportBytes(crlfLines(fileLines(" 3 ", {Mass, Pressure, Length})), {});
    ASSERT_EQ(read.status, ImportRead::Read);
    EXPECT_EQ(namesOf(read), QStringList({"質量", "圧力", "長さ"}));
    const clsUnitGroup& mass = *read.groups[0];
    EXPECT_EQ(mass.UnitNumber, 3);
    EXPECT_EQ(mass.Get_UnitName(3), "t");
    EXPECT_EQ(mass.Get_UnitConvVal(2, 3), 1e-06);
}

TEST(ImportFile, ACountBelowTheGroupsReadsOnlyThatMany)
{
    const ImportedFile read = readImportBytes(crlfLines(fileLines("1", {Pressure, Mass, Length})), {});
    ASSERT_EQ(read.status, ImportRead::Read);
    EXPECT_EQ(namesOf(read), QStringList({"圧力"}));
}

TEST(ImportFile, AFileEndingBeforeTheAnnouncedGroupsGivesNothing)
{
    // The last group lacks its final factor line: the file ends inside it.
    QStringList truncatedMass = Mass;
    truncatedMass.removeLast();
    for (const QStringList& lines :
         {fileLines("3", {Pressure, Mass}), fileLines("2", {Pressure, truncatedMass}), fileLines("2", {Pressure})}) {
        const ImportedFile read = readImportBytes(crlfLines(lines), {});
        EXPECT_EQ(read.status, ImportRead::Silent) << lines.join(u'|').toStdString();
        EXPECT_TRUE(read.groups.empty());
    }
}

TEST(ImportFile, RejectedGroupsAreMarkedAndTheRestStillRead)
{
    const std::vector<QStringList> groups = {
        Pressure,
        {"", "単位が一つ,1,x"},                       // too few units (the header alone is read)
        {"", "一二三四五六七八九十一二三四五,2,a,b"}, // name of 15 characters
        {"", "空の単位名,2,a,"},                      // an empty unit name
        {"", "ゼロ,2,a,b", "1,2", "0.5,0"},           // a factor of 0, on the group's last line
        {"", "欠けた係数,2,a,b", "1,2", "0.5"},       // a factor line with too few fields
        Length,
    };
    MessageRecorder messages;
    const ImportedFile read = readImportBytes(crlfLines(fileLines("7", groups)), messages.notifier());
    ASSERT_EQ(read.status, ImportRead::Read);
    EXPECT_EQ(namesOf(read),
              QStringList({"圧力", "<rejected>", "<rejected>", "<rejected>", "<rejected>", "<rejected>", "長さ"}));
    // Two groups failed on a factor; the message is shown once for the whole file.
    EXPECT_EQ(messages.texts, QStringList({ErrorThree}));
}

TEST(ImportFile, TheGroupAfterARejectedOneIsReadFromWhereTheReaderStopped)
{
    // The bad header leaves its two factor lines unread, so the next read takes "1,1000" as the line it
    // skips and "0.001,1" as its header (a name "0.001" and one unit: rejected); the third read then
    // starts at the empty line before 長さ.
    const QStringList lines = fileLines("3", {{"", "悪い,51,kPa,Pa", "1,1000", "0.001,1"}, Length});
    const ImportedFile read = readImportBytes(crlfLines(lines), {});
    ASSERT_EQ(read.status, ImportRead::Read);
    EXPECT_EQ(namesOf(read), QStringList({"<rejected>", "<rejected>", "長さ"}));
}

TEST(ImportFile, ErrorThreeIsShownOncePerImport)
{
    std::vector<QStringList> groups(500, QStringList{"", "ゼロ,2,a,b", "0,1", "1,1"});
    const QByteArray bytes = crlfLines(fileLines("500", groups));
    MessageRecorder messages;
    const ImportedFile read = readImportBytes(bytes, messages.notifier());
    ASSERT_EQ(read.status, ImportRead::Read);
    ASSERT_EQ(read.groups.size(), 500u);
    for (const auto& group : read.groups)
        EXPECT_EQ(group, nullptr);
    EXPECT_EQ(messages.texts, QStringList({ErrorThree}));

    // A second import of the same file reports it again.
    readImportBytes(bytes, messages.notifier());
    EXPECT_EQ(messages.texts, QStringList({ErrorThree, ErrorThree}));
}

TEST(ImportFile, ReadsEveryEncodingAndLineEndOfTheDataFile)
{
    const QStringList lines = fileLines(" 2 ", {Pressure, Mass});
    const QByteArray utf8 = crlfLines(lines);
    QByteArray loneCr = utf8;
    loneCr.replace("\r\n", "\r");
    QByteArray loneLf = utf8;
    loneLf.replace("\r\n", "\n");
    // After the counted groups, a note in the other encoding decides nothing.
    const QByteArray utf8Note = crlfLines({QStringLiteral("メモ").repeated(10)});
    const QByteArray inputs[] = {crlfLines(lines, true),
                                 utf8,
                                 QByteArray("\xEF\xBB\xBF") + utf8,
                                 loneCr,
                                 loneLf,
                                 crlfLines(lines, true) + utf8Note,
                                 utf8 + crlfLines({"注記注記注記"}, true)};
    for (const QByteArray& bytes : inputs) {
        const ImportedFile read = readImportBytes(bytes, {});
        ASSERT_EQ(read.status, ImportRead::Read);
        EXPECT_EQ(namesOf(read), QStringList({"圧力", "質量"}));
        EXPECT_EQ(read.groups[0]->Get_UnitName(1), "kPa");
    }
}

// Every group that a hostile file yields is one the table may hold.
void expectOnlyCompleteGroups(const ImportedFile& read)
{
    for (const auto& group : read.groups) {
        if (!group)
            continue;
        EXPECT_TRUE(GroupNameCheck(group->GroupName.stored()));
        ASSERT_GE(group->UnitNumber, 2);
        ASSERT_LE(group->UnitNumber, 50);
        for (int i = 1; i <= group->UnitNumber; ++i) {
            EXPECT_TRUE(UnitNameCheck(group->Get_UnitName(i).stored()));
            for (int j = 1; j <= group->UnitNumber; ++j)
                EXPECT_NE(group->Get_UnitConvVal(i, j), 0.0);
        }
    }
}

TEST(ImportFileHostile, AHugeCountWithLittleBehindItGivesNothing)
{
    for (const char* count : {"32767", "2147483648", "9.9e18", "1.7976931348623157e308"}) {
        const ImportedFile read = readImportBytes(crlfLines(fileLines(count, {Pressure})), {});
        EXPECT_EQ(read.status, ImportRead::Silent) << count;
        EXPECT_TRUE(read.groups.empty());
    }
}

TEST(ImportFileHostile, ManyEmptyGroupsHoldNoGroupObjects)
{
    // 32767 groups of two empty lines each: all rejected, none kept.
    QByteArray bytes("32767\r\n");
    for (int k = 0; k < 32767; ++k)
        bytes += "\r\n\r\n";
    const ImportedFile read = readImportBytes(bytes, {});
    ASSERT_EQ(read.status, ImportRead::Read);
    ASSERT_EQ(read.groups.size(), 32767u);
    for (const auto& group : read.groups)
        ASSERT_EQ(group, nullptr);
}

TEST(ImportFileHostile, EnormousLinesAreRejectedOrReadWithoutHarm)
{
    const QString longName = QString(4'000'000, u'名');
    const QString manyCommas = QStringLiteral("多数,2,a,b") + QString(4'000'000, u',');
    const QString longFactor = QStringLiteral("1") + QString(4'000'000, u'0');
    const QString longFactorLine = QStringLiteral("1,2") + QString(4'000'000, u',') + QStringLiteral("x");
    // Each rejected group fails on its last line read, so the groups stay aligned.
    const std::vector<QStringList> groups = {
        {"", longName + ",2,a,b"},
        {"", manyCommas, "1,2", "0.5,1"},
        {"", "長い係数,2,a,b", "1,2", "0.5," + longFactor},
        {"", "長い行,2,a,b", longFactorLine, "0.5,1"},
    };
    const ImportedFile read = readImportBytes(crlfLines(fileLines("4", groups)), {});
    ASSERT_EQ(read.status, ImportRead::Read);
    // A 4-million-character name breaks the name rule; the extra fields of the others are ignored, and a
    // factor beyond the largest double is not numeric.
    EXPECT_EQ(namesOf(read), QStringList({"<rejected>", "多数", "<rejected>", "長い行"}));
    expectOnlyCompleteGroups(read);
}

TEST(ImportFileHostile, BinaryBytesNeverYieldABrokenGroup)
{
    quint32 seed = 12345;
    auto nextByte = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return char(seed >> 24);
    };
    for (int round = 0; round < 40; ++round) {
        QByteArray bytes = round % 2 ? QByteArray("5\r\n") : QByteArray();
        for (int i = 0; i < 20000; ++i)
            bytes += nextByte();
        const ImportedFile read = readImportBytes(bytes, {});
        expectOnlyCompleteGroups(read);
    }
    // Binary bytes inside otherwise good groups: NUL and a stray lead byte in names.
    const QByteArray withNul =
        crlfLines(fileLines("2", {{"", QString("a") + QChar(0) + "b,2,x,y", "1,2", "0.5,1"}, Pressure}));
    QByteArray strayLead = crlfLines(fileLines("2", {Length, Pressure}), true);
    strayLead.replace("m,cm", "m\x81,cm");
    for (const QByteArray& bytes : {withNul, strayLead}) {
        const ImportedFile read = readImportBytes(bytes, {});
        ASSERT_EQ(read.status, ImportRead::Read);
        EXPECT_EQ(read.groups.size(), 2u);
        EXPECT_NE(read.groups[1], nullptr);
        expectOnlyCompleteGroups(read);
    }
}

class ImportFileOnDisk : public TempDirTest
{
};

TEST_F(ImportFileOnDisk, ReadsAFileAndReportsOneItCannotOpen)
{
    writeBytes(path("groups.txt"), crlfLines(fileLines(" 1 ", {Pressure}), true));
    const ImportedFile read = readImportFile(path("groups.txt"), {});
    ASSERT_EQ(read.status, ImportRead::Read);
    EXPECT_EQ(namesOf(read), QStringList({"圧力"}));

    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    for (const QString& name : {QStringLiteral("missing.txt"), QStringLiteral("folder")}) {
        const ImportedFile failed = readImportFile(path(name), {});
        EXPECT_EQ(failed.status, ImportRead::Unreadable) << name.toStdString();
        EXPECT_FALSE(failed.reason.isEmpty());
        EXPECT_TRUE(failed.groups.empty());
    }
}

} // namespace
} // namespace pelvarin::test
