// Another program changes the data file while this one runs: the fingerprint taken at the load and at
// every save tells a changed or removed file from one that was only looked at, touched or re-permitted.
#include "SampleTables.h"

#include "core/files/FileWrite.h"
#include "core/format/CommonFunction.h"
#include "tests/support/TestFiles.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <cctype>
#include <ctime>

#include <functional>

#include <gtest/gtest.h>

using namespace pelvarin;
using namespace pelvarin::test;

namespace {

// Each test starts from a file holding the small table's bytes and a table loaded from it, so the
// fingerprint in table.origin().seen describes exactly what bytes holds. Tests then alter the file
// behind the table's back and compare it with that fingerprint. A fatal failure in SetUp skips the
// test body.
class OutsideChangeTest : public TempDirTest
{
protected:
    QString target;
    QByteArray bytes;
    GroupTable table;

    void SetUp() override
    {
        TempDirTest::SetUp();
        target = path(QStringLiteral("Pelvarin.dat"));
        bytes = dataFileBytes(smallTable());
        writeBytes(target, bytes);
        ASSERT_TRUE(UnitDataLoad(table, target, {}).ok());
        // A default fingerprint gives None even for a missing file, as the last test shows.
        // Without this check the None rows could pass with nothing recorded.
        ASSERT_TRUE(table.origin().seen.known);
    }
};

struct Act
{
    const char* name;
    std::function<void(const QString& file, const QByteArray& bytes)> act;
    OutsideChange expected;
};

// Changes the middle byte and keeps the size: of 10 bytes, index 5 becomes 'x', or 'y' if it was
// 'x' already, so the result always differs. The input must not be empty.
QByteArray flipped(QByteArray bytes)
{
    bytes[bytes.size() / 2] = bytes[bytes.size() / 2] == 'x' ? 'y' : 'x';
    return bytes;
}

// A full hour ahead gives times that differ from those at the load however coarse the file
// system's clock is.
void setTimesAhead(const QString& file)
{
    const utimbuf times{std::time(nullptr) + 3600, std::time(nullptr) + 3600};
    ASSERT_EQ(::utime(QFile::encodeName(file).constData(), &times), 0);
}

const Act Acts[] = {
    {"nothing", [](const QString&, const QByteArray&) {}, OutsideChange::None},
    {"touched", [](const QString& f, const QByteArray&) { setTimesAhead(f); }, OutsideChange::None},
    {"permissions changed",
     [](const QString& f, const QByteArray&) { ::chmod(QFile::encodeName(f).constData(), 0640); }, OutsideChange::None},
    {"the same bytes written again", [](const QString& f, const QByteArray& b) { writeBytes(f, b); },
     OutsideChange::None},
    {"the same bytes under a new inode",
     [](const QString& f, const QByteArray& b) {
         QFile::remove(f);
         writeBytes(f, b);
     },
     OutsideChange::None},
    {"one byte changed, same size and times",
     [](const QString& f, const QByteArray& b) {
         // The times are read before the write, since the write moves them.
         struct stat st
         {
         };
         ::stat(QFile::encodeName(f).constData(), &st);
         writeBytes(f, flipped(b));
         // Access time comes first, then modification time, both to the nanosecond. Size and
         // modification time now match the load, so neither can give the change away; utimensat
         // cannot set the status change time back.
         const timespec times[2] = {st.st_atim, st.st_mtim};
         ::utimensat(AT_FDCWD, QFile::encodeName(f).constData(), times, 0);
     },
     OutsideChange::Changed},
    {"a line added", [](const QString& f, const QByteArray& b) { writeBytes(f, b + "\r\n"); }, OutsideChange::Changed},
    {"emptied", [](const QString& f, const QByteArray&) { writeBytes(f, {}); }, OutsideChange::Changed},
    {"removed", [](const QString& f, const QByteArray&) { QFile::remove(f); }, OutsideChange::Gone},
    {"replaced by a FIFO",
     [](const QString& f, const QByteArray&) {
         // The path still exists, so the answer is Changed and not Gone. Opening a FIFO for
         // reading blocks until a writer comes, so a comparison that simply opened the path would
         // hang here.
         QFile::remove(f);
         ::mkfifo(QFile::encodeName(f).constData(), 0644);
     },
     OutsideChange::Changed},
};

class OutsideChangeActs : public OutsideChangeTest, public ::testing::WithParamInterface<Act>
{
};

} // namespace

TEST_P(OutsideChangeActs, TellsAChangedFileFromOneOnlyLookedAt)
{
    GetParam().act(target, bytes);
    EXPECT_EQ(outsideChangeOf(target, table.origin().seen), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Acts, OutsideChangeActs, ::testing::ValuesIn(Acts),
                         [](const ::testing::TestParamInfo<Act>& test) {
                             // GoogleTest wants unique names of letters and digits, so rows must
                             // still differ once spaces and commas are dropped.
                             std::string name;
                             for (const char* c = test.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

TEST_F(OutsideChangeTest, WhatThisProgramWroteIsNoChangeAndTheNextOutsideWriteIs)
{
    // The first round saves to a file with one name. The second adds a hard link, which replacing
    // the file would cut off, so the save has to write in place. Both ways must return a
    // fingerprint that matches the result.
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "replaced");
        const QString other = path(QStringLiteral("other-name.dat"));
        if (inPlace) {
            ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(other).constData()), 0);
        }
        GroupTable largest = largestTable();
        const SaveResult saved = UnitDataSave(largest, target);
        ASSERT_TRUE(saved.ok) << saved.reason.toStdString();
        EXPECT_EQ(saved.inPlace, inPlace);
        EXPECT_EQ(outsideChangeOf(target, saved.fingerprint), OutsideChange::None);
        // Puts the small table's bytes over the largest table's, which is the outside change, and
        // also leaves the file ready for the next round.
        writeBytes(target, bytes);
        EXPECT_EQ(outsideChangeOf(target, saved.fingerprint), OutsideChange::Changed);
    }
}

TEST_F(OutsideChangeTest, ATableThatNeverMetTheFileHasNothingToCompare)
{
    QFile::remove(target);
    EXPECT_EQ(outsideChangeOf(target, FileFingerprint{}), OutsideChange::None);
}
