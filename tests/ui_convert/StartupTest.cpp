/*
 * Tests the steps a start goes through: settling where the data file is, locking it, loading it
 * and showing the main window. Each step reports through a scripted prompter, which records the
 * messages and supplies prepared answers, so the tests can compare exact texts and their order. A
 * step that cannot go on returns false, an empty optional or a null window. The tests work in a
 * temporary folder and also check what is left on disk, since a failed load must leave the user's
 * file as it was.
 */
#include "ui/convert/Startup.h"
#include "core/files/DataFileLocation.h"
#include "core/files/DataFileLock.h"
#include "core/format/CommonFunction.h"
#include "core/model/GroupTable.h"
#ifdef Q_OS_UNIX
#include "tests/support/ChildProcess.h"
#endif
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestFiles.h"
#include "ui/convert/frmMainForm.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace pelvarin::test {
namespace {

// The read error at start: the first line, the file, and in parentheses the line where reading stopped or
// the reason.
QString readError(const QString& path, const QString& detail)
{
    // Messages show paths with the system's own separators, so the expected text converts them
    // too. A detail of "4 行目" ends the message with "(4 行目)".
    return QStringLiteral("読み込みエラーが発生しました\r\n") + QDir::toNativeSeparators(path) +
           QStringLiteral("\r\n(") + detail + u')';
}

// Shared by the tests that put a folder, a FIFO or a link to a device where the data file belongs.
const QString NotRegular = QStringLiteral("通常のファイルではありません");

class StartupTest : public TempDirTest
{
protected:
    GroupTable table;
    ScriptedPrompter prompter;
    QString dataPath;

    void SetUp() override
    {
        TempDirTest::SetUp();
        // Only names the file and does not create it, so a test that writes nothing runs the
        // missing-file case.
        dataPath = path(QStringLiteral("Pelvarin.dat"));
    }
    // An answer still waiting at the end means that a question the test expected was never asked.
    void TearDown() override { EXPECT_EQ(prompter.pendingAnswers(), 0); }

    // The full text of the offer to create a missing file. Tests compare against it whole, so a
    // change of wording in the program has to be made here as well.
    QString missingQuestion(const QString& p) const
    {
        return QStringLiteral("データファイルが見つかりません。\r\n") + QDir::toNativeSeparators(p) +
               QStringLiteral("\r\n\r\n標準の単位データで作成しますか？");
    }
};

TEST_F(StartupTest, ASecondCopyOnTheSameDataFileIsTurnedAwayAndLeavesTheLockAlone)
{
    writeBytes(dataPath, bundledDataFile());
    DataFileLock first(dataPath);
    ASSERT_TRUE(lockDataFile(first, prompter));
    EXPECT_TRUE(prompter.shown().empty());

    DataFileLock second(dataPath);
    // A lock object of its own on the same path stands for the second copy of the program, so one
    // process is enough to test the clash.
    EXPECT_FALSE(lockDataFile(second, prompter));
    EXPECT_EQ(prompter.messages(), QStringList({QStringLiteral("Pelvarin は既に起動しています。")}));
    EXPECT_TRUE(first.isLocked());
    EXPECT_EQ(readBytes(dataPath), bundledDataFile());

    // Once the first copy has ended, the next start goes ahead.
    first.unlock();
    // Drops the message from the refused attempt, so that the check below sees just what the third
    // attempt says.
    prompter.clear();
    DataFileLock third(dataPath);
    EXPECT_TRUE(lockDataFile(third, prompter));
    EXPECT_TRUE(prompter.shown().empty());
}

// Where neither the lock file nor the folder's lock can be had (here the folder is not there), the user is
// told which data file goes unguarded, and the program starts.
TEST_F(StartupTest, NoLockAtAllIsToldAndTheProgramStarts)
{
    const QString nowhere = path(QStringLiteral("no such folder/Pelvarin.dat"));
    DataFileLock lock(nowhere);
    // True means the start may go on, not that a lock is held; the last check of this test shows
    // that it is not.
    EXPECT_TRUE(lockDataFile(lock, prompter));
    EXPECT_EQ(prompter.messages(),
              QStringList{QStringLiteral("ロックファイルを作成できません。\r\n") + QDir::toNativeSeparators(nowhere)});
    EXPECT_FALSE(lock.isLocked());
}

TEST_F(StartupTest, GoodFileLoadsWithoutAWord)
{
    // The layout is the number of groups, a blank line, then for each group a header with its
    // name, unit count and unit names, followed by one row of factors per unit. Two units need two
    // rows of two: the first says 1 kPa is 1 kPa or 1000 Pa, the second that 1 Pa is 0.001 kPa or
    // 1 Pa.
    const QByteArray bytes =
        crlfLines({" 1 ", "", QStringLiteral("圧力,2,kPa,Pa"), "1,1000", "0.001,1"}, /*cp932=*/true);
    writeBytes(dataPath, bytes);
    EXPECT_TRUE(loadDataForStartup(table, prompter, dataPath));
    EXPECT_EQ(table.UnitGroupNumber(), 1);
    EXPECT_EQ(table.UnitGroup(1).GroupName, QStringLiteral("圧力"));
    EXPECT_TRUE(prompter.shown().empty());
    // Loading a good file must not write it back in any altered form.
    EXPECT_EQ(readBytes(dataPath), bytes);
}

TEST_F(StartupTest, MissingFileAnsweredYesIsCreatedFromTheBundledData)
{
    // The answer has to be queued before the call, because the question is asked and answered
    // inside it.
    prompter.answerYes();
    EXPECT_TRUE(loadDataForStartup(table, prompter, dataPath));
    ASSERT_EQ(prompter.shown().size(), 1u);
    EXPECT_EQ(prompter.shown()[0].kind, ScriptedPrompter::Kind::Question);
    EXPECT_EQ(prompter.shown()[0].text, missingQuestion(dataPath));
    EXPECT_TRUE(prompter.shown()[0].defaultYes);

    const QByteArray bundled = bundledDataFile();
    // Without this, an empty bundle and an empty new file would compare as equal and the next
    // check would prove nothing.
    ASSERT_FALSE(bundled.isEmpty());
    EXPECT_EQ(readBytes(dataPath), bundled);
    // The bundled bytes are parsed separately to get the expected count, so the test keeps working
    // when groups are added to the bundled data.
    GroupTable expected;
    ASSERT_TRUE(readDataBytes(bundled, expected, {}).ok());
    EXPECT_EQ(table.UnitGroupNumber(), expected.UnitGroupNumber());
    EXPECT_GE(table.UnitGroupNumber(), 1);
}

TEST_F(StartupTest, MissingFileAnsweredNoEndsTheProgramAndCreatesNothing)
{
    prompter.answerNo();
    EXPECT_FALSE(loadDataForStartup(table, prompter, dataPath));
    EXPECT_EQ(prompter.messages(), QStringList{missingQuestion(dataPath)});
    EXPECT_FALSE(QFileInfo::exists(dataPath));
    // Lists the whole folder, so a leftover under another name would be noticed as well.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

TEST_F(StartupTest, MissingFileThatCannotBeCreatedIsReported)
{
    // The parent folder is missing, and saying yes does not create it. The user sees the question
    // first and then the write error with the system's reason.
    const QString unreachable = path(QStringLiteral("no such folder/Pelvarin.dat"));
    prompter.answerYes();
    EXPECT_FALSE(loadDataForStartup(table, prompter, unreachable));
    EXPECT_EQ(prompter.messages(),
              (QStringList{missingQuestion(unreachable),
                           QStringLiteral("データファイルに書き込めませんでした。\r\n") +
                               QDir::toNativeSeparators(unreachable) +
                               QStringLiteral("\r\n(そのようなファイルやディレクトリはありません)")}));
    EXPECT_FALSE(QFileInfo::exists(unreachable));
}

TEST_F(StartupTest, AnInstalledCopysFirstStartMakesThePerUserFileWithoutAsking)
{
    const QByteArray installed = crlfLines({QStringLiteral(" 1 "), QString(), QStringLiteral("圧力,2,kPa,Pa"),
                                            QStringLiteral("1,1000"), QStringLiteral("0.001,1")});
    writeBytes(path(QStringLiteral("installed.dat")), installed);
    DataFileLocation location;
    location.rule = DataFileRule::PerUser;
    // None of these folders exist yet. Under the per-user rule they are created along with the
    // file, unlike in the test above.
    location.path = path(QStringLiteral("home/.local/share/Pelvarin/Pelvarin.dat"));
    location.installedCopy = path(QStringLiteral("installed.dat"));

    // The returned path is the one to load from. The file there is a byte-for-byte copy of the
    // installed one, and no question is asked.
    EXPECT_EQ(prepareDataFile(location, prompter), std::optional<QString>(location.path));
    EXPECT_TRUE(prompter.shown().empty());
    EXPECT_EQ(readBytes(location.path), installed);
    ASSERT_TRUE(loadDataForStartup(table, prompter, location.path));
    EXPECT_EQ(table.UnitGroupNumber(), 1);
}

TEST_F(StartupTest, APerUserFileThatCannotBeMadeEndsTheProgramNamingIt)
{
    // A plain file in the place of the first folder makes creating the folders fail without
    // relying on permissions, which would not stop root.
    writeBytes(path(QStringLiteral("home")), "a file where the folder should be");
    DataFileLocation location;
    location.rule = DataFileRule::PerUser;
    location.path = path(QStringLiteral("home/.local/share/Pelvarin/Pelvarin.dat"));
    EXPECT_EQ(prepareDataFile(location, prompter), std::nullopt);
    const QString folder = QDir::toNativeSeparators(path(QStringLiteral("home/.local/share/Pelvarin")));
    EXPECT_EQ(prompter.messages(),
              QStringList{QStringLiteral("データファイルに書き込めませんでした。\r\n") +
                          QDir::toNativeSeparators(location.path) +
                          QStringLiteral("\r\n(フォルダを作成できませんでした: ") + folder + u')'});
}

TEST_F(StartupTest, AProgramFolderNoPathCanNameEndsTheProgramBeforeAnyFile)
{
    DataFileLocation location;
    // With the flag off there is no path to work with, just a text for display. U+FFFD is the
    // Unicode replacement character, so the real name cannot be recovered from that text.
    location.programFolderUsable = false;
    location.folderShown = QStringLiteral("/opt/caf\uFFFD");
    EXPECT_EQ(prepareDataFile(location, prompter), std::nullopt);
    EXPECT_EQ(prompter.messages(),
              QStringList{QStringLiteral("プログラムのフォルダ名を扱えません。\r\n/opt/caf\uFFFD")});
}

// The same for a per-user path made from an XDG_DATA_HOME or HOME that no path can carry exactly.
TEST_F(StartupTest, APerUserPathNoPathCanCarryEndsTheProgramBeforeAnyFile)
{
    DataFileLocation location;
    location.rule = DataFileRule::PerUser;
    // Here the message shows pathShown, and its first line speaks of the file name instead of the
    // program folder.
    location.pathUsable = false;
    location.pathShown = QStringLiteral("/home/caf\uFFFD/.local/share/Pelvarin/Pelvarin.dat");
    EXPECT_EQ(prepareDataFile(location, prompter), std::nullopt);
    EXPECT_EQ(
        prompter.messages(),
        QStringList{QStringLiteral("ファイル名を扱えません。\r\n/home/caf\uFFFD/.local/share/Pelvarin/Pelvarin.dat")});
}

TEST_F(StartupTest, TheFileBesideTheProgramIsLeftToTheLoad)
{
    DataFileLocation location;
    location.path = dataPath;
    // Gets its path back even though nothing is there: in this case the call does not look for the
    // file.
    EXPECT_EQ(prepareDataFile(location, prompter), std::optional<QString>(dataPath));
    EXPECT_TRUE(prompter.shown().empty());
    EXPECT_FALSE(QFileInfo::exists(dataPath)); // the missing-file question comes with the load
}

TEST_F(StartupTest, BadFileShowsTheReadErrorAndStaysByteForByte)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        int line; // where reading stopped
        // Set for a bad factor, which brings up an extra message ahead of the read error.
        bool errorHere3;
    };
    const QString header = QStringLiteral("圧力,2,kPa,Pa");
    const Case cases[] = {
        {"empty file", QByteArray(), 1, false},
        {"count line not numeric", crlfLines({"abc", "", header, "1,1000", "0.001,1"}), 1, false},
        {"count of 0", crlfLines({" 0 "}), 1, false},
        {"negative count", crlfLines({" -1 ", "", header, "1,1000", "0.001,1"}), 1, false},
        {"file ends before its groups", crlfLines({" 2 ", "", header, "1,1000", "0.001,1"}), 6, false},
        {"group cut short", crlfLines({" 1 ", "", header, "1,1000"}), 5, false},
        {"unit count 51", crlfLines({" 1 ", "", QStringLiteral("圧力,51,kPa,Pa"), "1,1000", "0.001,1"}), 3, false},
        {"factor 0", crlfLines({" 1 ", "", header, "1,0", "0.001,1"}), 4, true},
        {"factor not numeric", crlfLines({" 1 ", "", header, "1,x", "0.001,1"}), 4, true},
    };
    for (const Case& c : cases) {
        prompter.clear();
        writeBytes(dataPath, c.bytes);
        EXPECT_FALSE(loadDataForStartup(table, prompter, dataPath)) << c.name;
        QStringList expected{readError(dataPath, QStringLiteral("%1 行目").arg(c.line))};
        if (c.errorHere3)
            expected.prepend(QStringLiteral("ここでエラー3"));
        EXPECT_EQ(prompter.messages(), expected) << c.name;
        EXPECT_EQ(readBytes(dataPath), c.bytes) << c.name;
        EXPECT_EQ(table.UnitGroupNumber(), 0) << c.name;
    }
}

TEST_F(StartupTest, DataFileThatCannotBeReadShowsTheReadError)
{
    // A folder with the data file's name gives a file that exists but cannot be read, whichever
    // user runs the test.
    ASSERT_TRUE(QDir().mkdir(dataPath));
    EXPECT_FALSE(loadDataForStartup(table, prompter, dataPath));
    EXPECT_EQ(prompter.messages(), QStringList{readError(dataPath, NotRegular)});
    EXPECT_TRUE(QFileInfo(dataPath).isDir());
}

TEST_F(StartupTest, MainWindowAppearsOnlyWhenTheTableLoaded)
{
    writeBytes(dataPath, crlfLines({" 1 ", "", QStringLiteral("圧力,2,kPa,Pa"), "1,1000", "0.001,1"}));
    {
        // The inner block destroys this window before the second start, so that the visibility
        // check at the end cannot trip over it.
        const std::unique_ptr<frmMainForm> window = startMainWindow(table, prompter, dataPath);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        // The selection counts from 1, while the combo box item read below counts from 0; both
        // mean the first group.
        EXPECT_EQ(window->currentSelection(), (Selection{1, 1, 1}));
        EXPECT_EQ(window->findChild<QComboBox*>(QStringLiteral("cboUnitGroups"))->itemText(0), QStringLiteral("圧力"));
    }

    writeBytes(dataPath, crlfLines({" 1 ", "", QStringLiteral("圧力,2,kPa,Pa"), "1,0", "0.001,1"}));
    prompter.clear();
    // The table still holds the good data from the first start, so this also shows that an earlier
    // load does not let a later failure through.
    EXPECT_EQ(startMainWindow(table, prompter, dataPath), nullptr);
    EXPECT_EQ(prompter.messages(),
              (QStringList{QStringLiteral("ここでエラー3"), readError(dataPath, QStringLiteral("4 行目"))}));
    // Looks at the application's top-level widgets, because a window shown and then abandoned
    // would not appear in the null result.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
}

#ifdef Q_OS_UNIX // FIFOs and device nodes
// A data file that is not a regular file is never opened (a FIFO would hang the start, a device could
// be endless): the read error, the program ends, and the thing in the file's place is left as it is.
TEST_F(StartupTest, ADataFileThatIsNoRegularFileShowsTheReadError)
{
    // mkfifo takes bytes rather than a QString, so the path is converted to the encoding Qt uses
    // for file names.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dataPath).constData(), 0644), 0);
    EXPECT_FALSE(loadDataForStartup(table, prompter, dataPath));
    EXPECT_EQ(prompter.messages(), QStringList{readError(dataPath, NotRegular)});
    EXPECT_FALSE(QFileInfo(dataPath).isFile());
    // The name has to be free again before the link can be created in the same place.
    ASSERT_TRUE(QFile::remove(dataPath));

    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dataPath));
    prompter.clear();
    EXPECT_FALSE(loadDataForStartup(table, prompter, dataPath));
    EXPECT_EQ(prompter.messages(), QStringList{readError(dataPath, NotRegular)});
    // The link must still be there and point to the same target: refusing the file does not remove
    // or replace it.
    EXPECT_EQ(QFileInfo(dataPath).symLinkTarget(), QStringLiteral("/dev/zero"));
}

// A file this user may not read: the system's reason, in Japanese. Root reads any file, so the test runs as
// another user then.
TEST_F(StartupTest, ADataFileThisUserMayNotReadGivesTheSystemsReason)
{
    // True means the test has already been run as another user, so there is nothing left to do
    // here.
    if (ranAsUnprivilegedUser())
        return;
    // Only a file that is really not there is offered to be made: behind a folder this user may not enter,
    // a link to itself or a name too long, the file may well be there, and the read error says why.
    writeBytes(dataPath, crlfLines({" 1 ", "", QStringLiteral("圧力,2,kPa,Pa"), "1,1000", "0.001,1"}));
    // Leaves the owner the right to write but not to read, so the file exists and yet cannot be
    // loaded.
    ASSERT_TRUE(QFile::setPermissions(dataPath, QFileDevice::WriteOwner));
    const UnreachablePaths unreachable(QFileInfo(dataPath).absolutePath());
    std::vector<UnreachablePaths::Path> rows = unreachable.paths();
    // The unreadable file joins the unreachable paths as one more row, since the same rule covers
    // them all: a read error with the reason and no offer to create.
    rows.push_back({dataPath, QStringLiteral("アクセスが拒否されました")});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path.toStdString());
        // A new prompter for each row keeps its messages apart from those of the others and has no
        // answers prepared.
        ScriptedPrompter rowPrompter;
        EXPECT_FALSE(loadDataForStartup(table, rowPrompter, row.path));
        // An unscripted question (the offer to make the file) fails the test.
        EXPECT_EQ(rowPrompter.messages(), QStringList{readError(row.path, row.reason)});
    }
}
#endif

} // namespace
} // namespace pelvarin::test
