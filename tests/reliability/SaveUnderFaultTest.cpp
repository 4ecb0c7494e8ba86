// Faults while the data file or an export file is written, with the real writers: after every fault
// the file is the old one or the new one byte for byte, and every failure reaches the caller.
#include "ChildProcess.h"
#include "SampleTables.h"

#include "core/CommonFunction.h"
#include "core/ExportFile.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <numeric>
#include <random>
#include <string>

#include <gtest/gtest.h>

using namespace pelvarin;
using namespace pelvarin::test;

namespace {

// One way of writing a table to a file, as the program does it.
struct Writer
{
    const char* name;
    std::function<SaveResult(const GroupTable& table, const QString& path)> write;
    std::function<QByteArray(const GroupTable& table)> bytes;
};

void PrintTo(const Writer& writer, std::ostream* os)
{
    *os << writer.name;
}

std::vector<int> allGroups(const GroupTable& table)
{
    std::vector<int> groups(std::size_t(table.UnitGroupNumber()));
    std::iota(groups.begin(), groups.end(), 1);
    return groups;
}

const Writer Writers[] = {
    {"UnitDataSave", [](const GroupTable& t, const QString& p) { return UnitDataSave(t, p); },
     [](const GroupTable& t) { return dataFileBytes(t); }},
    {"writeExportFile", [](const GroupTable& t, const QString& p) { return writeExportFile(t, allGroups(t), p); },
     [](const GroupTable& t) { return exportFileBytes(t, allGroups(t)); }},
};

// What a save in a child reported: "1" or "0", then the path and the reason, separated by tabs.
std::string reportOf(const SaveResult& result)
{
    return (QString(result.ok ? u'1' : u'0') + u'\t' + result.path + u'\t' + result.reason).toStdString();
}

struct Report
{
    bool ok = false;
    QString path;
    QString reason;
};

Report parseReport(const std::string& text)
{
    const QStringList parts = QString::fromStdString(text).split(u'\t');
    if (parts.size() != 3)
        return {false, {}, {}};
    return {parts[0] == u"1", parts[1], parts[2]};
}

QStringList entries(const QString& dirPath)
{
    return QDir(dirPath).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The names in a directory, one string, for readable failure messages.
std::string listing(const QString& dirPath)
{
    return entries(dirPath).join(u' ').toStdString();
}

constexpr QFile::Permissions ReadOnlyDir =
    QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
constexpr QFile::Permissions OpenDir = ReadOnlyDir | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

class SaveUnderFaultTest : public TempDirTest, public ::testing::WithParamInterface<Writer>
{
protected:
    GroupTable oldTable = smallTable();
    GroupTable newTable = largestTable();
    QByteArray oldBytes;
    QByteArray newBytes;
    QString work; // a directory another user may enter
    QString target;

    void SetUp() override
    {
        TempDirTest::SetUp();
        oldBytes = GetParam().bytes(oldTable);
        newBytes = GetParam().bytes(newTable);
        ASSERT_NE(oldBytes, newBytes);
        ASSERT_TRUE(QFile::setPermissions(dir.path(), ReadOnlyDir | QFile::WriteOwner));
        work = path(QStringLiteral("work"));
        ASSERT_TRUE(QDir().mkpath(work));
        target = work + QStringLiteral("/Pelvarin.dat");
        writeBytes(target, oldBytes);
    }

    void TearDown() override { QFile::setPermissions(work, OpenDir); }
};

} // namespace

TEST_P(SaveUnderFaultTest, ReadOnlyDirectoryKeepsTheOldFileAndReportsTheFailure)
{
    const QString fresh = work + QStringLiteral("/new.dat");
    ASSERT_TRUE(QFile::setPermissions(work, ReadOnlyDir));
    const ChildOutcome outcome = runInChild(
        [&] {
            return reportOf(GetParam().write(newTable, target)) + '\n' + reportOf(GetParam().write(newTable, fresh));
        },
        becomeUnprivileged);
    ASSERT_TRUE(outcome.exited) << "signal " << outcome.signal;
    ASSERT_EQ(outcome.exitCode, 0);
    const std::string::size_type split = outcome.output.find('\n');
    ASSERT_NE(split, std::string::npos);

    for (const auto& [file, text] :
         {std::pair{target, outcome.output.substr(0, split)}, std::pair{fresh, outcome.output.substr(split + 1)}}) {
        SCOPED_TRACE(file.toStdString());
        const Report report = parseReport(text);
        EXPECT_FALSE(report.ok);
        EXPECT_EQ(report.path, file);
        EXPECT_FALSE(report.reason.isEmpty());
    }
    EXPECT_EQ(readBytes(target), oldBytes);
    EXPECT_EQ(listing(work), "Pelvarin.dat");
}

TEST_P(SaveUnderFaultTest, ReadOnlyFileIsNotReplaced)
{
    ASSERT_TRUE(QFile::setPermissions(work, OpenDir));
    ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const ChildOutcome outcome =
        runInChild([&] { return reportOf(GetParam().write(newTable, target)); }, becomeUnprivileged);
    ASSERT_TRUE(outcome.exited) << "signal " << outcome.signal;
    const Report report = parseReport(outcome.output);
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.path, target);
    EXPECT_FALSE(report.reason.isEmpty());
    EXPECT_EQ(readBytes(target), oldBytes);
    EXPECT_EQ(listing(work), "Pelvarin.dat");
}

TEST_P(SaveUnderFaultTest, FileSizeLimitStopsTheWritePartWay)
{
    // Limits below the new file's size make write() fail with EFBIG at that offset (SIGXFSZ is ignored,
    // as a program that handles its errors would); the last limit lets the whole file through.
    const qint64 size = newBytes.size();
    const qint64 limits[] = {0,     1,     2,        511,      4095,        4096,     4097,     16383, 16384,
                             16385, 65536, size / 3, size / 2, size - 4096, size - 2, size - 1, size};
    for (const qint64 limit : limits) {
        SCOPED_TRACE("limit " + std::to_string(limit) + " of " + std::to_string(size));
        writeBytes(target, oldBytes);
        const ChildOutcome outcome = runInChild([&] { return reportOf(GetParam().write(newTable, target)); },
                                                [limit] {
                                                    ::signal(SIGXFSZ, SIG_IGN);
                                                    const rlimit rl{rlim_t(limit), rlim_t(limit)};
                                                    return ::setrlimit(RLIMIT_FSIZE, &rl) == 0;
                                                });
        ASSERT_TRUE(outcome.exited) << "signal " << outcome.signal;
        ASSERT_EQ(outcome.exitCode, 0);
        const Report report = parseReport(outcome.output);
        EXPECT_EQ(report.path, target);
        if (limit < size) {
            EXPECT_FALSE(report.ok);
            EXPECT_FALSE(report.reason.isEmpty());
            EXPECT_EQ(readBytes(target), oldBytes);
        } else {
            EXPECT_TRUE(report.ok) << report.reason.toStdString();
            EXPECT_EQ(readBytes(target), newBytes);
        }
        EXPECT_EQ(listing(work), "Pelvarin.dat");
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, SaveUnderFaultTest, ::testing::ValuesIn(Writers),
                         [](const ::testing::TestParamInfo<Writer>& info) { return std::string(info.param.name); });

// A child writes the data file of two tables in turn without pause and is killed after a random delay
// spread over a few whole save cycles, so the kills land before, inside and after the writes, the flush
// and the rename. The bytes are built once beforehand: building them touches no file, and doing it in
// every save would leave only a sliver of each cycle to the writing that matters.
class KillWhileSavingTest : public TempDirTest
{
};

TEST_F(KillWhileSavingTest, KilledAtRandomMomentsWhileSavingRepeatedly)
{
    const QByteArray small = dataFileBytes(smallTable());
    const QByteArray large = dataFileBytes(largestTable());
    const QString target = path(QStringLiteral("Pelvarin.dat"));
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(writeFileAtomically(target, large).ok);
    ASSERT_TRUE(writeFileAtomically(target, small).ok);
    const qint64 cycleMicros = std::max<qint64>(timer.nsecsElapsed() / 1000, 200);

    constexpr int Rounds = 300;
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<qint64> delay(0, 3 * cycleMicros);
    int endedSmall = 0, endedLarge = 0, commits = 0, reportedFailures = 0, roundsWithoutCommit = 0;
    for (int round = 0; round < Rounds; ++round) {
        const bool startsSmall = readBytes(target) == small;
        RunningChild saver([&](int fd) {
            if (::write(fd, "R", 1) != 1)
                return;
            for (int i = 0;; ++i) {
                const bool writeLarge = (i % 2 == 0) == startsSmall;
                const char said = writeFileAtomically(target, writeLarge ? large : small).ok ? 'c' : 'F';
                if (::write(fd, &said, 1) != 1)
                    return;
            }
        });
        ASSERT_TRUE(saver.waitForByte());
        ::usleep(useconds_t(delay(random)));
        ASSERT_EQ(saver.killAndReap(SIGKILL), SIGKILL);
        const std::string said = saver.drain();
        const int roundCommits = int(std::count(said.begin(), said.end(), 'c'));
        commits += roundCommits;
        reportedFailures += int(std::count(said.begin(), said.end(), 'F'));
        roundsWithoutCommit += roundCommits == 0 ? 1 : 0;

        const QByteArray after = readBytes(target);
        ASSERT_TRUE(after == small || after == large)
            << "round " << round << " (seed " << seed << "): a partial file of " << after.size() << " bytes";
        (after == small ? endedSmall : endedLarge) += 1;
    }
    const QStringList left = entries(dir.path());
    std::printf("[ kill    ] %d rounds (seed %u, delay 0..%lld us): ended with the small file %d, the large %d, "
                "a partial one 0; %d saves completed, %d rounds killed before the first; %d failures reported; "
                "%lld temporary files left beside the data file\n",
                Rounds, seed, static_cast<long long>(3 * cycleMicros), endedSmall, endedLarge, commits,
                roundsWithoutCommit, reportedFailures, static_cast<long long>(left.size() - 1));
    EXPECT_EQ(reportedFailures, 0);
    // A kill between QSaveFile naming its temporary file and renaming it leaves that file behind: litter,
    // never the data file itself, which is what is checked above.
    EXPECT_TRUE(left.contains(QStringLiteral("Pelvarin.dat")));

    GroupTable table;
    EXPECT_TRUE(UnitDataLoad(table, target, {}).ok());
}
