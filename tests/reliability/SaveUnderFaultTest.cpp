// Faults while the data file or an export file is written, with the real writers: after every fault
// the file is the old one or the new one byte for byte, and every failure reaches the caller.
#include "SampleTables.h"
#include "tests/support/ChildProcess.h"

#include "core/format/CommonFunction.h"
#include "core/format/ExportFile.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <iostream>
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
    // Becomes the last part of each test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    std::function<SaveResult(GroupTable& table, const QString& path)> write;
    // Gives the content the file should have after a complete save, built in memory, so the tests
    // can compare a file byte for byte.
    std::function<QByteArray(const GroupTable& table)> bytes;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing parameter would be
// printed as raw bytes.
void PrintTo(const Writer& writer, std::ostream* os)
{
    *os << writer.name;
}

// Group numbers start at 1, so a table of three groups gives 1, 2, 3 and an empty table gives an
// empty list.
std::vector<int> allGroups(const GroupTable& table)
{
    std::vector<int> groups(std::size_t(table.UnitGroupNumber()));
    std::iota(groups.begin(), groups.end(), 1);
    return groups;
}

// Every TEST_P below runs once for each entry, so a writer added here gets the whole set of fault
// tests.
const Writer Writers[] = {
    {"UnitDataSave", [](GroupTable& t, const QString& p) { return UnitDataSave(t, p); },
     [](const GroupTable& t) { return dataFileBytes(t); }},
    {"writeExportFile", [](GroupTable& t, const QString& p) { return writeExportFile(t, allGroups(t), p); },
     [](const GroupTable& t) { return bytesOf(exportFileSource(t, allGroups(t))); }},
};

// What a save in a child reported: "1" or "0", then the path and the reason, separated by tabs.
std::string reportOf(const SaveResult& result)
{
    // The child shares no memory with the test, so the result travels as text. A tab inside the
    // path or the reason would add a field and make parseReport reject the report.
    return (QString(result.ok ? u'1' : u'0') + u'\t' + result.path + u'\t' + result.reason).toStdString();
}

// What parseReport recovers from a child's text. The defaults describe a failure without path or
// reason, so a lost report cannot pass for a successful save.
struct Report
{
    bool ok = false;
    QString path;
    QString reason;
};

Report parseReport(const std::string& text)
{
    const QStringList parts = QString::fromStdString(text).split(u'\t');
    // Exactly three fields are accepted. Empty output splits into one empty field and so becomes a
    // failed report with an empty path.
    if (parts.size() != 3)
        return {false, {}, {}};
    return {parts[0] == u"1", parts[1], parts[2]};
}

// Hidden and System bring dot files, FIFOs, devices and broken links into the list, so a leftover
// temporary file or a special node cannot go unnoticed.
QStringList entries(const QString& dirPath)
{
    return QDir(dirPath).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The names in a directory, one string, for readable failure messages.
std::string listing(const QString& dirPath)
{
    return entries(dirPath).join(u' ').toStdString();
}

// Mode 0555: everyone may list and enter the directory, but without the write bit an ordinary user
// can neither create, rename nor remove entries in it.
constexpr QFile::Permissions ReadOnlyDir =
    QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
constexpr QFile::Permissions OpenDir = ReadOnlyDir | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

class SaveUnderFaultTest : public TempDirTest, public ::testing::WithParamInterface<Writer>
{
protected:
    // The small table is always the old content and the large one the new, so a mixture or a
    // truncated file matches neither oldBytes nor newBytes.
    GroupTable oldTable = smallTable();
    GroupTable newTable = largestTable();
    QByteArray oldBytes;
    QByteArray newBytes;
    QString work; // a directory another user may enter
    QString target;

    // Leaves the old table's bytes at target before each test. The bytes come from the writer's
    // own format, since the data file and the export file need not have the same content.
    void SetUp() override
    {
        TempDirTest::SetUp();
        oldBytes = GetParam().bytes(oldTable);
        newBytes = GetParam().bytes(newTable);
        ASSERT_NE(oldBytes, newBytes);
        // The child may run as another user, who needs read and enter permission on the parent
        // directory to reach work at all.
        ASSERT_TRUE(QFile::setPermissions(dir.path(), ReadOnlyDir | QFile::WriteOwner));
        work = path(QStringLiteral("work"));
        ASSERT_TRUE(QDir().mkpath(work));
        target = work + QStringLiteral("/Pelvarin.dat");
        writeBytes(target, oldBytes);
    }

    // A test may leave work without its write bit, and then an ordinary user could not delete the
    // files in it during cleanup.
    void TearDown() override { QFile::setPermissions(work, OpenDir); }
};

} // namespace

// A folder this user may not write, and one mounted read-only: the save fails, for the file that is there
// and for a new one, with the system's own reason (a read-only file system is no denied permission).
TEST_P(SaveUnderFaultTest, ReadOnlyDirectoryKeepsTheOldFileAndReportsTheFailure)
{
    const QString fresh = work + QStringLiteral("/new.dat");
    const std::string folder = QFile::encodeName(work).toStdString();
    const struct
    {
        const char* where;
        QFile::Permissions mode;
        std::function<bool()> setup; // in the child, before the saves
        const char* reason;
    } rows[] = {
        {"a folder this user may not write", ReadOnlyDir, becomeUnprivileged, "アクセスが拒否されました"},
        {"a read-only file system", OpenDir,
         [&] {
             return runningAsRoot() && ::unshare(CLONE_NEWNS) == 0 &&
                    ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                    ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                    ::mount("none", folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
         },
         "読み込み専用のファイルシステムです"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.where);
        ASSERT_TRUE(QFile::setPermissions(work, row.mode));
        const ChildOutcome outcome = runInChild(
            [&] {
                return reportOf(GetParam().write(newTable, target)) + '\n' +
                       reportOf(GetParam().write(newTable, fresh));
            },
            row.setup);
        ASSERT_TRUE(outcome.exited) << "signal " << outcome.signal;
        if (outcome.exitCode == 99 && row.mode == OpenDir) {
            std::cout << "[  SKIPPED ] " << row.where << ": a read-only bind mount needs root and a mount namespace\n";
            continue;
        }
        ASSERT_EQ(outcome.exitCode, 0);
        const std::string::size_type split = outcome.output.find('\n');
        ASSERT_NE(split, std::string::npos);

        for (const auto& [file, text] :
             {std::pair{target, outcome.output.substr(0, split)}, std::pair{fresh, outcome.output.substr(split + 1)}}) {
            SCOPED_TRACE(file.toStdString());
            const Report report = parseReport(text);
            EXPECT_FALSE(report.ok);
            EXPECT_EQ(report.path, file);
            EXPECT_EQ(report.reason, QString::fromUtf8(row.reason));
        }
        EXPECT_EQ(readBytes(target), oldBytes);
        EXPECT_EQ(listing(work), "Pelvarin.dat");
    }
}

// The open directory would let the child rename a new file over target whatever the file's own
// mode says. The save therefore has to respect the missing write bit by itself rather than rely on
// the system to refuse.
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
    // The values sit at both ends of the file, at a few points inside it, and just below, at and
    // just above 4096 and 16384, so a failure may strike the first write, a later one or the very
    // last byte.
    const qint64 limits[] = {0,     1,     2,        511,      4095,        4096,     4097,     16383, 16384,
                             16385, 65536, size / 3, size / 2, size - 4096, size - 2, size - 1, size};
    for (const qint64 limit : limits) {
        SCOPED_TRACE("limit " + std::to_string(limit) + " of " + std::to_string(size));
        // Each round starts from the old bytes again, so its result does not depend on how the
        // round before it ended.
        writeBytes(target, oldBytes);
        const ChildOutcome outcome = runInChild([&] { return reportOf(GetParam().write(newTable, target)); },
                                                [limit] {
                                                    ::signal(SIGXFSZ, SIG_IGN);
                                                    // Soft and hard limit are set together, and only in
                                                    // the child: the test process still has to write
                                                    // target in the next round.
                                                    const rlimit rl{rlim_t(limit), rlim_t(limit)};
                                                    return ::setrlimit(RLIMIT_FSIZE, &rl) == 0;
                                                });
        ASSERT_TRUE(outcome.exited) << "signal " << outcome.signal;
        ASSERT_EQ(outcome.exitCode, 0);
        const Report report = parseReport(outcome.output);
        EXPECT_EQ(report.path, target);
        // A limit equal to the size is enough, because the last byte lies at offset size - 1. With
        // size - 1 that one byte is refused and the whole save has to fail.
        if (limit < size) {
            EXPECT_FALSE(report.ok);
            EXPECT_FALSE(report.reason.isEmpty());
            EXPECT_EQ(readBytes(target), oldBytes);
        } else {
            EXPECT_TRUE(report.ok) << report.reason.toStdString();
            EXPECT_EQ(readBytes(target), newBytes);
        }
        // Holds for failed saves too: a temporary file cut off by the limit has to be removed
        // again.
        EXPECT_EQ(listing(work), "Pelvarin.dat");
    }
}

// What a file is, as far as a save must keep it.
struct Kept
{
    mode_t type = 0;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    ino_t inode = 0;
    nlink_t links = 0;
    // Compares all six fields, the inode included, so equality means the same file and not merely
    // a similar one. A test that expects a replacement has to level the inode first.
    bool operator==(const Kept&) const = default;
};

// Uses lstat, so a symbolic link is described itself and not the file it points to. If the call
// fails, all fields stay zero, which no existing file matches because its type is never zero.
Kept keptOf(const QString& file)
{
    struct stat st
    {
    };
    if (::lstat(QFile::encodeName(file).constData(), &st) != 0)
        return {};
    // Splits st_mode in two: 0100644 gives type 0100000 and mode 0644. The mask 07777 keeps the
    // set-user-ID, set-group-ID and sticky bits along with the permissions.
    return {mode_t(st.st_mode & S_IFMT), mode_t(st.st_mode & 07777), st.st_uid, st.st_gid, st.st_ino, st.st_nlink};
}

void PrintTo(const Kept& kept, std::ostream* os)
{
    char text[96];
    std::snprintf(text, sizeof text, "type %o mode %04o owner %u:%u inode %lu links %lu", unsigned(kept.type),
                  unsigned(kept.mode), unsigned(kept.owner), unsigned(kept.group), (unsigned long)kept.inode,
                  (unsigned long)kept.links);
    *os << text;
}

// Follows symbolic links, unlike keptOf. Giving a file to another user needs root, so most callers
// check runningAsRoot() first.
bool chownPath(const QString& file, unsigned uid, unsigned gid)
{
    return ::chown(QFile::encodeName(file).constData(), uid_t(uid), gid_t(gid)) == 0;
}

bool chmodPath(const QString& file, mode_t mode)
{
    return ::chmod(QFile::encodeName(file).constData(), mode) == 0;
}

// A hang would mean the writer opened a FIFO: the alarm ends the child instead of the test run.
bool unprivilegedWithAlarm()
{
    ::alarm(20);
    // The alarm's default action kills the child, so a hang shows up as exited being false, with
    // the signal's number in the message.
    return becomeUnprivileged();
}

// Puts each kind of special node where the save is to go. The save has to fail, name that path and
// leave both the node and the directory listing as they were.
TEST_P(SaveUnderFaultTest, WhatIsNotARegularFileIsRefusedUnopened)
{
    ASSERT_TRUE(QFile::setPermissions(work, OpenDir));
    struct Node
    {
        const char* name;
        // Creates the node at the given path and returns false if the system refuses.
        std::function<bool(const QString&)> make;
    };
    std::vector<Node> nodes = {
        {"fifo", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0666) == 0; }},
        {"directory", [](const QString& p) { return QDir().mkdir(p); }},
        {"link to a fifo",
         [this](const QString& p) {
             const QString fifo = work + QStringLiteral("/fifo-behind-link");
             // Two entries arise here, the FIFO and the link to it. The save is given the link, so
             // checking the type of the name alone would not reveal the FIFO.
             return ::mkfifo(QFile::encodeName(fifo).constData(), 0666) == 0 && QFile::link(fifo, p);
         }},
    };
    // A private copy of /dev/null: what export once replaced with a regular file.
    if (runningAsRoot())
        nodes.push_back({"device", [](const QString& p) {
                             return ::mknod(QFile::encodeName(p).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
                         }});
    for (const Node& node : nodes) {
        SCOPED_TRACE(node.name);
        const QString special = work + QStringLiteral("/") + QString::fromLatin1(node.name);
        ASSERT_TRUE(node.make(special));
        const Kept before = keptOf(special);
        // Taken after the node is made, because nodes of earlier rounds stay in work and the link
        // brings a second entry with it.
        const QStringList listed = entries(work);
        const ChildOutcome outcome =
            runInChild([&] { return reportOf(GetParam().write(newTable, special)); }, unprivilegedWithAlarm);
        ASSERT_TRUE(outcome.exited) << "signal " << outcome.signal;
        const Report report = parseReport(outcome.output);
        EXPECT_FALSE(report.ok);
        EXPECT_EQ(report.path, special);
        EXPECT_FALSE(report.reason.isEmpty());
        // The same inode and type show that the node was not swapped for a regular file.
        EXPECT_EQ(keptOf(special), before);
        EXPECT_EQ(entries(work), listed);
    }
}

TEST_P(SaveUnderFaultTest, WithoutWritePermissionTheFileIsNotReplaced)
{
    ASSERT_TRUE(QFile::setPermissions(work, OpenDir));
    // As the file's unprivileged owner, and as root, who could write it but must not either: its owner
    // took the write bit away.
    std::vector<std::pair<const char*, std::function<bool()>>> savers = {{"owner", becomeUnprivileged}};
    if (runningAsRoot())
        savers.push_back({"root", [] { return true; }});
    for (const mode_t mode : {0444, 0400, 0000, 0466}) {
        for (const auto& [who, become] : savers) {
            SCOPED_TRACE(std::string(who) + " mode " + std::to_string(mode));
            writeBytes(target, oldBytes);
            if (runningAsRoot()) {
                ASSERT_TRUE(chownPath(target, unprivilegedUid(), unprivilegedUid()));
            }
            ASSERT_TRUE(chmodPath(target, mode));
            const Kept before = keptOf(target);
            const ChildOutcome outcome =
                runInChild([&] { return reportOf(GetParam().write(newTable, target)); }, become);
            ASSERT_TRUE(outcome.exited) << "signal " << outcome.signal;
            const Report report = parseReport(outcome.output);
            EXPECT_FALSE(report.ok);
            EXPECT_FALSE(report.reason.isEmpty());
            chmodPath(target, 0600);
            EXPECT_EQ(readBytes(target), oldBytes);
            chmodPath(target, mode);
            EXPECT_EQ(keptOf(target), before);
            EXPECT_EQ(listing(work), "Pelvarin.dat");
            chmodPath(target, 0600);
        }
    }
}

TEST_P(SaveUnderFaultTest, AReplacedFileKeepsItsModeOwnerAndGroup)
{
    ASSERT_TRUE(QFile::setPermissions(work, OpenDir));
    for (const mode_t mode : {0644, 0640, 0604, 0660, 0600, 0664, 0755}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        writeBytes(target, oldBytes);
        // Root saving a user's file leaves it the user's: otherwise the user could never save it again.
        if (runningAsRoot()) {
            ASSERT_TRUE(chownPath(target, unprivilegedUid(), unprivilegedUid()));
        }
        ASSERT_TRUE(chmodPath(target, mode));
        const Kept before = keptOf(target);
        const SaveResult result = GetParam().write(newTable, target);
        ASSERT_TRUE(result.ok) << result.reason.toStdString();
        EXPECT_EQ(readBytes(target), newBytes);
        Kept after = keptOf(target);
        EXPECT_FALSE(result.inPlace);
        after.inode = before.inode;
        EXPECT_EQ(after, before);
        EXPECT_EQ(listing(work), "Pelvarin.dat");
    }
}

TEST_P(SaveUnderFaultTest, AFileOfAnotherUserInASharedFolderKeepsItsOwnerAndGroup)
{
    if (!runningAsRoot())
        GTEST_SKIP() << "needs a second user to own the file; runs when the tests run as root";
    // The folder and the file belong to root and are writable by the group the unprivileged user is in.
    ASSERT_TRUE(chownPath(work, 0, unprivilegedUid()));
    // The group's write bit lets the child create and rename files here, so the folder itself does
    // not stand in the way of a replacement.
    ASSERT_TRUE(chmodPath(work, 0775));
    ASSERT_TRUE(chownPath(target, 0, unprivilegedUid()));
    ASSERT_TRUE(chmodPath(target, 0664));
    const Kept before = keptOf(target);
    const ChildOutcome outcome =
        runInChild([&] { return reportOf(GetParam().write(newTable, target)); }, becomeUnprivileged);
    ASSERT_TRUE(outcome.exited) << "signal " << outcome.signal;
    const Report report = parseReport(outcome.output);
    EXPECT_TRUE(report.ok) << report.reason.toStdString();
    EXPECT_EQ(readBytes(target), newBytes);
    // The inode counts here as well. An unprivileged user cannot give a new file to root, so
    // keeping the owner means writing into the existing file.
    EXPECT_EQ(keptOf(target), before);
    EXPECT_EQ(listing(work), "Pelvarin.dat");
}

// Where the file cannot be replaced but may be written, it is written in place: the same file (inode),
// its other names included, now holding the new bytes.
TEST_P(SaveUnderFaultTest, WhereReplacingIsRefusedTheFileIsWrittenInPlace)
{
    struct Place
    {
        const char* name;
        std::function<bool()> arrange; // returns false when the place cannot be made here
        QString file;
    };
    const QString other = work + QStringLiteral("/other-name.dat");
    const QString longName = work + u'/' + QString(250, u'n');
    const std::vector<Place> places = {
        {"read-only folder",
         [&] {
             return (!runningAsRoot() || (chownPath(target, unprivilegedUid(), unprivilegedUid()))) &&
                    chmodPath(work, 0555);
         },
         target},
        {"hard link",
         [&] {
             return QFile::setPermissions(work, OpenDir) &&
                    (!runningAsRoot() || chownPath(target, unprivilegedUid(), unprivilegedUid())) &&
                    ::link(QFile::encodeName(target).constData(), QFile::encodeName(other).constData()) == 0;
         },
         target},
        {"sticky folder with another user's file",
         [&] { return runningAsRoot() && chmodPath(work, 01777) && chmodPath(target, 0666); }, target},
        {"name too long for a temporary name beside it",
         [&] {
             QFile::remove(target);
             writeBytes(longName, oldBytes);
             return !runningAsRoot() || chownPath(longName, unprivilegedUid(), unprivilegedUid());
         },
         longName},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        chmodPath(work, 0777);
        for (const QString& name : entries(work))
            QFile::remove(work + u'/' + name);
        writeBytes(target, oldBytes);
        if (!place.arrange()) {
            ASSERT_FALSE(runningAsRoot()) << "could not arrange the place";
            continue; // a second user is needed, which only root can make use of
        }
        const Kept before = keptOf(place.file);
        const QStringList listed = entries(work);
        const ChildOutcome outcome =
            runInChild([&] { return reportOf(GetParam().write(newTable, place.file)); }, becomeUnprivileged);
        ASSERT_TRUE(outcome.exited) << "signal " << outcome.signal;
        const Report report = parseReport(outcome.output);
        EXPECT_TRUE(report.ok) << report.reason.toStdString();
        EXPECT_EQ(readBytes(place.file), newBytes);
        EXPECT_EQ(keptOf(place.file), before);
        EXPECT_EQ(entries(work), listed);
        if (QFileInfo::exists(other)) {
            EXPECT_EQ(readBytes(other), newBytes);
        }
        chmodPath(work, 0777);
    }
}

// The system refuses to rename over a mount point with EBUSY, so the only way to save is to write
// into the mounted file.
TEST_P(SaveUnderFaultTest, ABindMountedFileIsWrittenInPlace)
{
    if (!runningAsRoot())
        GTEST_SKIP() << "a bind mount needs root; runs when the tests run as root";
    ASSERT_TRUE(QFile::setPermissions(work, OpenDir));
    // The file the mount shows at target; the save must reach it through the mount.
    const QString source = work + QStringLiteral("/mounted-source.dat");
    writeBytes(source, oldBytes);
    ASSERT_TRUE(chownPath(source, unprivilegedUid(), unprivilegedUid()));
    const std::string from = QFile::encodeName(source).toStdString();
    const std::string onto = QFile::encodeName(target).toStdString();
    const ChildOutcome outcome = runInChild(
        [&] {
            const SaveResult result = GetParam().write(newTable, target);
            // The marker adds a fourth field, which parseReport would reject, so it is cut off
            // again before parsing.
            return reportOf(result) + (result.inPlace ? "\tin place" : "");
        },
        [&] {
            // The order matters: first a mount namespace of its own, then private propagation so
            // the bind mount does not spread to the parent's namespace, then the mount, and the
            // privileges go last because mounting needs them.
            return ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   ::mount(from.c_str(), onto.c_str(), nullptr, MS_BIND, nullptr) == 0 && becomeUnprivileged();
        });
    // Exit code 99 is taken to mean that the setup step did not succeed, which skips the test
    // instead of failing it.
    if (outcome.exited && outcome.exitCode == 99)
        GTEST_SKIP() << "this machine allows no mount namespace";
    ASSERT_TRUE(outcome.exited) << "signal " << outcome.signal;
    EXPECT_NE(outcome.output.find("\tin place"), std::string::npos) << outcome.output;
    // Without the marker, find gives npos and substr keeps the whole output.
    const std::string report = outcome.output.substr(0, outcome.output.find("\tin place"));
    EXPECT_TRUE(parseReport(report).ok) << report;
    EXPECT_EQ(readBytes(source), newBytes);
    EXPECT_EQ(readBytes(target), oldBytes); // outside the child's mount namespace, target is its own file
}

TEST_P(SaveUnderFaultTest, ASaveThroughALinkRewritesTheFileItNamesAndTheLinkStays)
{
    ASSERT_TRUE(QFile::setPermissions(work, OpenDir));
    const QString link = work + QStringLiteral("/link.dat");
    ASSERT_TRUE(QFile::link(target, link));
    const SaveResult result = GetParam().write(newTable, link);
    ASSERT_TRUE(result.ok) << result.reason.toStdString();
    // The result names the path the caller passed, not the file the link leads to.
    EXPECT_EQ(result.path, link);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readBytes(target), newBytes);
    QStringList names = entries(work);
    // The order is case-sensitive, so the capital P comes before the small l, as in the expected
    // list.
    names.sort();
    EXPECT_EQ(names, QStringList({QStringLiteral("Pelvarin.dat"), QStringLiteral("link.dat")}));
}

// The second name makes the writer take the in-place path, where no untouched original is left to
// fall back on once writing has begun.
TEST_P(SaveUnderFaultTest, FileSizeLimitWhileWritingInPlaceKeepsTheOldBytes)
{
    ASSERT_TRUE(QFile::setPermissions(work, OpenDir));
    const QString other = work + QStringLiteral("/other-name.dat");
    const qint64 size = newBytes.size();
    // At limits 0 and 1 the old bytes could not be written back either, so the file can only
    // survive if the writer notices the shortage before it overwrites or truncates anything.
    for (const qint64 limit : {qint64(0), qint64(1), qint64(4096), size / 2, size - 1, size}) {
        SCOPED_TRACE("limit " + std::to_string(limit) + " of " + std::to_string(size));
        // The old second name has to go first, since link() fails if the name exists.
        QFile::remove(other);
        writeBytes(target, oldBytes);
        ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(other).constData()), 0);
        const ChildOutcome outcome = runInChild([&] { return reportOf(GetParam().write(newTable, target)); },
                                                [limit] {
                                                    ::signal(SIGXFSZ, SIG_IGN);
                                                    const rlimit rl{rlim_t(limit), rlim_t(limit)};
                                                    return ::setrlimit(RLIMIT_FSIZE, &rl) == 0;
                                                });
        ASSERT_TRUE(outcome.exited) << "signal " << outcome.signal;
        const Report report = parseReport(outcome.output);
        const QByteArray expected = limit < size ? oldBytes : newBytes;
        EXPECT_EQ(report.ok, limit >= size) << report.reason.toStdString();
        EXPECT_EQ(readBytes(target), expected);
        EXPECT_EQ(readBytes(other), expected);
        // Two links mean both names still share one file, so the save did not replace target on
        // the way.
        EXPECT_EQ(keptOf(target).links, nlink_t(2));
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, SaveUnderFaultTest, ::testing::ValuesIn(Writers),
                         [](const ::testing::TestParamInfo<Writer>& test) { return std::string(test.param.name); });

// The read-back after an in-place write catches bytes that did not reach the file as meant: here a
// source that gives other bytes the second time it runs (the writer runs it once to measure, once to
// write). The old bytes are put back and the failure is reported.
class InPlaceWriteTest : public TempDirTest
{
};

TEST_F(InPlaceWriteTest, AWriteThatReadsBackWrongPutsTheOldBytesBack)
{
    const QString target = path(QStringLiteral("Pelvarin.dat"));
    const QString other = path(QStringLiteral("other-name.dat"));
    const QByteArray oldBytes = dataFileBytes(largestTable());
    writeBytes(target, oldBytes);
    // The second name forces the in-place path, the one that reads back what it wrote.
    ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(other).constData()), 0);
    // One second run is shorter than the 5000 bytes measured first. The other is 100 bytes longer
    // than the old file, so putting the old bytes back also has to cut off the excess.
    for (const QByteArray& second : {QByteArray(100, 'x'), QByteArray(oldBytes.size() + 100, 'y')}) {
        int runs = 0;
        const ByteSource fickle = [&](const ByteSink& sink) {
            // The counter starts anew for each case: the first run yields the 5000 bytes, any
            // later run yields the other content.
            return sink(++runs == 1 ? QByteArray(5000, 'a') : second);
        };
        const SaveResult result = writeWholeFile(target, fickle);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.reason.isEmpty());
        EXPECT_EQ(readBytes(target), oldBytes);
        EXPECT_EQ(readBytes(other), oldBytes);
    }
}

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
    ASSERT_TRUE(writeWholeFile(target, large).ok);
    ASSERT_TRUE(writeWholeFile(target, small).ok);
    // The time of two saves in microseconds, at least 200 so that the delays keep some spread. If
    // both take 4 ms together, this is 4000 and the delays range from 0 to 12000.
    const qint64 cycleMicros = std::max<qint64>(timer.nsecsElapsed() / 1000, 200);

    constexpr int Rounds = 300;
    // Printed with the results. It repeats the sequence of delays, but not the exact moment at
    // which a kill lands.
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<qint64> delay(0, 3 * cycleMicros);
    int endedSmall = 0, endedLarge = 0, commits = 0, reportedFailures = 0, roundsWithoutCommit = 0;
    for (int round = 0; round < Rounds; ++round) {
        // The last round may have ended with either file, so the child's first save is chosen from
        // what is on disk now and changes the content.
        const bool startsSmall = readBytes(target) == small;
        RunningChild saver([&](int fd) {
            // Tells the parent that the child is running, so the delay is counted from here and
            // not from the creation of the process.
            if (::write(fd, "R", 1) != 1)
                return;
            for (int i = 0;; ++i) {
                // With the small file on disk, startsSmall is true: i = 0 writes the large one, i
                // = 1 the small one, and so on. With the large file on disk the order is reversed.
                const bool writeLarge = (i % 2 == 0) == startsSmall;
                // The letter goes out only after the save has returned. A kill between the two
                // leaves a finished save uncounted, so commits may be slightly low.
                const char said = writeWholeFile(target, writeLarge ? large : small).ok ? 'c' : 'F';
                if (::write(fd, &said, 1) != 1)
                    return;
            }
        });
        ASSERT_TRUE(saver.waitForByte());
        ::usleep(useconds_t(delay(random)));
        // The child is reaped before target is read, so no writer is still at work. The check also
        // fails if the child ended by itself before the kill.
        ASSERT_EQ(saver.killAndReap(SIGKILL), SIGKILL);
        const std::string said = saver.drain();
        const int roundCommits = int(std::count(said.begin(), said.end(), 'c'));
        commits += roundCommits;
        reportedFailures += int(std::count(said.begin(), said.end(), 'F'));
        roundsWithoutCommit += roundCommits == 0 ? 1 : 0;

        const QByteArray after = readBytes(target);
        // The first partial file ends the test here, which is why the summary below can print a
        // fixed 0 for partial files.
        ASSERT_TRUE(after == small || after == large)
            << "round " << round << " (seed " << seed << "): a partial file of " << after.size() << " bytes";
        (after == small ? endedSmall : endedLarge) += 1;
    }
    const QStringList left = entries(dir.path());
    // The data file itself is taken off the count of entries, so the last figure covers only what
    // lies beside it.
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
    // Whichever table the last kill left behind, the real reader has to accept it as well.
    EXPECT_TRUE(UnitDataLoad(table, target, {}).ok());
}
