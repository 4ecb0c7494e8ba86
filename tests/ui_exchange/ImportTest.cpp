/*
 * Runs ImportGroups against scripted dialogs and compares the messages in order, the group names
 * in the table and the calls the editor received. A typical test fills the table with load, offers
 * a file, queues the yes or no answers and then calls import. Choices and answers must be queued
 * beforehand, because the import asks for them while it runs. Together the tests pin down the
 * sequence of an import: table limit, file dialog, count line, reading of the groups, offers,
 * total and refresh of the list.
 */
#include "ExchangeFixture.h"

#include "core/files/DataFileLocation.h"
#include "core/format/CommonFunction.h"
#include "ui/exchange/Import.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace pelvarin::test {
namespace {

const QString LimitMessage = QStringLiteral("これ以上単位グループは追加できません");
const QString FormatMessage = QStringLiteral("ファイルのフォーマットが不正です");
const QString ErrorThree = QStringLiteral("ここでエラー3");

// The complete question for one group. Tests compare it as a whole, so a changed space or line
// break fails them just as a wrong name or unit count does.
QString offer(const QString& name, int units)
{
    return QStringLiteral("以下の単位グループが読み込まれました\r\n 単位グループ名 : ") + name +
           QStringLiteral("  登録単位数 : ") + QString::number(units) + QStringLiteral("\r\n 登録しますか ?");
}

// This closing notice counts the accepted groups, not the offered ones, and is expected with 0 as
// well.
QString total(int n)
{
    return QStringLiteral(" 合計 ") + QString::number(n) + QStringLiteral(" 個のグループをインポートしました");
}

class ImportTest : public ExchangeTest
{
protected:
    // Writes an import file of these lines (code page 932) and scripts the open dialog to choose it.
    void offerFile(const QStringList& lines)
    {
        writeBytes(path("import.dat"), crlfLines(lines, true));
        prompter.chooseOpenFile(path("import.dat"));
    }
    void import() { ImportGroups(table, prompter, editor); }
};

TEST_F(ImportTest, AsksForAnExistingFileOfAnyNameWithoutATitle)
{
    load(numberedGroups(2));
    // An empty file name stands for a cancelled dialog.
    prompter.chooseOpenFile(QString());
    import();
    ASSERT_EQ(prompter.shown().size(), 1u);
    const ScriptedPrompter::Shown& dialog = prompter.shown()[0];
    EXPECT_EQ(dialog.kind, ScriptedPrompter::Kind::OpenFile);
    EXPECT_EQ(dialog.text, QString());
    EXPECT_EQ(dialog.filter, QStringLiteral("全てのファイル (*)"));
    EXPECT_TRUE(dialog.flag);
    // Cancelled: nothing more happens.
    EXPECT_EQ(tableNames(), QStringList({"G1", "G2"}));
    EXPECT_TRUE(editor.calls.isEmpty());
}

TEST_F(ImportTest, OffersEachGoodGroupInFileOrderAndAppendsTheAccepted)
{
    load(numberedGroups(3));
    // List positions count from 0, so this selects group 2, the one whose address is taken below.
    editor.selected = 1;
    offerFile(dataFileLines({groupLines("圧力", 2), groupLines("質量", 3)}));
    prompter.answerYes(2);
    // Taken before the import to show that appending groups leaves the existing objects where they
    // are.
    const clsUnitGroup* second = &table.UnitGroup(2);
    import();
    EXPECT_EQ(messages(), QStringList({offer("圧力", 2), offer("質量", 3), total(2)}));
    for (const ScriptedPrompter::Shown& shown : prompter.shown()) {
        if (shown.kind == ScriptedPrompter::Kind::Question) {
            EXPECT_TRUE(shown.defaultYes);
        }
    }
    EXPECT_EQ(tableNames(), QStringList({"G1", "G2", "G3", "圧力", "質量"}));
    EXPECT_EQ(&table.UnitGroup(2), second);
    // Group 5 is the one with three units, where one u1 is three u3, so the factor is 3 / 1.
    EXPECT_EQ(table.UnitGroup(5).Get_UnitConvVal(1, 3), 3.0);
    // The group that was current stays so; the new ones stand at the end of the list, unselected.
    EXPECT_EQ(editor.calls, QStringList({"RefillGroupList(1)"}));
    EXPECT_EQ(editor.groupEntries, tableNames());
    EXPECT_EQ(editor.groupCaption, groupCountCaption(5));
}

TEST_F(ImportTest, TheDataFileItselfGivesSecondCopies)
{
    const QByteArray data = bundledDataFile();
    ASSERT_TRUE(readDataBytes(data, table, {}).ok());
    const QStringList before = tableNames();
    writeBytes(path("Pelvarin.dat"), data);
    prompter.chooseOpenFile(path("Pelvarin.dat"));
    // Fixed before the import, since the table grows while it runs.
    const int n = int(before.size());
    prompter.answerYes(n);
    import();
    // Equal names are neither merged nor refused. Both copies must fit within the limit of 50
    // groups, so this test needs a bundled file of at most 25.
    EXPECT_EQ(tableNames(), before + before);
    ASSERT_GE(prompter.messages().size(), 1);
    EXPECT_EQ(prompter.messages().first(), offer(table.UnitGroup(1).GroupName.stored(), table.UnitGroup(1).UnitNumber));
    EXPECT_EQ(prompter.messages().last(), total(n));
    // Copy k stands n places after its original, and both must give the same text for the file.
    for (int k = 1; k <= n; ++k)
        EXPECT_EQ(table.UnitGroup(k).EditForWriteOnFile(), table.UnitGroup(k + n).EditForWriteOnFile());
}

TEST_F(ImportTest, NoToEveryGroupChangesNothingButStillReportsAndRefreshes)
{
    load(numberedGroups(2));
    editor.selected = 1;
    offerFile(dataFileLines({groupLines("圧力"), groupLines("質量")}));
    prompter.answerNo(2);
    import();
    EXPECT_EQ(messages(), QStringList({offer("圧力", 2), offer("質量", 2), total(0)}));
    EXPECT_EQ(tableNames(), QStringList({"G1", "G2"}));
    // The list is refilled even though no group was added, with the selection unchanged.
    EXPECT_EQ(editor.calls, QStringList({"RefillGroupList(1)"}));
}

TEST_F(ImportTest, TheLimitIsTestedBeforeEachOffer)
{
    const QStringList file = dataFileLines({groupLines("A"), groupLines("B"), groupLines("C")});
    struct Case
    {
        std::vector<bool> answers;
        QStringList shown;
        QStringList appended;
    };
    // The table starts with 49 groups, so one place is free. In the first case A takes it and the
    // limit stops the import before B. In the second A is declined, B takes the place and C is no
    // longer offered. In the third nothing is accepted, so the limit is not reached and the total
    // is 0.
    const Case cases[] = {
        {{true}, {offer("A", 2), LimitMessage, total(1)}, {"A"}},
        {{false, true}, {offer("A", 2), offer("B", 2), LimitMessage, total(1)}, {"B"}},
        {{false, false, false}, {offer("A", 2), offer("B", 2), offer("C", 2), total(0)}, {}},
    };
    for (const Case& c : cases) {
        table.clear();
        prompter.clear();
        load(numberedGroups(49));
        offerFile(file);
        for (bool yes : c.answers)
            prompter.answer(yes);
        import();
        EXPECT_EQ(messages(), c.shown);
        // Skips G1 to G49 and leaves what the import appended.
        EXPECT_EQ(tableNames().mid(49), c.appended);
        EXPECT_EQ(editor.calls, QStringList({"RefillGroupList(0)"}));
        // An answer left over would mean that a question was not asked.
        EXPECT_EQ(prompter.pendingAnswers(), 0);
    }
}

TEST_F(ImportTest, TheLimitAlsoEndsTheOffersWhenOnlyRejectedGroupsRemain)
{
    load(numberedGroups(49));
    // The second group has one unit and would normally be skipped in silence. With A the table
    // reaches 50, and the limit notice still appears because a group remains in the file.
    offerFile(dataFileLines({groupLines("A"), {"一つだけ,1,x"}}));
    prompter.answerYes();
    import();
    EXPECT_EQ(messages(), QStringList({offer("A", 2), LimitMessage, total(1)}));
}

TEST_F(ImportTest, AFullTableRefusesBeforeTheDialog)
{
    load(numberedGroups(50));
    import();
    EXPECT_EQ(messages(), QStringList({LimitMessage}));
    // The single entry is the notice itself.
    EXPECT_EQ(prompter.shown().size(), 1u); // no file dialog
    EXPECT_EQ(table.UnitGroupNumber(), 50);
    EXPECT_TRUE(editor.calls.isEmpty());
}

TEST_F(ImportTest, CountLinesThatEndTheImport)
{
    struct Case
    {
        QStringList lines;
        QStringList shown;
    };
    const QStringList good = groupLines("A");
    // A count of 0, a word or an empty line is reported as a bad format, while a negative count, a
    // file that ends too early and an empty file end the import in silence. With " 3 " and two
    // good groups not even those two are offered, so the groups are read completely before the
    // first question.
    const Case cases[] = {
        {dataFileLines({good}, "0"), {FormatMessage}},
        {dataFileLines({good}, "abc"), {FormatMessage}},
        {dataFileLines({good}, ""), {FormatMessage}},
        {dataFileLines({good}, "-2"), {}},
        {dataFileLines({good, good}, " 3 "), {}}, // the file ends before the third group
        {{}, {}},                                 // no line at all
    };
    for (const Case& c : cases) {
        prompter.clear();
        editor.calls.clear();
        load(numberedGroups(2));
        // An empty list stands for a file of zero bytes, which is written directly instead of
        // being composed from lines.
        if (c.lines.isEmpty()) {
            writeBytes(path("import.dat"), QByteArray());
            prompter.chooseOpenFile(path("import.dat"));
        } else {
            offerFile(c.lines);
        }
        import();
        // value(0) gives an empty string for the case without lines, where first() would not be
        // allowed.
        EXPECT_EQ(messages(), c.shown) << c.lines.value(0).toStdString();
        EXPECT_EQ(tableNames(), QStringList({"G1", "G2"}));
        // An import that ends at this stage does not refresh the list, unlike one in which every
        // group was declined.
        EXPECT_TRUE(editor.calls.isEmpty());
    }
}

TEST_F(ImportTest, ACountOfOneOffersOnlyTheFirstGroup)
{
    load(numberedGroups(1));
    // The count line decides how far the file is read, so B and C are ignored although they are
    // well formed.
    offerFile(dataFileLines({groupLines("A"), groupLines("B"), groupLines("C")}, " 1 "));
    prompter.answerYes();
    import();
    EXPECT_EQ(messages(), QStringList({offer("A", 2), total(1)}));
    EXPECT_EQ(tableNames(), QStringList({"G1", "A"}));
}

TEST_F(ImportTest, AFractionalCountTakesItsWholePart)
{
    load(numberedGroups(1));
    // 2.9 counts as 2. Rounding would give 3 and bring up an offer for C.
    offerFile(dataFileLines({groupLines("A"), groupLines("B"), groupLines("C")}, "2.9"));
    prompter.answerYes(2);
    import();
    EXPECT_EQ(messages(), QStringList({offer("A", 2), offer("B", 2), total(2)}));
}

TEST_F(ImportTest, RejectedGroupsAreSkippedWithoutAWord)
{
    load(numberedGroups(1));
    // Of these seven groups three are offered. A bad group must not throw the reader off, since B
    // and C come after the rejected ones and still have to be found. B also shows that a group of
    // 50 units is accepted.
    const std::vector<QStringList> groups = {
        groupLines("A"),
        {"一つだけ,1,x"},                         // one unit
        {"名前が十五文字の単位グループだ,2,a,b"}, // a name of 15 characters
        {"ゼロ,2,a,b", "1,2", "0.5,0"},           // a factor of 0: the reader's own message
        {"ゼロ2,2,a,b", "1,0"},                   // the same on its first line, where its reading ends
        groupLines("B", 50),
        groupLines("C"),
    };
    const QStringList lines = dataFileLines(groups);
    offerFile(lines);
    prompter.answerYes(3);
    import();
    // The error notice comes before the first offer because the file is read before any question
    // is asked. It is expected once, although two groups hold a factor of 0.
    EXPECT_EQ(messages(), QStringList({ErrorThree, offer("A", 2), offer("B", 50), offer("C", 2), total(3)}));
    EXPECT_EQ(tableNames(), QStringList({"G1", "A", "B", "C"}));
}

TEST_F(ImportTest, AFileThatCannotBeOpenedIsReportedWithItsPath)
{
    load(numberedGroups(1));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // One path does not exist and the other is a directory. Both give the same message.
    for (const QString& name : {QStringLiteral("missing.dat"), QStringLiteral("folder")}) {
        prompter.clear();
        prompter.chooseOpenFile(path(name));
        import();
        EXPECT_EQ(messages(), QStringList({QStringLiteral("ファイルを開けませんでした。\r\n") +
                                           QDir::toNativeSeparators(path(name))}));
    }
    EXPECT_EQ(tableNames(), QStringList({"G1"}));
    EXPECT_TRUE(editor.calls.isEmpty());
}

#ifdef Q_OS_UNIX // FIFOs and device nodes
// A FIFO would block the window for good, a device could be endless: neither is opened.
TEST_F(ImportTest, AFileThatIsNoRegularFileIsRefusedWithItsPath)
{
    load(numberedGroups(1));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("endless")));
    for (const QString& name : {QStringLiteral("fifo"), QStringLiteral("endless")}) {
        prompter.clear();
        prompter.chooseOpenFile(path(name));
        import();
        // The message is the one a missing file gets, without a special text for the kind of file.
        EXPECT_EQ(messages(), QStringList({QStringLiteral("ファイルを開けませんでした。\r\n") +
                                           QDir::toNativeSeparators(path(name))}));
    }
    EXPECT_EQ(tableNames(), QStringList({"G1"}));
    // Qt keeps a stack of override cursors, and null means that nothing is left on it.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor outlived the import";
}
#endif

// A name holding bytes that did not decode is offered with U+FFFD for them and imported with the bytes.
TEST_F(ImportTest, UndecodableBytesAreOfferedAsReplacementCharactersAndKept)
{
    load(numberedGroups(1));
    // In code page 932 the bytes 88 B3 are the first character of the name, while FD does not
    // decode.
    writeBytes(path("import.dat"), QByteArray(" 1 \r\n\r\n\x88\xB3\xFD,2,kPa,Pa\r\n1,1000\r\n0.001,1\r\n"));
    prompter.chooseOpenFile(path("import.dat"));
    prompter.answerYes(1);
    import();
    EXPECT_EQ(messages(), QStringList({offer(QStringLiteral("圧\uFFFD"), 2), total(1)}));
    // The stored name keeps the byte FD as the lone surrogate U+DCFD, which is 0xDC00 + 0xFD, so
    // its value is not lost as it would be with U+FFFD.
    EXPECT_EQ(table.UnitGroup(2).GroupName, QStringLiteral("圧") + QChar(char16_t(0xDCFD)));
}

TEST_F(ImportTest, BothEncodingsOfTheDataFileAreRead)
{
    const QStringList lines = dataFileLines({groupLines("圧力"), groupLines("質量")});
    // The same lines in code page 932, in UTF-8 and in UTF-8 behind a byte order mark.
    for (const QByteArray& bytes :
         {crlfLines(lines, true), crlfLines(lines), QByteArray("\xEF\xBB\xBF") + crlfLines(lines)}) {
        table.clear();
        prompter.clear();
        load(numberedGroups(1));
        writeBytes(path("import.dat"), bytes);
        prompter.chooseOpenFile(path("import.dat"));
        prompter.answerYes(2);
        import();
        EXPECT_EQ(tableNames(), QStringList({"G1", "圧力", "質量"}));
    }
}

} // namespace
} // namespace pelvarin::test
