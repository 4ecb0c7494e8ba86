/*
 * Tests which Pelvarin.dat a program uses and how the first per-user copy is made, on real
 * folders, files and links under a temporary directory. The location tests build a layout,
 * describe it in a DataFileFacts, hand that to chooseDataFile and compare the path, the rule and
 * the refusal with what the case expects. Choosing has to leave the layout as it was; making the
 * per-user file is a separate step, createPerUserDataFile, which PerUserFileTest drives with a
 * DataFileLocation filled in by hand. Paths are compared as text, so each layout starts from a
 * canonical root.
 */
#include "core/files/DataFileLocation.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <filesystem>
#include <optional>

namespace pelvarin::test {
namespace {

// One machine's layout for the data-file rule: a program in <root>/prefix/bin, perhaps beside a
// Pelvarin.dat, perhaps with the installed copy <root>/prefix/share/pelvarin/Pelvarin.dat; a home in
// <root>/home; XDG_DATA_HOME unset, absolute (<root>/xdg) or relative.
struct LocationCase
{
    // Shown by SCOPED_TRACE when a check in the row fails. The rows of Cases fill the fields by
    // position, so a field put in the middle shifts every value after it; one added at the end
    // with a default, like throughLinkAndDotDot, leaves the existing rows valid.
    const char* name;
    // Who asks. In an installed layout without a per-user file the two differ: the window program
    // gets the per-user path, where the file is still to be made, the converter gets the installed
    // copy.
    DataFileUser user = DataFileUser::WindowProgram;
    bool installed = false;         // the installed copy exists
    bool besideProgram = false;     // prefix/bin/Pelvarin.dat exists
    bool linkBesideProgram = false; // prefix/bin/Pelvarin.dat is a link to a file not there yet
    bool readOnlyProgramFolder = false;
    // Null means that the variable is unset, which the test passes on as a null QString.
    const char* xdg = nullptr; // "{root}" stands for the temporary root
    // The file is put wherever perUserDataFilePath says for this row's xdg and HOME, so the row
    // does not name the place a second time.
    bool perUserExists = false;
    // Null means no option. The expected path is the option's own text: "other.dat" stays relative
    // and is not joined to any folder.
    const char* dataOption = nullptr;
    bool programFolderOnly = false; // Windows
    // The program folder is given as an empty path with a text to show, and marked as not usable.
    bool folderUnrepresentable = false;
    // Expected:
    const char* path; // "{root}" as above; empty for an unusable program folder
    // Compared only when the chosen place is usable; in the rows with an empty path it merely
    // fills the position before throughLinkAndDotDot.
    DataFileRule rule;
    // "{root}/x/link" is a link to "{root}/real/sub", and HOME is "{root}/x/link/../home": the system reads
    // "x/link/.." as "real", which no rule on the text can see.
    bool throughLinkAndDotDot = false;
};

// The copy that every per-user answer must name as its source, written like the rows' paths and
// expanded by the same helper.
const QString Installed = QStringLiteral("{root}/prefix/share/pelvarin/Pelvarin.dat");

// clang-format off
const LocationCase Cases[] = {
    {"a build folder: the file beside the program",
     DataFileUser::WindowProgram, false, true, false, false, nullptr, false, nullptr, false, false,
     "{root}/prefix/bin/Pelvarin.dat", DataFileRule::ProgramFolder},
    {"a portable folder without the file: still beside the program, created there after asking",
     DataFileUser::WindowProgram, false, false, false, false, nullptr, false, nullptr, false, false,
     "{root}/prefix/bin/Pelvarin.dat", DataFileRule::ProgramFolder},
    {"a read-only portable folder with the file keeps it",
     DataFileUser::WindowProgram, false, true, false, true, nullptr, false, nullptr, false, false,
     "{root}/prefix/bin/Pelvarin.dat", DataFileRule::ProgramFolder},
    {"a read-only portable folder without the file: the place stays, the save reports its failure",
     DataFileUser::WindowProgram, false, false, false, true, nullptr, false, nullptr, false, false,
     "{root}/prefix/bin/Pelvarin.dat", DataFileRule::ProgramFolder},
    {"an installed copy with a file beside it is used as a portable folder",
     DataFileUser::WindowProgram, true, true, false, true, nullptr, false, nullptr, false, false,
     "{root}/prefix/bin/Pelvarin.dat", DataFileRule::ProgramFolder},
    {"a link beside an installed program counts as the file, even before its target exists",
     DataFileUser::WindowProgram, true, false, true, true, nullptr, false, nullptr, false, false,
     "{root}/prefix/bin/Pelvarin.dat", DataFileRule::ProgramFolder},
    {"installed, XDG_DATA_HOME unset: ~/.local/share",
     DataFileUser::WindowProgram, true, false, false, true, nullptr, false, nullptr, false, false,
     "{root}/home/.local/share/Pelvarin/Pelvarin.dat", DataFileRule::PerUser},
    {"installed, XDG_DATA_HOME absolute",
     DataFileUser::WindowProgram, true, false, false, true, "{root}/xdg", false, nullptr, false, false,
     "{root}/xdg/Pelvarin/Pelvarin.dat", DataFileRule::PerUser},
    {"installed, XDG_DATA_HOME relative is ignored",
     DataFileUser::WindowProgram, true, false, false, true, "xdg/relative", false, nullptr, false, false,
     "{root}/home/.local/share/Pelvarin/Pelvarin.dat", DataFileRule::PerUser},
    {"installed, per-user file already there",
     DataFileUser::WindowProgram, true, false, false, true, "{root}/xdg", true, nullptr, false, false,
     "{root}/xdg/Pelvarin/Pelvarin.dat", DataFileRule::PerUser},
    {"the converter reads the per-user file when there is one",
     DataFileUser::Converter, true, false, false, true, "{root}/xdg", true, nullptr, false, false,
     "{root}/xdg/Pelvarin/Pelvarin.dat", DataFileRule::PerUser},
    {"the converter reads the installed copy before the first start and creates nothing",
     DataFileUser::Converter, true, false, false, true, "{root}/xdg", false, nullptr, false, false,
     "{root}/prefix/share/pelvarin/Pelvarin.dat", DataFileRule::Installed},
    {"the converter, XDG_DATA_HOME unset, per-user file there",
     DataFileUser::Converter, true, false, false, true, nullptr, true, nullptr, false, false,
     "{root}/home/.local/share/Pelvarin/Pelvarin.dat", DataFileRule::PerUser},
    {"the converter in a build folder",
     DataFileUser::Converter, false, true, false, false, "{root}/xdg", true, nullptr, false, false,
     "{root}/prefix/bin/Pelvarin.dat", DataFileRule::ProgramFolder},
    {"--data wins over every other place",
     DataFileUser::Converter, true, true, false, true, "{root}/xdg", true, "other.dat", false, false,
     "other.dat", DataFileRule::DataOption},
    {"--data needs no usable program folder",
     DataFileUser::Converter, true, false, false, false, nullptr, false, "{root}/given.dat", false, true,
     "{root}/given.dat", DataFileRule::DataOption},
    {"where the package is portable (Windows) the program folder always holds the file",
     DataFileUser::WindowProgram, true, false, false, true, "{root}/xdg", true, nullptr, true, false,
     "{root}/prefix/bin/Pelvarin.dat", DataFileRule::ProgramFolder},
    {"a program folder no path can name: no place at all, not even an installed one",
     DataFileUser::WindowProgram, true, true, false, false, "{root}/xdg", true, nullptr, false, true,
     "", DataFileRule::ProgramFolder},
    {"the same for the converter",
     DataFileUser::Converter, false, true, false, false, nullptr, false, nullptr, false, true,
     "", DataFileRule::ProgramFolder},
    {"XDG_DATA_HOME through a link and then .. is the folder the system reads",
     DataFileUser::WindowProgram, true, false, false, true, "{root}/x/link/..", false, nullptr, false, false,
     "{root}/x/link/../Pelvarin/Pelvarin.dat", DataFileRule::PerUser, true},
    {"the converter finds the per-user file there, and nothing where the text would put it",
     DataFileUser::Converter, true, false, false, true, "{root}/x/link/..", true, nullptr, false, false,
     "{root}/x/link/../Pelvarin/Pelvarin.dat", DataFileRule::PerUser, true},
    {"HOME through a link and then ..",
     DataFileUser::Converter, true, false, false, true, nullptr, true, nullptr, false, false,
     "{root}/x/link/../home/.local/share/Pelvarin/Pelvarin.dat", DataFileRule::PerUser, true},
};
// clang-format on

class DataFileLocationTest : public TempDirTest
{
protected:
    // The canonical path has no links left in it. Where the temporary folder is itself reached
    // through a link, a path built on the plain name could differ in text from one the code has
    // resolved, although both name the same file.
    QString root() const { return QFileInfo(dir.path()).canonicalFilePath(); }
};

// Runs each row in a folder of its own: build the files, describe them as facts, choose, compare,
// then look at the disk again to see that nothing was created.
TEST_F(DataFileLocationTest, EachPlaceAndWhenItApplies)
{
    for (const LocationCase& c : Cases) {
        SCOPED_TRACE(c.name);
#ifdef _WIN32
        // QFile::link makes a shortcut there, no link; and Windows itself reads ".." from the text.
        if (c.throughLinkAndDotDot)
            continue;
#endif
        // Every row gets a fresh folder, so a per-user file or a link left by one row cannot
        // decide the next. Qt replaces the six X with characters that make the name unique.
        QTemporaryDir caseDir(dir.filePath(QStringLiteral("case-XXXXXX")));
        ASSERT_TRUE(caseDir.isValid());
        const QString base = QFileInfo(caseDir.path()).canonicalFilePath();
        auto at = [&base](const QString& relative) { return base + u'/' + relative; };
        // Turns a row's text into a real value: "{root}/xdg" becomes the case folder plus "/xdg",
        // "xdg/relative" stays as it is, and null stays a null string, so that unset is kept apart
        // from a path.
        auto local = [&](const char* text) {
            return text ? QString::fromUtf8(text).replace(QStringLiteral("{root}"), base) : QString();
        };

        const QString bin = at(QStringLiteral("prefix/bin"));
        ASSERT_TRUE(QDir().mkpath(bin));
        ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("home"))));
        QString home = at(QStringLiteral("home"));
        // Here x/link leads to real/sub, so the system takes x/link/../home as real/home, while
        // shortening the text would give x/home. Only real/home is made; x/home does not exist.
        if (c.throughLinkAndDotDot) {
            ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("real/sub"))));
            ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("real/home"))));
            ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("x"))));
            ASSERT_TRUE(QFile::link(at(QStringLiteral("real/sub")), at(QStringLiteral("x/link"))));
            home = at(QStringLiteral("x/link/../home"));
        }
        if (c.installed) {
            ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("prefix/share/pelvarin"))));
            writeBytes(at(QStringLiteral("prefix/share/pelvarin/Pelvarin.dat")), bundledDataFile());
        }
        // Files beside the program have to be written before the folder loses its write permission
        // further down.
        if (c.besideProgram)
            writeBytes(bin + QStringLiteral("/Pelvarin.dat"), bundledDataFile());
        // The link's target is in a folder that is never made, so a check that follows the link
        // finds nothing; the rule has to notice the link itself.
        if (c.linkBesideProgram) {
            ASSERT_TRUE(
                QFile::link(at(QStringLiteral("elsewhere/Pelvarin.dat")), bin + QStringLiteral("/Pelvarin.dat")));
        }
        // The path comes from the function the chooser's answer is measured by, but the row's own
        // path text is compared as well, so a mistake shared by both would still show. For
        // XDG_DATA_HOME "{root}/x/link/.." the file really lands in {root}/real/Pelvarin.
        if (c.perUserExists) {
            const QString perUser = perUserDataFilePath(local(c.xdg), home);
            // Made as the system follows the path (QDir::mkpath would clean ".." out of it first).
            std::filesystem::create_directories(
                QFile::encodeName(perUser.left(perUser.lastIndexOf(u'/'))).toStdString());
            // Written to the path with its ".." still in it, so that the file is in the folder the
            // system finds and not in the one the shortened text names.
            writeBytes(perUser, bundledDataFile());
        }
        // Mode 0555 leaves reading and entering but no creating or removing of entries. The mode
        // is set back to 0755 at the end of the row, since the temporary folder could not
        // otherwise delete what lies in bin.
        if (c.readOnlyProgramFolder) {
            ASSERT_EQ(::chmod(QFile::encodeName(bin).constData(), 0555), 0);
        }

        // The facts are set by hand and not taken from the running process, so that the row
        // decides HOME, XDG_DATA_HOME and the program folder.
        DataFileFacts facts;
        if (c.dataOption)
            facts.dataOption = local(c.dataOption);
        facts.programFolder = {bin, bin, true};
        // U+FFFD is the character a decoder puts where bytes could not be read as text. The path
        // is left empty, and only the second value, the one to show, carries the damaged name.
        if (c.folderUnrepresentable)
            facts.programFolder = {QString(), bin + QStringLiteral("/caf\uFFFD"), false};
        facts.xdgDataHome = local(c.xdg);
        facts.home = home;
        facts.programFolderOnly = c.programFolderOnly;

        const DataFileLocation got = chooseDataFile(facts, c.user);
        EXPECT_EQ(got.path.toStdString(), local(c.path).toStdString());
        // With --data the program folder is not needed, so the answer counts as usable even when
        // that folder has no path. Without the option an unrepresentable folder must make it
        // unusable.
        EXPECT_EQ(got.programFolderUsable, !c.folderUnrepresentable || c.dataOption);
        // The rules are compared by name so that a failure prints words. For an unusable folder
        // there is no rule worth comparing; what matters then is that the folder's shown text
        // reaches the answer for the message.
        if (got.programFolderUsable)
            EXPECT_EQ(dataFileRuleName(got.rule).toStdString(), dataFileRuleName(c.rule).toStdString());
        else
            EXPECT_EQ(got.folderShown, facts.programFolder.shown);
        // A per-user answer also says what to copy from. The text must be exactly
        // prefix/share/pelvarin/Pelvarin.dat, so a path still spelled prefix/bin/../share would
        // fail here.
        if (got.rule == DataFileRule::PerUser) {
            EXPECT_EQ(got.installedCopy.toStdString(), local(Installed.toUtf8().constData()).toStdString());
        }

        // Choosing reads the layout and changes nothing in it.
        EXPECT_EQ(QFileInfo::exists(perUserDataFilePath(local(c.xdg), home)), c.perUserExists);
        // With XDG_DATA_HOME at x/link/.. the shortened text is x, and a folder made from that
        // text would be x/Pelvarin.
        if (c.throughLinkAndDotDot) { // the text's reading of the path would be this folder
            EXPECT_FALSE(QFileInfo::exists(at(QStringLiteral("x/Pelvarin"))));
        }
        ::chmod(QFile::encodeName(bin).constData(), 0755);
    }
}

// The per-user path is made from XDG_DATA_HOME or HOME; one that no path can carry exactly (not UTF-8 on
// POSIX) makes it no place at all, for both programs, and the refusal names it as it is shown. A variable the
// rule does not use is not looked at.
TEST_F(DataFileLocationTest, APerUserPathThatCannotBeCarriedIsNoPlace)
{
    // One layout serves all the cases, since choosing writes nothing. It has an installed copy and
    // no file beside the program, which is what brings the per-user rule into play.
    const QString r = root();
    const QString bin = r + QStringLiteral("/prefix/bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    ASSERT_TRUE(QDir().mkpath(r + QStringLiteral("/prefix/share/pelvarin")));
    writeBytes(r + QStringLiteral("/prefix/share/pelvarin/Pelvarin.dat"), bundledDataFile());
    // The second argument false says that the text is not an exact copy of the name. The good
    // names leave it out.
    const paths::OutsideName badXdg(r + QStringLiteral("/xdg\uFFFD"), false);
    const paths::OutsideName badHome(r + QStringLiteral("/home\uFFFD"), false);
    const paths::OutsideName goodXdg(r + QStringLiteral("/xdg"));
    const paths::OutsideName goodHome(r + QStringLiteral("/home"));
    // Each row pairs the two variables with the place that must be refused. The third and fourth
    // show that a damaged value does no harm while the rule passes it over: HOME when
    // XDG_DATA_HOME is absolute, XDG_DATA_HOME when it is relative.
    const struct
    {
        const char* why;
        paths::OutsideName xdg;
        paths::OutsideName home;
        QString refused; // the path shown, or empty when the place is usable
    } cases[] = {
        {"XDG_DATA_HOME not exact", badXdg, goodHome, badXdg.text + QStringLiteral("/Pelvarin/Pelvarin.dat")},
        {"HOME not exact, XDG_DATA_HOME unset",
         {},
         badHome,
         badHome.text + QStringLiteral("/.local/share/Pelvarin/Pelvarin.dat")},
        {"HOME not exact but unused", goodXdg, badHome, {}},
        {"a relative XDG_DATA_HOME is ignored, exact or not",
         paths::OutsideName(QStringLiteral("x\uFFFD"), false),
         goodHome,
         {}},
    };
    for (const auto& c : cases) {
        // The converter must not slip back to the installed copy when the per-user path is
        // damaged: it could not tell whether the user has a file there.
        for (DataFileUser user : {DataFileUser::WindowProgram, DataFileUser::Converter}) {
            DataFileFacts facts;
            facts.programFolder = {bin, bin, true};
            facts.xdgDataHome = c.xdg;
            facts.home = c.home;
            const DataFileLocation got = chooseDataFile(facts, user);
            // A usable answer ends the row here, because path and refusal are fixed only for a
            // refused one.
            EXPECT_EQ(got.usable(), c.refused.isEmpty()) << c.why;
            if (c.refused.isEmpty())
                continue;
            // The path stays empty, so a caller cannot open or create a file under the damaged
            // name; that name appears in the refusal alone, after the line end the caller passed
            // in.
            EXPECT_EQ(got.path, QString()) << c.why;
            EXPECT_EQ(got.refusal(QStringLiteral("\r\n")), QStringLiteral("ファイル名を扱えません。\r\n") + c.refused)
                << c.why;
        }
    }
}

// Spelled out here because EachPlaceAndWhenItApplies has dataFileRuleName on both sides of its
// comparison, where a changed spelling or two rules sharing one name would go unnoticed.
TEST_F(DataFileLocationTest, RuleNamesAreThoseTheConverterPrints)
{
    EXPECT_EQ(dataFileRuleName(DataFileRule::DataOption), QStringLiteral("data-option"));
    EXPECT_EQ(dataFileRuleName(DataFileRule::ProgramFolder), QStringLiteral("program-folder"));
    EXPECT_EQ(dataFileRuleName(DataFileRule::PerUser), QStringLiteral("per-user"));
    EXPECT_EQ(dataFileRuleName(DataFileRule::Installed), QStringLiteral("installed"));
}

// Sets up a first start: an installed copy exists, and the per-user file and the folders above it
// do not. Each test changes one part of that before it calls createPerUserDataFile.
class PerUserFileTest : public TempDirTest
{
protected:
    // Filled in directly and not by chooseDataFile, so these tests do not depend on the rules of
    // choice.
    DataFileLocation location;
    QByteArray installedBytes;

    void SetUp() override
    {
        TempDirTest::SetUp();
        // A copy that differs from the built-in data, so that the test sees which one was taken.
        installedBytes = crlfLines({QStringLiteral(" 1 "), QString(), QStringLiteral("圧力,2,kPa,Pa"),
                                    QStringLiteral("1,1000"), QStringLiteral("0.001,1")},
                                   true);
        writeBytes(path(QStringLiteral("installed.dat")), installedBytes);
        location.rule = DataFileRule::PerUser;
        // None of data, home and Pelvarin is made here, so creating the file includes making three
        // levels of folders.
        location.path = path(QStringLiteral("data/home/Pelvarin/Pelvarin.dat"));
        location.installedCopy = path(QStringLiteral("installed.dat"));
    }
};

TEST_F(PerUserFileTest, FirstStartCopiesTheInstalledFileIntoANewFolder)
{
    const SaveResult made = createPerUserDataFile(location);
    ASSERT_TRUE(made.ok) << made.reason.toStdString();
    EXPECT_EQ(readBytes(location.path), installedBytes);
    // The installed file has to be copied and not moved, as other users of the machine start from
    // it too.
    EXPECT_EQ(readBytes(location.installedCopy), installedBytes);
}

TEST_F(PerUserFileTest, WithoutAReadableInstalledCopyTheBuiltInDataIsUsed)
{
    location.installedCopy = path(QStringLiteral("gone.dat"));
    ASSERT_TRUE(createPerUserDataFile(location).ok);
    EXPECT_EQ(readBytes(location.path), bundledDataFile());

    // The file made by the first half has to go, or the second call would find it and leave it
    // alone, and the check below would pass without testing anything.
    QFile::remove(location.path);
    // An installed copy of zero bytes counts like a missing one: the built-in data is written, not
    // an empty file.
    writeBytes(location.installedCopy, QByteArray());
    ASSERT_TRUE(createPerUserDataFile(location).ok);
    EXPECT_EQ(readBytes(location.path), bundledDataFile());
}

TEST_F(PerUserFileTest, AnExistingFileIsLeftAsItIs)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(location.path).absolutePath()));
    // These bytes are no data file at all, and the call must still succeed and keep them: that the
    // file exists is enough, whatever is in it.
    writeBytes(location.path, "the user's own");
    ASSERT_TRUE(createPerUserDataFile(location).ok);
    EXPECT_EQ(readBytes(location.path), QByteArray("the user's own"));
}

TEST_F(PerUserFileTest, AFolderThatCannotBeMadeIsAFailureNamingThePath)
{
    // A plain file named data stands where the first folder is needed, so data/home/Pelvarin
    // cannot be made. The failure must name the wanted file, and the file in the way must keep its
    // bytes.
    writeBytes(path(QStringLiteral("data")), "a file where the folder should be");
    const SaveResult made = createPerUserDataFile(location);
    EXPECT_FALSE(made.ok);
    EXPECT_EQ(made.path, location.path);
    EXPECT_EQ(readBytes(path(QStringLiteral("data"))), QByteArray("a file where the folder should be"));
}

// Symbolic links are followed where the system makes them; on Windows QFile::link makes a shortcut, which is
// a file of its own and no link for the file system.
#ifndef _WIN32
TEST_F(DataFileLocationTest, FileBehindLinks)
{
    const QString r = root();
    writeBytes(r + QStringLiteral("/target.dat"), "x");
    ASSERT_TRUE(QFile::link(r + QStringLiteral("/target.dat"), r + QStringLiteral("/one.dat")));
    // A chain of two, two.dat to one.dat to target.dat: the answer must be the end of the chain
    // and not the next link.
    ASSERT_TRUE(QFile::link(r + QStringLiteral("/one.dat"), r + QStringLiteral("/two.dat")));
    // Neither the folder later nor the file in it exists. The answer is still the target's path,
    // because that is where a file would have to be written.
    ASSERT_TRUE(QFile::link(r + QStringLiteral("/later/new.dat"), r + QStringLiteral("/dangling.dat")));
    // A link may be made before its target, which is how two links can point at each other.
    ASSERT_TRUE(QFile::link(r + QStringLiteral("/loop-b"), r + QStringLiteral("/loop-a")));
    ASSERT_TRUE(QFile::link(r + QStringLiteral("/loop-a"), r + QStringLiteral("/loop-b")));

    EXPECT_EQ(fileBehindLinks(r + QStringLiteral("/target.dat")), r + QStringLiteral("/target.dat"));
    EXPECT_EQ(fileBehindLinks(r + QStringLiteral("/two.dat")), r + QStringLiteral("/target.dat"));
    EXPECT_EQ(fileBehindLinks(r + QStringLiteral("/dangling.dat")), r + QStringLiteral("/later/new.dat"));
    EXPECT_EQ(fileBehindLinks(r + QStringLiteral("/none.dat")), r + QStringLiteral("/none.dat"));
    // Which path comes back for a loop is left open; the call has to return, and with something a
    // message can name.
    EXPECT_FALSE(fileBehindLinks(r + QStringLiteral("/loop-a")).isEmpty());
}
#endif

#ifdef _WIN32
// On Windows the data file is always the one beside the program, even in a layout that elsewhere would be
// an installed program's (an installed copy in ../share/pelvarin, nothing beside the program).
TEST_F(DataFileLocationTest, WindowsAlwaysUsesTheProgramFolder)
{
    const QString bin = root() + QStringLiteral("/prefix/bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    ASSERT_TRUE(QDir().mkpath(root() + QStringLiteral("/prefix/share/pelvarin")));
    writeBytes(root() + QStringLiteral("/prefix/share/pelvarin/Pelvarin.dat"), bundledDataFile());
    // The real facts are taken first, to see that the platform itself sets programFolderOnly. Only
    // the program folder is then replaced, so that the choice is made in the test's layout.
    DataFileFacts facts = currentDataFileFacts();
    EXPECT_TRUE(facts.programFolderOnly);
    facts.programFolder = {bin, bin, true};
    for (DataFileUser user : {DataFileUser::WindowProgram, DataFileUser::Converter}) {
        const DataFileLocation got = chooseDataFile(facts, user);
        EXPECT_EQ(dataFileRuleName(got.rule), QStringLiteral("program-folder"));
        EXPECT_EQ(got.path, bin + QStringLiteral("/Pelvarin.dat"));
    }
}
#endif

} // namespace
} // namespace pelvarin::test
