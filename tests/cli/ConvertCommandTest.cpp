/*
 * Runs the converter's command function inside the test process and compares exit code, output and
 * error text with expected values. Most tests write a small data file into a temporary directory,
 * hand over its path as the default location or through --data, and run one argument list after
 * another. In those files, row i of a group holds the factors from unit i to each unit, which is
 * where the expected numbers come from. Table-driven cases share one fixture and one test body;
 * the later tests cover the usage text, terminal escapes, broken files, the choice of the data
 * file and the shared case tables.
 */
#include "cli/ConvertCommand.h"
#include "cli/Commands.h"
#include "core/files/DataFileLocation.h"

#include "CliFixture.h"
#include "tests/support/ExpressionCases.h"
#include "tests/support/SearchCases.h"
#include "tests/support/TailCases.h"
#include "tests/support/ValueCases.h"

#include <QDir>

#include <gtest/gtest.h>

namespace pelvarin::cli {
namespace {

using test::converterDataFile;
using test::readBytes;
using test::writeBytes;

// One run of the converter and all it must produce. Both texts are compared whole, so a case that
// expects no error text also proves that nothing was written there.
struct CommandCase
{
    // Names the case in a failure report and has no part in the comparison.
    const char* why;
    QStringList args;
    int exitCode;
    QString out;
    QString err; // "USAGE" at its end stands for the usage text
};

// Replaces the placeholder at the end of an expected text by the real usage. The message for
// --bogus followed by USAGE loses its last five characters and gains the usage text; a text with
// another ending comes back unchanged.
QString withUsage(const QString& expected)
{
    return expected.endsWith(QLatin1String("USAGE")) ? expected.chopped(5) + usageText() : expected;
}

// Found by GoogleTest through the parameter's namespace, so a failing case is reported by its
// description and not as raw bytes.
void PrintTo(const CommandCase& c, std::ostream* os)
{
    *os << c.why;
}

// Gives each case the same data file, which SetUp writes anew before the test body runs.
class ConvertCommandTest : public test::TempDirTest, public ::testing::WithParamInterface<CommandCase>
{
protected:
    QString dataFile() const { return path(QStringLiteral("Pelvarin.dat")); }
    void SetUp() override
    {
        // The base class sets up first because the file is written to a path that comes from it.
        TempDirTest::SetUp();
        writeBytes(dataFile(), converterDataFile());
    }
};

// The one test body behind the case tables below. It passes the data file as the default location,
// so the cases need no --data argument.
TEST_P(ConvertCommandTest, Output)
{
    const CommandCase& c = GetParam();
    const CommandOutput output = runConvertCommand(c.args, dataFile());
    EXPECT_EQ(output.exitCode, c.exitCode);
    EXPECT_EQ(output.out, withUsage(c.out));
    EXPECT_EQ(output.err, withUsage(c.err));
    // The converter only reads the data file.
    EXPECT_EQ(readBytes(dataFile()), converterDataFile());
    // No other file may be left beside the data file. Hidden files are listed too, so a temporary
    // or lock file with a leading dot would fail the test.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("Pelvarin.dat")}));
}

// A placeholder in place of a copy of the usage, so these cases stay valid when its wording
// changes. The wording itself is compared once, in ConverterHelpTest.
const QString Usage = QStringLiteral("USAGE");

// Results are the value times the factor in the source unit's row: 2 kPa times 1e3 is 2000 Pa, 2
// Pa times 0.001 is 0.002 kPa. The value is echoed as typed, blanks included. m and ft are only
// together in the third group, while a named 長さ means the first one, which has no ft. At the
// limits, 1e306 times 1e3 exceeds a double, and 5e-324 times 0.001 falls below the smallest one;
// both are refused instead of shown as infinity or zero.
INSTANTIATE_TEST_SUITE_P(
    Conversions, ConvertCommandTest,
    ::testing::Values(
        CommandCase{"worked example", {"2", "kPa", "Pa"}, 0, QStringLiteral(" 2 [kPa] = 2000 [Pa]\n"), {}},
        CommandCase{"back again", {"2", "Pa", "kPa"}, 0, QStringLiteral(" 2 [Pa] = 0.002 [kPa]\n"), {}},
        CommandCase{"negative value", {"-2.5", "m", "cm"}, 0, QStringLiteral(" -2.5 [m] = -250 [cm]\n"), {}},
        CommandCase{
            "negative exponent form", {"-1e3", "km", "m"}, 0, QStringLiteral(" -1e3 [km] = -1000000 [m]\n"), {}},
        CommandCase{"value after --", {"--", "-2", "m", "cm"}, 0, QStringLiteral(" -2 [m] = -200 [cm]\n"), {}},
        CommandCase{"value with blanks as typed", {" 5 ", "m", "cm"}, 0, QStringLiteral("  5  [m] = 500 [cm]\n"), {}},
        CommandCase{
            "first group that holds both", {"1", "m", "ft"}, 0, QStringLiteral(" 1 [m] = 3.28083989501312 [ft]\n"), {}},
        CommandCase{"first of a repeated unit name", {"1", "a", "a"}, 0, QStringLiteral(" 1 [a] = 1 [a]\n"), {}},
        CommandCase{
            "named group", {"--group", "圧力", "2", "kPa", "Pa"}, 0, QStringLiteral(" 2 [kPa] = 2000 [Pa]\n"), {}},
        CommandCase{"options after the value",
                    {"2", "kPa", "Pa", "--group", "圧力"},
                    0,
                    QStringLiteral(" 2 [kPa] = 2000 [Pa]\n"),
                    {}},
        CommandCase{"first of a repeated group name",
                    {"--group", "長さ", "1", "m", "ft"},
                    2,
                    {},
                    QStringLiteral("単位グループ 長さ に単位 ft がありません\n")},
        CommandCase{"source unit missing from the group",
                    {"--group", "長さ", "1", "mm", "ft"},
                    2,
                    {},
                    QStringLiteral("単位グループ 長さ に単位 mm がありません\n")},
        CommandCase{"no such group",
                    {"--group", "温度", "1", "m", "cm"},
                    2,
                    {},
                    QStringLiteral("単位グループが見つかりません: 温度\n")},
        CommandCase{"no group holds both",
                    {"1", "kPa", "m"},
                    2,
                    {},
                    QStringLiteral("単位 kPa と m を両方含む単位グループがありません\n")},
        CommandCase{"names match exactly",
                    {"1", "KPA", "pa"},
                    2,
                    {},
                    QStringLiteral("単位 KPA と pa を両方含む単位グループがありません\n")},
        CommandCase{"value not numeric",
                    {"abc", "kPa", "Pa"},
                    2,
                    {},
                    QStringLiteral("変換前の数値には数値を入れてください。\n")},
        CommandCase{"value with a comma",
                    {"1,5", "kPa", "Pa"},
                    2,
                    {},
                    QStringLiteral("変換前の数値には数値を入れてください。\n")},
        CommandCase{
            "value empty", {"", "kPa", "Pa"}, 2, {}, QStringLiteral("変換前の数値には数値を入れてください。\n")},
        CommandCase{"a minus and a digit start a value, numeric or not",
                    {"-1e309", "m", "km"},
                    2,
                    {},
                    QStringLiteral("変換前の数値が大きすぎます。\n")},
        CommandCase{"a minus and letters after a digit",
                    {"-5x", "m", "km"},
                    2,
                    {},
                    QStringLiteral("変換前の数値には数値を入れてください。\n")},
        CommandCase{"a minus and a full stop", {"-.5", "m", "cm"}, 0, QStringLiteral(" -.5 [m] = -50 [cm]\n"), {}},
        CommandCase{"a minus and a full stop, not numeric",
                    {"-.x", "m", "cm"},
                    2,
                    {},
                    QStringLiteral("変換前の数値には数値を入れてください。\n")},
        CommandCase{"inf after --",
                    {"--", "-inf", "kPa", "Pa"},
                    2,
                    {},
                    QStringLiteral("変換前の数値には数値を入れてください。\n")},
        CommandCase{"product beyond a double",
                    {"1e306", "kPa", "Pa"},
                    2,
                    {},
                    QStringLiteral("変換結果が数値の範囲を超えました。\n")},
        CommandCase{"product below the smallest double",
                    {"5e-324", "Pa", "kPa"},
                    2,
                    {},
                    QStringLiteral("変換結果が数値の範囲を超えました。\n")},
        CommandCase{"value below the smallest double",
                    {"1e-999999999", "Pa", "kPa"},
                    2,
                    {},
                    QStringLiteral("変換前の数値が小さすぎます。\n")}));

// A wrong number of arguments gives the bare usage, an unknown option is named first. The
// precedence matters here: an unknown option is reported even after --help, while --help wins over
// a wrong count and over a refused tolerance. With --group given twice, the success of kPa to Pa
// shows that the last value counts, since 長さ holds neither unit.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ConvertCommandTest,
    ::testing::Values(
        CommandCase{"nothing", {}, 2, {}, Usage}, CommandCase{"two arguments", {"1", "m"}, 2, {}, Usage},
        CommandCase{"four arguments", {"1", "m", "cm", "km"}, 2, {}, Usage},
        // An option's form names the argument before the usage.
        CommandCase{"unknown option",
                    {"--bogus", "1", "m", "cm"},
                    2,
                    {},
                    QStringLiteral("不明なオプションです: --bogus\nUSAGE")},
        CommandCase{
            "unknown short option", {"-x", "1", "m", "cm"}, 2, {}, QStringLiteral("不明なオプションです: -x\nUSAGE")},
        CommandCase{
            "-inf is no value", {"-inf", "m", "cm"}, 2, {}, QStringLiteral("不明なオプションです: -inf\nUSAGE")},
        CommandCase{"unknown option after --help",
                    {"--help", "--bogus"},
                    2,
                    {},
                    QStringLiteral("不明なオプションです: --bogus\nUSAGE")},
        // A single minus and anything but an ASCII letter is a value.
        CommandCase{"a minus and a full-width letter",
                    {"-ｍ", "m", "cm"},
                    2,
                    {},
                    QStringLiteral("変換前の数値には数値を入れてください。\n")},
        CommandCase{"--data without a file", {"1", "m", "cm", "--data"}, 2, {}, Usage},
        CommandCase{"--group without a name", {"1", "m", "cm", "--group"}, 2, {}, Usage},
        CommandCase{"--list with two groups", {"--list", "a", "b"}, 2, {}, Usage},
        CommandCase{"--list with --group", {"--list", "--group", "圧力"}, 2, {}, Usage},
        CommandCase{"help", {"--help"}, 0, Usage, {}},
        CommandCase{"an option given twice keeps the last value",
                    {"--group", "長さ", "--group", "圧力", "2", "kPa", "Pa"},
                    0,
                    QStringLiteral(" 2 [kPa] = 2000 [Pa]\n"),
                    {}},
        CommandCase{"a refused value does not stop the help", {"--check", "--tolerance", "0", "--help"}, 0, Usage, {}},
        CommandCase{"help wins over the count", {"1", "--help"}, 0, Usage, {}},
        CommandCase{"version", {"--version"}, 0, QStringLiteral("pelvarin-convert 1.0.0\n"), {}}));

// Without a name, --list prints the counted units of each group, so the surplus field extra of 圧力
// is absent. With a name it prints the group's lines as stored, surplus fields and the spelling
// 1e3 included. A repeated name gives the first group.
INSTANTIATE_TEST_SUITE_P(
    Lists, ConvertCommandTest,
    ::testing::Values(
        CommandCase{
            "every group", {"--list"}, 0, QStringLiteral("長さ\tm\tcm\tkm\n圧力\tkPa\tPa\n長さ\tm\tft\nx\ta\ta\n"), {}},
        CommandCase{"one group as the file holds it",
                    {"--list", "圧力"},
                    0,
                    QStringLiteral("圧力,2,kPa,Pa,extra\n1,1e3,7\n0.001,1\n"),
                    {}},
        CommandCase{"first of a repeated group name",
                    {"--list", "長さ"},
                    0,
                    QStringLiteral("長さ,3,m,cm,km\n1,100,0.001\n0.01,1,1E-05\n1000,100000,1\n"),
                    {}},
        CommandCase{"the last group", {"--list", "x"}, 0, QStringLiteral("x,2,a,a\n1,2\n0.5,1\n"), {}},
        CommandCase{
            "no such group", {"--list", "温度"}, 2, {}, QStringLiteral("単位グループが見つかりません: 温度\n")}));

// One group is used, the first that holds the unit: m also stands in the third group, yet no line
// for ft appears. 2 ft times 0.3048 gives 0.6096 m. For 1e306 kPa the line to kPa itself would fit
// and the line to Pa would not; the output must then be empty, so no line may be written before
// all products are known.
INSTANTIATE_TEST_SUITE_P(
    AllUnits, ConvertCommandTest,
    ::testing::Values(CommandCase{"every unit of the first group with the unit",
                                  {"--all", "1", "m"},
                                  0,
                                  QStringLiteral(" 1 [m] = 1 [m]\n 1 [m] = 100 [cm]\n 1 [m] = 0.001 [km]\n"),
                                  {}},
                      CommandCase{"a unit only a later group holds",
                                  {"--all", "2", "ft"},
                                  0,
                                  QStringLiteral(" 2 [ft] = 0.6096 [m]\n 2 [ft] = 2 [ft]\n"),
                                  {}},
                      CommandCase{"named group",
                                  {"--group", "圧力", "--all", " 2 ", "Pa"},
                                  0,
                                  QStringLiteral("  2  [Pa] = 0.002 [kPa]\n  2  [Pa] = 2 [Pa]\n"),
                                  {}},
                      CommandCase{"named group without the unit",
                                  {"--group", "圧力", "--all", "1", "m"},
                                  2,
                                  {},
                                  QStringLiteral("単位グループ 圧力 に単位 m がありません\n")},
                      CommandCase{"no group holds the unit",
                                  {"--all", "1", "zz"},
                                  2,
                                  {},
                                  QStringLiteral("単位 zz を含む単位グループがありません\n")},
                      CommandCase{"value not numeric",
                                  {"--all", "abc", "m"},
                                  2,
                                  {},
                                  QStringLiteral("変換前の数値には数値を入れてください。\n")},
                      CommandCase{"a negative value beyond a double",
                                  {"--all", "-1e309", "m"},
                                  2,
                                  {},
                                  QStringLiteral("変換前の数値が大きすぎます。\n")},
                      CommandCase{"one product beyond a double prints no line at all",
                                  {"--all", "1e306", "kPa"},
                                  2,
                                  {},
                                  QStringLiteral("変換結果が数値の範囲を超えました。\n")},
                      CommandCase{"--all with one argument", {"--all", "1"}, 2, {}, Usage},
                      CommandCase{"--all with --list", {"--all", "--list", "1", "m"}, 2, {}, Usage}));

// ＫＰＡ matches kPa once width and case are folded, and 長さ lists the units of both groups of that
// name in file order. The argument after --search is taken as text even if it looks like an
// option. For the tolerance, 3.28083989501312 times 0.3048 misses 1 by about 1e-15: silent by
// default, a finding with exit code 3 at 1e-16. Tolerances that are zero, negative or not numeric
// end in the usage.
INSTANTIATE_TEST_SUITE_P(
    SearchAndCheck, ConvertCommandTest,
    ::testing::Values(
        CommandCase{"search by the folded name", {"--search", "ＫＰＡ"}, 0, QStringLiteral("圧力\tkPa\n"), {}},
        CommandCase{"search by a group's name",
                    {"--search", "長さ"},
                    0,
                    QStringLiteral("長さ\tm\n長さ\tcm\n長さ\tkm\n長さ\tm\n長さ\tft\n"),
                    {}},
        CommandCase{
            "search without a match", {"--search", "zz"}, 2, {}, QStringLiteral("一致する単位がありません: zz\n")},
        CommandCase{"search for a text like an option",
                    {"--search", "--x"},
                    2,
                    {},
                    QStringLiteral("一致する単位がありません: --x\n")},
        CommandCase{"--search without a text", {"--search"}, 2, {}, Usage},
        CommandCase{"--search with a positional", {"--search", "m", "x"}, 2, {}, Usage},
        CommandCase{"--search with --group", {"--group", "圧力", "--search", "k"}, 2, {}, Usage},
        CommandCase{"a consistent file checks silently", {"--check"}, 0, {}, {}},
        CommandCase{"a tighter tolerance finds the rounding",
                    {"--check", "--tolerance", "1e-16"},
                    3,
                    QStringLiteral("長さ\tm\tft\t0.999999999999999\t1\n"),
                    {}},
        CommandCase{"--tolerance without --check", {"--tolerance", "1e-9"}, 2, {}, Usage},
        CommandCase{"tolerance zero", {"--check", "--tolerance", "0"}, 2, {}, Usage},
        CommandCase{"tolerance negative", {"--check", "--tolerance", "-1e-9"}, 2, {}, Usage},
        CommandCase{"tolerance not numeric", {"--check", "--tolerance", "small"}, 2, {}, Usage},
        CommandCase{"tolerance missing", {"--check", "--tolerance"}, 2, {}, Usage},
        CommandCase{"--check with a positional", {"--check", "1"}, 2, {}, Usage}));

// The usage, as a user reads it. The usage is made from the tables of commands and options, so this copy is
// what keeps a change to a row from changing it unseen; a deliberate change of the usage updates it here.
const char16_t ConverterHelp[] = uR"(使い方: pelvarin-convert [--data FILE] [--group GROUP] [--yomi] VALUE FROM TO
        pelvarin-convert [--data FILE] [--group GROUP] [--yomi] --all VALUE UNIT
        pelvarin-convert [--data FILE] --search TEXT
        pelvarin-convert [--data FILE] --check [--tolerance X]
        pelvarin-convert [--data FILE] --list [GROUP]
        pelvarin-convert [--data FILE] --where
        pelvarin-convert --help | --version

VALUE を単位 FROM から単位 TO に変換し、変換結果の行を表示します。
VALUE は数値の直後に 万・億・兆 を付けてもよく (1.5万、-3万)、全角の数字も使えます。
VALUE は式でもよく、+ - * / (＋ － × ÷ ＊ ／) と括弧 ( ) （ ） で書けます
(1/3、2×3万、-(1.2+0.8)/2)。* と / が + と - より先、同じ順位は左から計算し、
答えは正確な値から最後に 1 回だけ丸めます。式は 256 文字まで、括弧の重なりは 32 段まで。
-- で始まる引数は値ではなくオプションです。

  --data FILE     単位データファイル (既定: --where が示すファイル)
  --group GROUP   この単位グループで変換する (既定: FROM と TO を両方含む最初の単位グループ)
  --yomi          変換結果の行ごとに、1万以上 10^20 未満の答えを 万・億・兆・京 で読んだ行
                  (読み: 1億2345万6789.5) を続けて表示する
  --all           VALUE を UNIT の単位グループのすべての単位に変換して 1 行ずつ表示し、
                  続けてグループが持つ単位の組の複合表記 (3尺3寸、5 ft 10.87 in、1時間30分) を
                  1 行ずつ表示する (既定のグループ: UNIT を含む最初の単位グループ)
  --search TEXT   TEXT を名前に含む単位 (グループ名に含むときはそのグループの全単位) を
                  「グループ名<TAB>単位名」で表示する (全角・半角、大文字・小文字、
                  カタカナ・ひらがなを区別しない。単位は読みでも見つかる: つぼ で 坪)
  --check         換算値の矛盾 (対角が 1 でない、往復の積が 1 でない、3 単位の積が合わない)
                  を「グループ<TAB>単位<TAB>単位[<TAB>単位]<TAB>値<TAB>値」で表示する
  --tolerance X   --check の許容誤差 (正の数値、既定: 1e-12)
  --list          単位グループごとに、グループ名と単位名をタブで区切って表示する
  --list GROUP    その単位グループの行をデータファイルにあるとおりに表示する
  --where         使う単位データファイルのパスと、それを選んだ規則をタブで区切って表示する
                  (data-option, program-folder, per-user, installed)
  --              これより後の引数はオプションとして扱わない
  --help          この説明を表示する
  --version       バージョンを表示する

例:
  pelvarin-convert 2 kPa Pa
  pelvarin-convert --all 1 in
  pelvarin-convert --search ｋｍ
  pelvarin-convert --check --tolerance 1e-9

終了コード:
  0  成功 (変換・一覧・検索ができた、--check で問題がなかった)
  1  データファイルがない・読めない・不正、出力に書き込めなかった、
     またはプログラムのフォルダ名を扱えない
  2  引数の誤り、見つからない単位グループ・単位、数値でない値、範囲を超えた結果、
     --search で一致する単位がない
  3  --check で矛盾が見つかった
)";

TEST(ConverterHelpTest, IsTheUsageAsWritten)
{
    // The named file is not created by this test, so the help has to be answered without reading a
    // data file.
    const CommandOutput output = runConvertCommand({"--help"}, QStringLiteral("unused.dat"));
    EXPECT_EQ(output.exitCode, 0);
    // Compares the whole text, line breaks and column alignment included, with the copy above.
    EXPECT_EQ(output.out, QString::fromUtf16(ConverterHelp));
    EXPECT_TRUE(output.err.isEmpty());
}

// A command names the options it takes by their rows' names; a name no row has would be an option never taken.
TEST(CommandTableTest, EveryOptionACommandNamesIsARow)
{
    // Looks up each option name of each command among the option rows. A misspelt name fails here,
    // with the name in the report.
    for (const Command& command : commands())
        for (const QLatin1StringView name : command.options)
            EXPECT_TRUE(std::any_of(options().begin(), options().end(), [&](const Option& o) {
                return o.name == name;
            })) << name.data();
}

TEST(TerminalSafeTest, ControlCharactersBecomeHexEscapes)
{
    // The escape character becomes a backslash, x and two upper-case hex digits. The characters
    // after it stay, so the colour sequence remains readable but has no effect.
    EXPECT_EQ(terminalSafe(QStringLiteral("a\x1b[31mb")), QStringLiteral("a\\x1B[31mb"));
    // Tab, carriage return and line feed are escaped like the rest, so a name passed through this
    // function cannot break a line or shift a column. The blank and the full-width letter stay as
    // they are.
    EXPECT_EQ(terminalSafe(QString(QChar(0)) + QStringLiteral("\t\r\n\x7f\x80 ｍ")),
              QStringLiteral("\\x00\\x09\\x0D\\x0A\\x7F\x80 ｍ"));
}

// The third argument says whether standard output and the error stream are terminals, in this
// order. Escaping follows the stream a text goes to: the list is escaped with the first flag set,
// the error message with the second.
TEST(TerminalSafeTest, OnlyATerminalGetsEscapedNamesAndTheProgramsOwnTabsStay)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Pelvarin.dat"));
    // The group name holds an escape character and the first unit name a tab, so both kinds of
    // name pass through the list.
    writeBytes(file, test::crlfLines({" 1 ", "", "g\x1b,2,a\tb,c", "1,2", "0.5,1"}));
    const CommandOutput plain = runConvertCommand({"--list"}, file);
    // With no terminal named, the bytes go out as the file has them, and the tab inside the unit
    // name looks just like a separator.
    EXPECT_EQ(plain.out, QStringLiteral("g\x1b\ta\tb\tc\n"));
    const CommandOutput shown = runConvertCommand({"--list"}, file, {true, false});
    // The tab inside the name is escaped while those between the fields stay. Names must therefore
    // be escaped one by one before the line is joined, not the finished line.
    EXPECT_EQ(shown.out, QStringLiteral("g\\x1B\ta\\x09b\tc\n"));
    // The unit is looked up by its real name with the tab and escaped only when printed. The
    // factor from a\tb to c is 2.
    const CommandOutput line = runConvertCommand({"1", "a\tb", "c"}, file, {true, true});
    EXPECT_EQ(line.out, QStringLiteral(" 1 [a\\x09b] = 2 [c]\n"));
    // The refused name comes from the command line and not from the file, and it is escaped in the
    // message all the same.
    const CommandOutput error = runConvertCommand({"1", "a\x1b", "c"}, file, {false, true});
    EXPECT_EQ(error.err, QStringLiteral("単位 a\\x1B と c を両方含む単位グループがありません\n"));
}

// Bytes of the data file that did not decode reach the output as U+FFFD, in every kind of line.
const QString AllUnitsOutput = QStringLiteral(" 2 [Pa] = 0.002 [k\uFFFD]\n 2 [Pa] = 2 [Pa]\n");

TEST(UndecodableBytesTest, AreShownAsReplacementCharacters)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Pelvarin.dat"));
    // Written as raw bytes because the invalid ones could not come out of a text conversion. The
    // byte before the first comma and the one after k do not decode; the bytes around them do, so
    // only those two characters are lost.
    writeBytes(file, QByteArray(" 1 \r\n\r\n\x88\xB3\xA0,2,k\xFD,Pa\r\n1,1000\r\n0.001,1\r\n"));
    EXPECT_EQ(runConvertCommand({"--list"}, file).out, QStringLiteral("圧\uFFFD\tk\uFFFD\tPa\n"));
    EXPECT_EQ(runConvertCommand({"--all", "2", "Pa"}, file).out, AllUnitsOutput);
    // With both streams marked as terminals the result must be the same: the replacement character
    // is not a control character and is not escaped.
    EXPECT_EQ(runConvertCommand({"--all", "2", "Pa"}, file, {true, true}).out, AllUnitsOutput);
}

class DataFileErrorTest : public test::TempDirTest
{
};

TEST_F(DataFileErrorTest, MessagesAndExitCode)
{
    const QString file = path(QStringLiteral("data.dat"));
    const struct
    {
        const char* why;
        QByteArray bytes;
        // The path is filled in at the comparison, in the platform's own notation. A file that
        // ends early is reported one line past its last: five lines are there, and the sixth is
        // the one missing.
        QString err; // %1 stands for the path
    } cases[] = {
        {"bad factor", test::crlfLines({" 1 ", "", "g,2,a,b", "1,2", "0.5,0"}),
         QStringLiteral("ここでエラー3\n読み込みエラーが発生しました: %1 (5 行目)\n")},
        {"bad header", test::crlfLines({" 1 ", "", "g,1,a", "1"}),
         QStringLiteral("読み込みエラーが発生しました: %1 (3 行目)\n")},
        {"ends early", test::crlfLines({" 2 ", "", "g,2,a,b", "1,2", "0.5,1"}),
         QStringLiteral("読み込みエラーが発生しました: %1 (6 行目)\n")},
        {"no groups", test::crlfLines({" 0 "}), QStringLiteral("読み込みエラーが発生しました: %1 (1 行目)\n")},
        {"empty file", QByteArray(), QStringLiteral("読み込みエラーが発生しました: %1 (1 行目)\n")},
        {"count not numeric", test::crlfLines({"x"}), QStringLiteral("読み込みエラーが発生しました: %1 (1 行目)\n")},
    };
    // The file is overwritten for each case and named by --data. The default location points to a
    // file this test does not write, so the message must name the path given by the option.
    for (const auto& c : cases) {
        writeBytes(file, c.bytes);
        for (const QStringList& args :
             {QStringList{"--data", file, "1", "a", "b"}, QStringList{"--data", file, "--list"}}) {
            const CommandOutput output = runConvertCommand(args, path(QStringLiteral("unused")));
            EXPECT_EQ(output.exitCode, ExitDataFile) << c.why;
            EXPECT_TRUE(output.out.isEmpty()) << c.why;
            EXPECT_EQ(output.err, c.err.arg(QDir::toNativeSeparators(file))) << c.why;
        }
        // Checked after both runs, so a rejected file is neither repaired nor cut short.
        EXPECT_EQ(readBytes(file), c.bytes) << c.why;
    }
}

// A file that cannot be opened is reported with the system's reason in brackets, where a malformed
// one has a line number.
TEST_F(DataFileErrorTest, MissingOrUnopenableFileGivesTheSystemsReason)
{
    const QString missing = path(QStringLiteral("none.dat"));
    CommandOutput output = runConvertCommand({"1", "a", "b"}, missing);
    EXPECT_EQ(output.exitCode, ExitDataFile);
    EXPECT_EQ(output.err,
              QStringLiteral("読み込みエラーが発生しました: %1 (そのようなファイルやディレクトリはありません)\n")
                  .arg(QDir::toNativeSeparators(missing)));
    EXPECT_FALSE(QFileInfo::exists(missing)); // a missing file is not created

    // A directory stands in for a file that exists but cannot be read as one. Only the start of
    // the message is compared, which leaves the wording of the reason to the system; the last
    // check makes sure that no line number is claimed. The option also has to win over the missing
    // default file.
    output = runConvertCommand({"--data", dir.path(), "--list"}, missing);
    EXPECT_EQ(output.exitCode, ExitDataFile);
    EXPECT_TRUE(output.err.startsWith(QStringLiteral("読み込みエラーが発生しました: ") +
                                      QDir::toNativeSeparators(dir.path()) + QStringLiteral(" (")));
    EXPECT_FALSE(output.err.contains(QStringLiteral("行目")));
}

// A data file that goes on after its counted groups: --check says from which line, on a line of its own
// before the factors' findings, and exits 3; every other mode reads the counted groups alone.
TEST_F(DataFileErrorTest, TheCheckNamesTheLineFromWhichTheFileGoesUnread)
{
    // One path serves all the tail cases and the mixed case after them; each write replaces the
    // file before it.
    const QString file = path(QStringLiteral("tail.dat"));
    for (const test::TailCase& c : test::tailCases()) {
        writeBytes(file, c.file);
        CommandOutput output = runConvertCommand({"--data", file, "--check"}, path(QStringLiteral("unused")));
        EXPECT_EQ(output.exitCode, ExitFindings) << c.name;
        // The finding must be the whole output, so the counted groups of these files have to be
        // consistent in themselves.
        EXPECT_EQ(output.out, test::tailFinding(c.fileTailLine) + u'\n') << c.name;
        EXPECT_TRUE(output.err.isEmpty()) << c.name;
        output = runConvertCommand({"--data", file, "--list"}, path(QStringLiteral("unused")));
        EXPECT_EQ(output.exitCode, ExitOk) << c.name;
        // A single line means a single group: what follows the counted groups is not listed, and
        // the list still succeeds.
        EXPECT_EQ(output.out.count(u'\n'), 1) << c.name;
        EXPECT_EQ(readBytes(file), c.file) << c.name;
    }
    writeBytes(file, test::crlfLines({" 1 ", "", "g,2,a,b", "1,2", "0.4,1", "", "h,2,c,d", "1,2", "0.5,1"}));
    const CommandOutput output = runConvertCommand({"--data", file, "--check"}, path(QStringLiteral("unused")));
    EXPECT_EQ(output.exitCode, ExitFindings);
    // The finding about the tail comes first, then the factor finding with the product 0.8 and the
    // expected 1. Nothing is reported for h.
    EXPECT_EQ(output.out, test::tailFinding(6) + QStringLiteral("\ng\ta\tb\t0.8\t1\n"));
}

// The default file does not exist, so reading it first would give ExitDataFile. Getting the usage
// error shows that the arguments are judged before the file is opened.
TEST_F(DataFileErrorTest, ArgumentsAreCheckedBeforeTheFileIsRead)
{
    const CommandOutput output = runConvertCommand({"--bogus"}, path(QStringLiteral("none.dat")));
    EXPECT_EQ(output.exitCode, ExitUsage);
    EXPECT_EQ(output.err, QStringLiteral("不明なオプションです: --bogus\n") + usageText());
}

} // namespace
} // namespace pelvarin::cli

namespace pelvarin::cli {
namespace {

// --where prints the data file the rule chose and the rule's name, reads nothing, and --data wins.
TEST(ConvertWhereTest, PrintsThePathAndTheRule)
{
    // The same default path is used with different rules, so the second column must come from the
    // rule and not be worked out from the path. With --data before or after --where, the printed
    // path is the one given, still relative if it was typed so, and the rule becomes data-option.
    const struct
    {
        const char* why;
        QStringList args;
        DataFileRule rule;
        int exitCode;
        QString out;
    } cases[] = {
        {"beside the program", {"--where"}, DataFileRule::ProgramFolder, 0, "/p/bin/Pelvarin.dat\tprogram-folder\n"},
        {"per user", {"--where"}, DataFileRule::PerUser, 0, "/p/bin/Pelvarin.dat\tper-user\n"},
        {"the installed copy", {"--where"}, DataFileRule::Installed, 0, "/p/bin/Pelvarin.dat\tinstalled\n"},
        {"--data before", {"--data", "other.dat", "--where"}, DataFileRule::PerUser, 0, "other.dat\tdata-option\n"},
        {"--data after", {"--where", "--data", "/x/y.dat"}, DataFileRule::Installed, 0, "/x/y.dat\tdata-option\n"},
    };
    for (const auto& c : cases) {
        DataFileLocation location;
        location.path = QStringLiteral("/p/bin/Pelvarin.dat"); // not there: --where reads nothing
        location.rule = c.rule;
        const CommandOutput output = runConvertCommand(c.args, location);
        EXPECT_EQ(output.exitCode, c.exitCode) << c.why;
        // Converts the whole expected line, which leaves the rule's name alone because it contains
        // no slash.
        EXPECT_EQ(output.out, QDir::toNativeSeparators(c.out)) << c.why; // a path as the platform writes it
        EXPECT_EQ(output.err, QString()) << c.why;
    }
}

// --where accepts neither values nor another mode nor --group. The path names no prepared file,
// and the usage error must come before that matters.
TEST(ConvertWhereTest, TakesNothingElse)
{
    for (const QStringList& args : {QStringList{"--where", "1", "m", "cm"}, QStringList{"--where", "--list"},
                                    QStringList{"--group", "長さ", "--where"}, QStringList{"--where", "x"}}) {
        const CommandOutput output = runConvertCommand(args, QStringLiteral("/p/bin/Pelvarin.dat"));
        EXPECT_EQ(output.exitCode, ExitUsage) << args.join(u' ').toStdString();
        EXPECT_EQ(output.err, usageText());
    }
}

// A program folder that no path can name stops every run that needs it, before anything is read.
TEST(ConvertWhereTest, AnUnusableProgramFolderStopsTheRunUnlessDataIsGiven)
{
    // Stands for a program folder whose name cannot be expressed as a path. folderShown is the
    // text for the message only, with U+FFFD where a character was lost.
    DataFileLocation location;
    location.programFolderUsable = false;
    location.folderShown = QStringLiteral("/opt/caf\uFFFD");
    const QString message = QStringLiteral("プログラムのフォルダ名を扱えません。\n/opt/caf\uFFFD\n");
    // Even --where fails here although it reads no data file, since it would have to print a path
    // inside that folder.
    for (const QStringList& args : {QStringList{"--where"}, QStringList{"1", "m", "cm"}, QStringList{"--list"}}) {
        const CommandOutput output = runConvertCommand(args, location);
        EXPECT_EQ(output.exitCode, ExitDataFile);
        EXPECT_EQ(output.out, QString());
        EXPECT_EQ(output.err, message);
    }
    // The version needs no path and is answered. In the next run --data supplies the file, so the
    // unusable folder no longer matters.
    EXPECT_EQ(runConvertCommand({"--version"}, location).exitCode, ExitOk);
    const CommandOutput given = runConvertCommand({"--data", "/x/y.dat", "--where"}, location);
    EXPECT_EQ(given.out, QDir::toNativeSeparators(QStringLiteral("/x/y.dat\tdata-option\n")));
}

// A path that cannot be carried exactly, from --data or from the environment the per-user rule reads, stops
// every run that would read a file; the help and the version still answer.
TEST(ConvertWhereTest, AFileNameNoPathCanCarryIsRefused)
{
    const QString message = QStringLiteral("ファイル名を扱えません。\n/x/caf\uFFFD.dat\n");
    // The second argument marks the text as not exact: it can be shown in a message but must not
    // be used to open a file, where it could name a different one.
    const paths::OutsideName inexact(QStringLiteral("/x/caf\uFFFD.dat"), false);
    for (const QString& mode : {QStringLiteral("--where"), QStringLiteral("--list")}) {
        // The arguments are built as OutsideName because a plain string could not carry the mark.
        // The location is left at its defaults, so the refusal has to come from the option's
        // value.
        const CommandOutput output =
            runConvertCommand({paths::OutsideName(QStringLiteral("--data")), inexact, mode}, DataFileLocation());
        EXPECT_EQ(output.exitCode, ExitDataFile) << mode.toStdString();
        EXPECT_EQ(output.out, QString());
        EXPECT_EQ(output.err, message);
    }
    // The help is asked for after the unusable name and still succeeds, so the name may only be
    // refused once a mode needs the file.
    EXPECT_EQ(runConvertCommand(
                  {paths::OutsideName(QStringLiteral("--data")), inexact, paths::OutsideName(QStringLiteral("--help"))},
                  DataFileLocation())
                  .exitCode,
              ExitOk);

    // The same refusal without any option: here the unusable path comes with the location, marked
    // by pathUsable. The message has to match the one for --data.
    DataFileLocation perUser;
    perUser.rule = DataFileRule::PerUser;
    perUser.pathUsable = false;
    perUser.pathShown = inexact.text;
    const CommandOutput output = runConvertCommand({"1", "m", "cm"}, perUser);
    EXPECT_EQ(output.exitCode, ExitDataFile);
    EXPECT_EQ(output.err, message);
}

// The shared tables of the value rule and of the readings, run through the converter's own arguments.
class SharedCasesTest : public test::TempDirTest
{
protected:
    // Only the path; each test writes the file it needs before its first run.
    QString dataFile() const { return path(QStringLiteral("Pelvarin.dat")); }
    CommandOutput run(const QStringList& args) const { return runConvertCommand(args, dataFile()); }
};

// Converts from m to m, where the factor is 1, so the printed result shows how the value was read
// and nothing else.
TEST_F(SharedCasesTest, ValueIsReadByTheValueRuleAfterFolding)
{
    writeBytes(dataFile(), converterDataFile());
    for (const test::ValueCase& c : test::valueCases()) {
        const CommandOutput output = run({c.typed, QStringLiteral("m"), QStringLiteral("m")});
        // An empty value marks a text that must be refused. Its message is then the whole error
        // text, and no result line may appear.
        if (c.value.isEmpty()) {
            EXPECT_EQ(output.exitCode, ExitUsage) << c.typed.toStdString();
            EXPECT_EQ(output.out, QString()) << c.typed.toStdString();
            EXPECT_EQ(output.err, c.refusal + u'\n') << c.typed.toStdString();
        } else {
            EXPECT_EQ(output.exitCode, ExitOk) << c.typed.toStdString();
            // The text before the unit and the result are compared separately, because the echo
            // follows the typed form while the result is a plain number.
            EXPECT_EQ(output.out, u' ' + c.shown + QStringLiteral(" [m] = ") + c.value + QStringLiteral(" [m]\n"));
            EXPECT_EQ(output.err, QString()) << c.typed.toStdString();
        }
    }
}

// Each case brings its own pair of units, from a data file made for these expressions.
TEST_F(SharedCasesTest, ValueIsWorkedOutAsAnExpression)
{
    writeBytes(dataFile(), test::crlfLines(test::expressionDataLines()));
    for (const test::ExpressionCase& c : test::expressionCases()) {
        const CommandOutput output = run({c.typed, c.from, c.to});
        // An empty answer marks a refusal, whose message may have several lines. Exit code and
        // stream are the same as for a single value that is refused.
        if (c.answer.isEmpty()) {
            EXPECT_EQ(output.exitCode, ExitUsage) << c.typed.toStdString();
            EXPECT_EQ(output.out, QString()) << c.typed.toStdString();
            EXPECT_EQ(output.err, c.message.join(u'\n') + u'\n') << c.typed.toStdString();
        } else {
            EXPECT_EQ(output.exitCode, ExitOk) << c.typed.toStdString();
            EXPECT_EQ(output.out, u' ' + c.shown + QStringLiteral(" [") + c.from + QStringLiteral("] = ") + c.answer +
                                      QStringLiteral(" [") + c.to + QStringLiteral("]\n"))
                << c.typed.toStdString();
            EXPECT_EQ(output.err, QString()) << c.typed.toStdString();
        }
    }
    // An argument that starts with -- is always an option, and one of a minus and a letter too.
    for (const QString& arg : {QStringLiteral("--3"), QStringLiteral("-x+1")})
        EXPECT_EQ(run({arg, QStringLiteral("m"), QStringLiteral("m")}).err,
                  QStringLiteral("不明なオプションです: ") + arg + u'\n' + usageText());
}

// 1/3 of 6 must be exactly 2. Rounding the third to fifteen digits first would give
// 0.333333333333333 times 6, or 1.999999999999998, so the expression must not be rounded before
// the factor is applied.
TEST_F(SharedCasesTest, AThirdOfAKenIsTwoShaku)
{
    writeBytes(dataFile(), test::crlfLines({QStringLiteral(" 1 "), QString(), QStringLiteral("長さ(尺貫法),2,間,尺"),
                                            QStringLiteral("1,6"), QStringLiteral("0.166666666666667,1")}));
    const CommandOutput output = run({QStringLiteral("1/3"), QStringLiteral("間"), QStringLiteral("尺")});
    EXPECT_EQ(output.exitCode, ExitOk);
    EXPECT_EQ(output.out, QStringLiteral(" 1/3 [間] = 2 [尺]\n"));
}

// With --yomi each result line of a large answer is followed by its reading in 万進法, --all included.
TEST_F(SharedCasesTest, YomiReadsLargeAnswersInMan)
{
    writeBytes(dataFile(), converterDataFile());
    // 123456.7895 times 1000 is 123456789.5. Its digits split in groups of four from the decimal
    // point, 1, 2345 and 6789.5, which gives the reading with 億 and 万.
    CommandOutput output =
        run({QStringLiteral("--yomi"), QStringLiteral("123456.7895"), QStringLiteral("kPa"), QStringLiteral("Pa")});
    EXPECT_EQ(output.exitCode, ExitOk);
    EXPECT_EQ(output.out, QStringLiteral(" 123456.7895 [kPa] = 123456789.5 [Pa]\n読み: 1億2345万6789.5\n"));
    // 1.5万 is 15000, and 15000 times 0.001 is 15. The answer decides and not the value typed, so a
    // result below 1万 has no reading line. The option is also accepted after the units.
    output = run({QStringLiteral("1.5万"), QStringLiteral("m"), QStringLiteral("km"), QStringLiteral("--yomi")});
    EXPECT_EQ(output.out, QStringLiteral(" 1.5万 [m] = 15 [km]\n"));
    // The first conversion again without the option: the reading line must be gone and the result
    // line unchanged.
    output = run({QStringLiteral("123456.7895"), QStringLiteral("kPa"), QStringLiteral("Pa")});
    EXPECT_EQ(output.out, QStringLiteral(" 123456.7895 [kPa] = 123456789.5 [Pa]\n"));

    // Each line is judged by itself: 30000 and 3000000 have readings right below them, 30 has
    // none.
    output = run({QStringLiteral("--all"), QStringLiteral("3万"), QStringLiteral("m"), QStringLiteral("--yomi"),
                  QStringLiteral("--group"), QStringLiteral("長さ")});
    EXPECT_EQ(output.exitCode, ExitOk);
    EXPECT_EQ(output.out, QStringLiteral(" 3万 [m] = 30000 [m]\n読み: 3万\n"
                                         " 3万 [m] = 3000000 [cm]\n読み: 300万\n"
                                         " 3万 [m] = 30 [km]\n"));
    // Only the conversions take it.
    EXPECT_EQ(run({QStringLiteral("--yomi"), QStringLiteral("--search"), QStringLiteral("m")}).err, usageText());
}

TEST_F(SharedCasesTest, SearchFindsUnitsByTheirReadingsAndAliases)
{
    // Two tables of cases, each with the data it was written for. Both run through the same loop,
    // so the file has to be replaced when the table changes.
    const std::pair<QStringList, std::vector<test::SearchCase>> tables[] = {
        {test::readingDataLines(), test::readingCases()}, {test::saidNameDataLines(), test::saidNameCases()}};
    for (const auto& [lines, cases] : tables) {
        writeBytes(dataFile(), test::crlfLines(lines));
        for (const test::SearchCase& c : cases) {
            const CommandOutput output = run({QStringLiteral("--search"), c.query});
            EXPECT_EQ(output.exitCode, ExitOk) << c.query.toStdString();
            // Compares all found lines in order, which covers the ranking as well as the matches,
            // including the alias shown with a unit.
            EXPECT_EQ(output.out, c.found.join(u'\n') + u'\n') << c.query.toStdString();
        }
    }
}

// FROM and TO by an alias or in the width the input method gives: the group named or the first holding both,
// where the name stands for one unit of it.
TEST_F(SharedCasesTest, UnitsAreNamedByTheirAliasesAndInFullWidth)
{
    // Starts from the shared data and adds a group in which a name is both one unit's own name and
    // another unit's alias.
    QStringList lines = test::saidNameDataLines();
    // The count on the first line has to include the group added below. Otherwise that group would
    // lie after the counted ones and not be read.
    lines[0] = QStringLiteral(" 10 ");
    // 反 is the name of the second unit and an alias of the first. The group stands last, so it
    // does not change which group the cases without --group pick.
    lines << QString() << QStringLiteral("面積,3,段(反),反,km") << QStringLiteral("1,1,1") << QStringLiteral("1,1,1")
          << QStringLiteral("1,1,1");
    writeBytes(dataFile(), test::crlfLines(lines));
    const struct
    {
        QStringList args;
        QString out;
        QString err;
    } cases[] = {
        {{"1", "ｍ", "ｋｍ"}, QStringLiteral(" 1 [m] = 0.001 [km]\n"), {}},
        {{"１", "ｋｇ", "ｇ"}, QStringLiteral(" 1 [kg] = 1000 [g]\n"), {}},
        {{"1", "キロ", "m"}, QStringLiteral(" 1 [km] = 1000 [m]\n"), {}}, // the first group holding both
        {{"1", "キロ", "g"}, QStringLiteral(" 1 [kg] = 1000 [g]\n"), {}},
        {{"1", "メートル", "インチ"}, QStringLiteral(" 1 [m] = 39.3700787401575 [in]\n"), {}},
        {{"1", "反", "坪"}, QStringLiteral(" 1 [段(反)] = 300 [坪]\n"), {}},
        {{"1", "町歩", "m2"}, QStringLiteral(" 1 [町] = 9917.35537190083 [m2]\n"), {}},
        {{"1", "平米", "坪"}, QStringLiteral(" 1 [m2] = 0.3025 [坪]\n"), {}},
        {{"--group", "面積（尺貫法）", "1", "段", "坪"}, QStringLiteral(" 1 [段(反)] = 300 [坪]\n"), {}},
        {{"--group", "広さ", "1", "町歩", "畳"}, QStringLiteral(" 1 [町] = 1 [畳]\n"), {}}, // every measure's aliases
        // A unit's own name wins over another's alias.
        {{"--group", "面積", "1", "反", "km"}, QStringLiteral(" 1 [反] = 1 [km]\n"), {}},
        // 町 is 町歩 as an area only; readings are no names.
        {{"--group", "長さ(尺貫法)", "1", "町歩", "尺"},
         {},
         QStringLiteral("単位グループ 長さ(尺貫法) に単位 町歩 がありません\n")},
        {{"1", "めーとる", "km"}, {}, QStringLiteral("単位 めーとる と km を両方含む単位グループがありません\n")},
    };
    for (const auto& c : cases) {
        // Results show the unit's name from the file and not the alias typed: メートル comes back as
        // m, 平米 as m2. キロ is settled by the partner unit, as km beside m and as kg beside g.
        const CommandOutput output = run(c.args);
        EXPECT_EQ(output.out, c.out) << c.args.join(u' ').toStdString();
        EXPECT_EQ(output.err, c.err) << c.args.join(u' ').toStdString();
        // The exit code follows from the expected error text, so a case does not have to state it.
        EXPECT_EQ(output.exitCode, c.err.isEmpty() ? ExitOk : ExitUsage) << c.args.join(u' ').toStdString();
    }
}

// After the unit lines, --all prints the value's compounds in the result line's form.
TEST_F(SharedCasesTest, AllUnitsEndsWithTheCompounds)
{
    // Three units that divide one another, yd, ft and in, beside the metre. The rows hold 12 in to
    // the foot and 3 ft to the yard, which the compounds are built from.
    writeBytes(dataFile(),
               test::crlfLines({QStringLiteral(" 1 "), QString(), QStringLiteral("長さ,4,m,in,ft,yd"),
                                QStringLiteral("1,39.3700787401575,3.28083989501312,1.09361329833771"),
                                QStringLiteral("0.0254,1,0.0833333333333333,0.0277777777777778"),
                                QStringLiteral("0.3048,12,1,0.333333333333333"), QStringLiteral("0.9144,36,3,1")}));
    const CommandOutput output = run({QStringLiteral("--all"), QStringLiteral("１．８"), QStringLiteral("m")});
    EXPECT_EQ(output.exitCode, ExitOk);
    // 1.8 m is 5.9055 ft, so 5 ft remain whole and 0.9055 times 12 is the 10.866 in. With yards,
    // 1.9685 yd leaves 0.9685 times 3, or 2.9055 ft, and then the same inches. The full-width
    // value is echoed in half width, and the compounds come after all the unit lines.
    EXPECT_EQ(output.out, QStringLiteral(" 1.8 [m] = 1.8 [m]\n"
                                         " 1.8 [m] = 70.8661417322835 [in]\n"
                                         " 1.8 [m] = 5.90551181102362 [ft]\n"
                                         " 1.8 [m] = 1.96850393700787 [yd]\n"
                                         " 1.8 [m] = 1 yd 2 ft 10.8661417322835 in\n"
                                         " 1.8 [m] = 5 ft 10.8661417322835 in\n"));
    // A value of one part in each chain: the unit lines alone.
    EXPECT_EQ(run({QStringLiteral("--all"), QStringLiteral("-3"), QStringLiteral("ft")}).out.count(u'\n'), 4);
}

} // namespace
} // namespace pelvarin::cli
