#include "core/format/CommonFunction.h"

#include "tests/core/GroupBuilders.h"
#include "tests/core/QtPrint.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TailCases.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>

#include <csignal>

#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace pelvarin {
namespace {

using test::readBytes;
using test::writeBytes;

const QByteArray OldFile(" 1 \r\n\r\nold,2,a,b\r\n1,2\r\n0.5,1\r\n");

GroupTable pressureTable()
{
    GroupTable table;
    table.append(test::pressureGroup());
    return table;
}

// A failed save leaves whatever was at the path as it was, and says where and why.
class SaveFaultTest : public test::TempDirTest
{
protected:
    void expectFailure(const SaveResult& result, const QString& target)
    {
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.path, target);
        EXPECT_FALSE(result.reason.isEmpty());
    }
};

TEST_F(SaveFaultTest, ReadOnlyDirectoryKeepsTheOldFile)
{
    if (test::ranAsUnprivilegedUser())
        return;
    const QString sub = path(QStringLiteral("readonly"));
    ASSERT_TRUE(QDir().mkpath(sub));
    const QString file = sub + QStringLiteral("/Pelvarin.dat");
    writeBytes(file, OldFile);
    // A read-only folder alone does not stop a save: the file is then rewritten in place
    // (SaveUnderFaultTest.WhereReplacingIsRefusedTheFileIsWrittenInPlace). With the file read-only too
    // there is no way to write it, and it is kept as it was.
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner));
    ASSERT_TRUE(QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    GroupTable table = pressureTable();
    const SaveResult result = UnitDataSave(table, file);
    QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    expectFailure(result, file);
    EXPECT_EQ(readBytes(file), OldFile);
    EXPECT_EQ(QDir(sub).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("Pelvarin.dat")}));
}

TEST_F(SaveFaultTest, ParentIsARegularFile)
{
    const QString parent = path(QStringLiteral("not-a-directory"));
    writeBytes(parent, OldFile);
    const QString file = parent + QStringLiteral("/Pelvarin.dat");
    GroupTable table = pressureTable();

    expectFailure(UnitDataSave(table, file), file);
    EXPECT_EQ(readBytes(parent), OldFile);
}

TEST_F(SaveFaultTest, MissingDirectory)
{
    const QString file = path(QStringLiteral("gone/Pelvarin.dat"));
    GroupTable table = pressureTable();
    expectFailure(UnitDataSave(table, file), file);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("gone"))));
}

TEST_F(SaveFaultTest, PathIsADirectory)
{
    const QString file = path(QStringLiteral("Pelvarin.dat"));
    ASSERT_TRUE(QDir().mkpath(file));
    GroupTable table = pressureTable();
    expectFailure(UnitDataSave(table, file), file);
    EXPECT_TRUE(QFileInfo(file).isDir());
}

// The write itself fails part-way (the file-size limit stops it, even for root): the old file stays
// whole and no half-written file is left beside it.
TEST_F(SaveFaultTest, WriteFailingPartWayKeepsTheOldFile)
{
    const QString file = path(QStringLiteral("Pelvarin.dat"));
    writeBytes(file, OldFile);
    GroupTable table;
    for (int k = 0; k < 50; ++k) {
        clsUnitGroup group = test::pressureGroup();
        for (int u = 3; u <= 50; ++u)
            ASSERT_TRUE(group.UnitAdd(StoredName(QStringLiteral("u%1").arg(u)), 1.0 / 3.0, u - 1));
        table.append(group);
    }
    ASSERT_GT(dataFileBytes(table).size(), 100000);

    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const SaveResult result = UnitDataSave(table, file);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    expectFailure(result, file);
    EXPECT_EQ(readBytes(file), OldFile);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("Pelvarin.dat")}));
}

// Written in place (the file has a second name), a save that the file-size limit stops past the old size
// puts the old bytes back, the tail after the counted groups with them.
TEST_F(SaveFaultTest, AnInPlaceWriteStoppedPartWayPutsTheTailBackToo)
{
    const test::TailCase c = test::tailCases()[3]; // a group added before the tail: the tail moves
    ASSERT_FALSE(c.added.isEmpty());
    const QString file = path(QStringLiteral("Pelvarin.dat"));
    const QString other = path(QStringLiteral("other-name.dat"));
    writeBytes(file, c.file);
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(other).constData()), 0);
    GroupTable table;
    ASSERT_TRUE(UnitDataLoad(table, file, {}).ok());
    test::addGroup(table, c.added);
    ASSERT_GT(c.saved.size(), c.file.size());

    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old;
    limit.rlim_cur = rlim_t(c.file.size());
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const SaveResult result = UnitDataSave(table, file);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    expectFailure(result, file);
    EXPECT_EQ(readBytes(file), c.file);
    EXPECT_EQ(readBytes(other), c.file);
}

// A device that takes some bytes and then refuses the rest.
class FailingWriteDevice : public QIODevice
{
public:
    explicit FailingWriteDevice(qint64 goodBytes)
        : m_left(goodBytes)
    {
        open(QIODevice::WriteOnly);
    }
    QByteArray written;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (m_left <= 0)
            return -1;
        const qint64 n = std::min(size, m_left);
        written.append(data, n);
        m_left -= n;
        return n;
    }

private:
    qint64 m_left;
};

TEST(WriteAll, ReportsADeviceThatFailsPartWay)
{
    const QByteArray bytes = dataFileBytes(pressureTable());
    for (qint64 good : {qint64(0), qint64(7), bytes.size() - 1}) {
        FailingWriteDevice device(good);
        EXPECT_FALSE(writeAll(device, bytes)) << good;
        EXPECT_EQ(device.written, bytes.left(good)) << good;
    }
    FailingWriteDevice device(bytes.size());
    EXPECT_TRUE(writeAll(device, bytes));
    EXPECT_EQ(device.written, bytes);
}

} // namespace
} // namespace pelvarin
