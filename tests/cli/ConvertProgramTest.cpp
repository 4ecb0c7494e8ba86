#include "CliFixture.h"

#include "tests/support/SearchCases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace pelvarin::test {
namespace {

// The converter's output as the program that started it reads it. On Windows that is in the code page of
// the console the two share, or without one in the ANSI code page, as cmd's `type` and PowerShell read a
// command's redirected output, with every line ending in CR LF (read here as LF, as a reader in text mode
// reads it); elsewhere it is UTF-8.
QString readOutput(const QByteArray& bytes)
{
#ifdef _WIN32
    if (bytes.isEmpty())
        return {};
    UINT codePage = GetConsoleOutputCP();
    if (codePage == 0)
        codePage = GetACP();
    const int size = MultiByteToWideChar(codePage, 0, bytes.constData(), int(bytes.size()), nullptr, 0);
    QString text(size, Qt::Uninitialized);
    MultiByteToWideChar(codePage, 0, bytes.constData(), int(bytes.size()), reinterpret_cast<wchar_t*>(text.data()),
                        size);
    EXPECT_EQ(text.count(u'\n'), text.count(QStringLiteral("\r\n"))) << "a line that ends in LF alone";
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#else
    return QString::fromUtf8(bytes);
#endif
}

struct ProgramRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

// How long one run may take before it counts as hung. Under Wine every process start also starts Wine's
// own, which on a busy machine takes far longer than the program itself.
#ifdef _WIN32
constexpr int ProcessWaitMs = 300000;
#else
constexpr int ProcessWaitMs = 60000;
#endif

// The built program, copied into a directory of its own so that the data file beside it is the test's.
class ConvertProgramTest : public TempDirTest
{
protected:
    QString program;
    QString dataFile;

    void SetUp() override
    {
        TempDirTest::SetUp();
        // Under its own name (pelvarin-convert.exe on Windows), as a shell finds it.
        program = path(QFileInfo(QStringLiteral(PELVARIN_CONVERT_PROGRAM)).fileName());
        ASSERT_TRUE(QFile::copy(QStringLiteral(PELVARIN_CONVERT_PROGRAM), program));
        dataFile = path(QStringLiteral("Pelvarin.dat"));
        writeBytes(dataFile, converterDataFile());
    }

    ProgramRun run(const QStringList& args) { return runProcess(program, args); }

    // The program started by /bin/sh, for what only a shell can arrange (a closed stdout).
    ProgramRun runShell(const QString& script)
    {
        return runProcess(QStringLiteral("/bin/sh"), {"-c", script, program});
    }

    ProgramRun runProcess(const QString& executable, const QStringList& args, const QString& outputFile = {})
    {
        QProcess process;
        if (!outputFile.isEmpty())
            process.setStandardOutputFile(outputFile);
        process.setWorkingDirectory(QDir::rootPath()); // the data file is found beside the program, not here
        process.start(executable, args);
        ProgramRun result;
        if (!process.waitForFinished(ProcessWaitMs)) {
            ADD_FAILURE() << "pelvarin-convert did not finish";
            process.kill();
            process.waitForFinished();
            return result;
        }
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        result.exitCode = process.exitCode();
        result.out = readOutput(process.readAllStandardOutput());
        result.err = readOutput(process.readAllStandardError());
        return result;
    }
};

TEST_F(ConvertProgramTest, ConvertsWithTheDataFileBesideIt)
{
    const ProgramRun result = run({"2", "kPa", "Pa"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, QStringLiteral(" 2 [kPa] = 2000 [Pa]\n"));
    EXPECT_EQ(result.err, QString());
}

TEST_F(ConvertProgramTest, WhereNamesTheFileBesideItInAFolderThatIsNoInstalledCopy)
{
    const ProgramRun result = run({"--where"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, QDir::toNativeSeparators(dataFile) + QStringLiteral("\tprogram-folder\n"));
    EXPECT_EQ(result.err, QString());
}

TEST_F(ConvertProgramTest, Utf8ArgumentsAndOutput)
{
    ProgramRun result = run({"--group", "圧力", "-1e3", "kPa", "Pa"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, QStringLiteral(" -1e3 [kPa] = -1000000 [Pa]\n"));

    result = run({"--list"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, QStringLiteral("長さ\tm\tcm\tkm\n圧力\tkPa\tPa\n長さ\tm\tft\nx\ta\ta\n"));

    result = run({"--list", "圧力"});
    EXPECT_EQ(result.out, QStringLiteral("圧力,2,kPa,Pa,extra\n1,1e3,7\n0.001,1\n"));
}

TEST_F(ConvertProgramTest, ExitCodesAndMessages)
{
    const struct
    {
        QStringList args;
        int exitCode;
        QString err;
    } cases[] = {
        {{"abc", "kPa", "Pa"}, 2, QStringLiteral("変換前の数値には数値を入れてください。\n")},
        {{"1", "kPa", "m"}, 2, QStringLiteral("単位 kPa と m を両方含む単位グループがありません\n")},
        {{"--group", "温度", "1", "a", "b"}, 2, QStringLiteral("単位グループが見つかりません: 温度\n")},
        {{"--group", "長さ", "1", "m", "ft"}, 2, QStringLiteral("単位グループ 長さ に単位 ft がありません\n")},
        {{"1e306", "kPa", "Pa"}, 2, QStringLiteral("変換結果が数値の範囲を超えました。\n")},
    };
    for (const auto& c : cases) {
        const ProgramRun result = run(c.args);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.args.join(u' ').toStdString();
        EXPECT_EQ(result.out, QString()) << c.args.join(u' ').toStdString();
        EXPECT_EQ(result.err, c.err) << c.args.join(u' ').toStdString();
    }
    EXPECT_EQ(readBytes(dataFile), converterDataFile());
}

TEST_F(ConvertProgramTest, UsageHelpAndVersion)
{
    ProgramRun result = run({"--bogus"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.out.isEmpty());
    EXPECT_TRUE(result.err.startsWith(QStringLiteral("不明なオプションです: --bogus\n使い方: pelvarin-convert [--data "
                                                     "FILE] [--group GROUP] [--yomi] VALUE FROM TO\n")));

    result = run({"1", "m"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.err.startsWith(QStringLiteral("使い方: ")));

    const ProgramRun help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out, result.err);
    EXPECT_TRUE(help.err.isEmpty());

    result = run({"--version"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, QStringLiteral("pelvarin-convert 1.0.0\n"));
}

TEST_F(ConvertProgramTest, BadOrMissingDataFile)
{
    writeBytes(dataFile, crlfLines({" 1 ", "", "g,2,a,b", "1,0", "1,1"}));
    ProgramRun result = run({"1", "a", "b"});
    EXPECT_EQ(result.exitCode, 1);
    // The file named as the system names it: with backslashes on Windows.
    EXPECT_EQ(result.err, QStringLiteral("ここでエラー3\n読み込みエラーが発生しました: %1 (4 行目)\n")
                              .arg(QDir::toNativeSeparators(dataFile)));
    EXPECT_EQ(readBytes(dataFile), crlfLines({" 1 ", "", "g,2,a,b", "1,0", "1,1"}));

    ASSERT_TRUE(QFile::remove(dataFile));
    result = run({"1", "a", "b"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err,
              QStringLiteral("読み込みエラーが発生しました: %1 (そのようなファイルやディレクトリはありません)\n")
                  .arg(QDir::toNativeSeparators(dataFile)));
    EXPECT_FALSE(QFileInfo::exists(dataFile));

    const QString other = path(QStringLiteral("other.dat"));
    writeBytes(other, converterDataFile());
    result = run({"--data", other, "2", "kPa", "Pa"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, QStringLiteral(" 2 [kPa] = 2000 [Pa]\n"));
}

// A full device, a closed stdout (through /bin/sh) and a terminal (through script(1)) are POSIX's.
#ifndef _WIN32
TEST_F(ConvertProgramTest, OutputThatCannotBeWrittenIsAFailure)
{
    ProgramRun result = runProcess(program, {"2", "kPa", "Pa"}, QStringLiteral("/dev/full"));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, QStringLiteral("出力に書き込めませんでした: デバイスに空き領域がありません\n"));

    result = runShell(QStringLiteral("exec \"$0\" --list >&-"));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, QStringLiteral("出力に書き込めませんでした: Bad file descriptor\n"));

    // Whatever the command gave: findings (3) whose lines were lost are a failure too.
    writeBytes(dataFile, crlfLines({" 1 ", "", "g,2,a,b", "1,2", "2,1"}));
    result = runProcess(program, {"--check"}, QStringLiteral("/dev/full"));
    EXPECT_EQ(result.exitCode, 1);

    // Nothing to print: nothing lost.
    writeBytes(dataFile, converterDataFile());
    result = runShell(QStringLiteral("exec \"$0\" --check >&-"));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, QString());
}

// A file named by bytes that are not UTF-8 has no QString: --data must open exactly that file or refuse it,
// never the file its text names (a decoy with U+FFFD in its name, holding a table that would convert). Only
// a shell can hand such bytes over as an argument; printf makes them from octal escapes.
TEST_F(ConvertProgramTest, DataNamedByBytesOpensThatFileOrIsRefused)
{
    const struct
    {
        const char* why;
        QByteArray name; // below the test's folder
        bool opens;
    } cases[] = {
        {"a Latin-1 byte", "caf\xe9.dat", false},
        {"a code page 932 folder name", "\x92\x50\x88\xca/Pelvarin.dat", false},
        {"an invalid UTF-8 sequence", "a\xc3\x28.dat", false},
        {"UTF-8", "caf\xc3\xa9.dat", true},
    };
    for (const auto& c : cases) {
        QByteArray octal;
        for (const char byte : QFile::encodeName(dir.path()) + '/' + c.name)
            octal += '\\' + QByteArray::number(uchar(byte), 8).rightJustified(3, '0');
        const QString shown = QFile::decodeName(QFile::encodeName(dir.path()) + '/' + c.name);
        if (!c.opens) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(shown).absolutePath()));
            writeBytes(shown, converterDataFile()); // the decoy
        }
        const ProgramRun result = runProcess(
            QStringLiteral("/bin/sh"),
            {"-c",
             "f=$(printf \"$1\") && mkdir -p \"${f%/*}\" && cp \"$2\" \"$f\" && exec \"$0\" --data \"$f\" 2 kPa Pa",
             program, QString::fromLatin1(octal), dataFile});
        if (c.opens) {
            EXPECT_EQ(result.exitCode, 0) << c.why;
            EXPECT_EQ(result.out, QStringLiteral(" 2 [kPa] = 2000 [Pa]\n")) << c.why;
            EXPECT_EQ(result.err, QString()) << c.why;
        } else {
            EXPECT_EQ(result.exitCode, 1) << c.why;
            EXPECT_EQ(result.out, QString()) << c.why;
            EXPECT_EQ(result.err, QStringLiteral("ファイル名を扱えません。\n") + shown + u'\n') << c.why;
            EXPECT_EQ(readBytes(shown), converterDataFile()) << c.why;
        }
    }
}

TEST_F(ConvertProgramTest, ControlCharactersInNamesAreEscapedOnATerminalOnly)
{
    writeBytes(dataFile, crlfLines({" 1 ", "", QStringLiteral("g\x1b]0;x\x07,2,a\x7f,b"), "1,2", "0.5,1"}));
    ProgramRun result = run({"--list"});
    EXPECT_EQ(result.out, QStringLiteral("g\x1b]0;x\x07\ta\x7f\tb\n"));

    // script(1) gives the program a terminal; the terminal turns each line end into CR LF.
    result = runProcess(QStringLiteral("script"),
                        {"-qec", QStringLiteral("'%1' --list; '%1' 1 a\x7f b").arg(program), "/dev/null"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out.remove(u'\r'), QStringLiteral("g\\x1B]0;x\\x07\ta\\x7F\tb\n 1 [a\\x7F] = 2 [b]\n"));
}

#endif

TEST_F(ConvertProgramTest, SearchAllUnitsAndCheck)
{
    writeBytes(dataFile, crlfLines(searchDataLines()));
    for (const SearchCase& c : searchCases()) {
        const ProgramRun result = run({"--search", c.query});
        const std::string why = '"' + c.query.toStdString() + '"';
        if (c.found.isEmpty()) {
            EXPECT_EQ(result.exitCode, 2) << why;
            EXPECT_EQ(result.out, QString()) << why;
            EXPECT_EQ(result.err, QStringLiteral("一致する単位がありません: ") + c.query + u'\n') << why;
        } else {
            EXPECT_EQ(result.exitCode, 0) << why;
            EXPECT_EQ(result.out, c.found.join(u'\n') + u'\n') << why;
            EXPECT_EQ(result.err, QString()) << why;
        }
    }

    ProgramRun result = run({"--all", "1", "km"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out,
              QStringLiteral(" 1 [km] = 1000 [m]\n 1 [km] = 1 [km]\n 1 [km] = 0.621371192237334 [マイル]\n"));

    result = run({"--check"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, QString());

    // One factor wrong in its 10th digit: its pair and the chains through it.
    QStringList lines = searchDataLines();
    lines[3] = QStringLiteral("1,0.001,0.000621371193237334");
    writeBytes(dataFile, crlfLines(lines));
    result = run({"--check"});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.out, QStringLiteral("長さ\tm\tマイル\t1.00000000160934\t1\n"
                                         "長さ\tm\tkm\tマイル\t0.000621371192237334\t0.000621371193237334\n"));
    EXPECT_EQ(result.err, QString());
    result = run({"--check", "--tolerance", "1e-6"});
    EXPECT_EQ(result.exitCode, 0);
}

#ifdef _WIN32
// Redirected output is written in the code page its reader decodes it with: the console's output code page
// (as chcp sets it), or the ANSI code page when the program has no console. A character the code page lacks
// is '?', never a look-alike: the micro sign does not become Greek mu, é not e, ¥ not the backslash.
TEST_F(ConvertProgramTest, RedirectedOutputIsInTheCodePageItsReaderUses)
{
    ASSERT_EQ(GetACP(), 932u) << "the converter's tests run as on a Japanese Windows (under Wine: LC_ALL=ja_JP.UTF-8)";
    writeBytes(dataFile, crlfLines({" 1 ", "", QStringLiteral("長さ,3,µm,café,¥"), "1,2,4", "0.5,1,2", "0.25,0.5,1"}));
    // Lines end in CR LF, as Windows programs and the data file end them.
    const QByteArray cp932 = "\x92\xB7\x82\xB3\t?m\tcaf?\t?\r\n";
    const struct
    {
        const char* codePage; // as chcp is given it; null for no console at all
        QByteArray bytes;
    } cases[] = {
        {nullptr, cp932},
        {"932", cp932},
        {"65001", QStringLiteral("長さ\tµm\tcafé\t¥\r\n").toUtf8()},
        {"437", "??\t\xE6m\tcaf\x82\t\x9D\r\n"},
    };
    const QString output = path(QStringLiteral("a.txt"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codePage ? c.codePage : "no console");
        QFile::remove(output);
        QProcess process;
        if (c.codePage) {
            // A console of its own, as cmd gives a program started in it, with the code page the user chose:
            // chcp N, then the program's output redirected to a file.
            process.setProgram(QStringLiteral("cmd.exe"));
            process.setNativeArguments(QStringLiteral("/d /c \"chcp %1 >nul & \"%2\" --list > \"%3\"\"")
                                           .arg(QString::fromLatin1(c.codePage), QDir::toNativeSeparators(program),
                                                QDir::toNativeSeparators(output)));
            process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* arguments) {
                arguments->flags |= CREATE_NEW_CONSOLE;
                arguments->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
                arguments->startupInfo->wShowWindow = SW_HIDE;
            });
        } else {
            process.setProgram(program);
            process.setArguments({QStringLiteral("--list")});
            process.setStandardOutputFile(output);
            process.setCreateProcessArgumentsModifier(
                [](QProcess::CreateProcessArguments* arguments) { arguments->flags |= DETACHED_PROCESS; });
        }
        process.setWorkingDirectory(QDir::rootPath());
        process.start();
        ASSERT_TRUE(process.waitForFinished(ProcessWaitMs));
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_EQ(readBytes(output), c.bytes);
    }
}
#endif

} // namespace
} // namespace pelvarin::test
