#include "ExchangeFixture.h"

#include "ui/exchange/Import.h"
#include "ui/exchange/frmExport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <filesystem>
#include <fstream>

namespace pelvarin::test {
namespace {

// A file of the import's or the export's choosing whose name is not UTF-8. The dialog hands such a name over
// as text with U+FFFD for the bytes that did not decode, which names another file: here a decoy that holds
// groups of its own. The name is refused, the decoy is neither read nor written, the dialog comes back in the
// same folder, and a name the dialog carries exactly is used.
struct FileNameCase
{
    const char* why;
    QByteArray name; // below the test's folder, as bytes
    bool exact;
};

const FileNameCase FileNameCases[] = {
    {"a Latin-1 byte", "caf\xe9.dat", false},
    {"a code page 932 folder name", "\x92\x50\x88\xca/in.dat", false},
    {"an invalid UTF-8 sequence", "a\xc3\x28.dat", false},
    {"UTF-8", "caf\xc3\xa9.dat", true},
};

class FileNameTest : public ExchangeTest
{
protected:
    QByteArray bytesOf(const FileNameCase& c) const { return QFile::encodeName(dir.path()) + '/' + c.name; }
    // The name as a file dialog hands it over.
    QString dialogName(const FileNameCase& c) const { return QFile::decodeName(bytesOf(c)); }
    QString refusal(const FileNameCase& c) const
    {
        return QStringLiteral("ファイル名を扱えません。\r\n") + QDir::toNativeSeparators(dialogName(c));
    }
    // Writes bytes to the file the name's bytes name, and to the decoy its text names.
    void writeBoth(const FileNameCase& c, const QByteArray& named, const QByteArray& decoy)
    {
        const std::filesystem::path target(bytesOf(c).toStdString());
        std::filesystem::create_directories(target.parent_path());
        std::ofstream(target, std::ios::binary).write(named.constData(), named.size());
        if (!c.exact) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(dialogName(c)).absolutePath()));
            writeBytes(dialogName(c), decoy);
        }
    }
    QByteArray bytesNamed(const FileNameCase& c) const
    {
        std::ifstream in(std::filesystem::path(bytesOf(c).toStdString()), std::ios::binary);
        return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
    }
};

TEST_F(FileNameTest, TheImportOpensExactlyTheChosenFileOrRefusesItsName)
{
    const QByteArray named = crlfLines(dataFileLines({groupLines("Named")}), true);
    const QByteArray decoy = crlfLines(dataFileLines({groupLines("Decoy")}), true);
    for (const FileNameCase& c : FileNameCases) {
        SCOPED_TRACE(c.why);
        load(numberedGroups(1));
        prompter.clear();
        writeBoth(c, named, decoy);
        prompter.chooseOpenFile(dialogName(c));
        if (c.exact) {
            prompter.answerYes();
        } else {
            prompter.chooseOpenFile(QString()); // the dialog again: cancelled
        }
        ImportGroups(table, prompter, editor);
        if (c.exact) {
            EXPECT_EQ(tableNames(), QStringList({"G1", "Named"}));
            continue;
        }
        EXPECT_EQ(messages(), QStringList{refusal(c)});
        ASSERT_EQ(prompter.shown().size(), 3u);
        EXPECT_EQ(prompter.shown()[2].kind, ScriptedPrompter::Kind::OpenFile);
        EXPECT_EQ(prompter.shown()[2].folder, QFileInfo(dialogName(c)).absolutePath());
        EXPECT_EQ(tableNames(), QStringList({"G1"}));
        EXPECT_EQ(readBytes(dialogName(c)), decoy);
    }
}

TEST_F(FileNameTest, TheExportWritesExactlyTheChosenFileOrRefusesItsNameAndStaysOpen)
{
    const QByteArray old = "old\r\n";
    for (const FileNameCase& c : FileNameCases) {
        SCOPED_TRACE(c.why);
        load(numberedGroups(2));
        prompter.clear();
        writeBoth(c, old, old);
        frmExport dialog(table, prompter);
        dialog.show();
        prompter.chooseSaveFile(dialogName(c));
        if (!c.exact)
            prompter.chooseSaveFile(QString()); // the dialog again: cancelled
        dialog.findChild<QPushButton*>(QStringLiteral("cmdExport"))->click();
        if (c.exact) {
            EXPECT_EQ(bytesNamed(c), QByteArray(" 0 \r\n"));
            EXPECT_FALSE(dialog.isVisible());
            continue;
        }
        EXPECT_EQ(messages(), QStringList{refusal(c)});
        EXPECT_EQ(prompter.shown().back().folder, QFileInfo(dialogName(c)).absolutePath());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(bytesNamed(c), old);
        EXPECT_EQ(readBytes(dialogName(c)), old);
    }
}

} // namespace
} // namespace pelvarin::test
