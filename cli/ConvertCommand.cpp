#include "ConvertCommand.h"

#include "LookupCommands.h"

#include "core/Texts.h"
#include "core/Version.h"
#include "core/files/DataFileLocation.h"
#include "core/format/CommonFunction.h"
#include "core/model/NumberText.h"
#include "core/text/TextCodec.h"
#include "core/uses/ConsistencyCheck.h"
#include "core/uses/ConvertResultText.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <optional>

namespace pelvarin::cli {

namespace {

struct Arguments
{
    QString dataPath;
    std::optional<QString> group;
    bool dataGiven = false;
    bool list = false;
    bool all = false;
    std::optional<QString> search;
    bool check = false;
    std::optional<QString> tolerance;
    bool where = false;
    bool help = false;
    bool version = false;
    QStringList positional;
};

// Options are read by hand: a value such as -2.5 or -1e3 is numeric text and so an argument, never an
// option, which general option parsers get wrong.
std::optional<Arguments> parseArguments(const QStringList& args, const QString& defaultDataPath)
{
    Arguments parsed;
    parsed.dataPath = defaultDataPath;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool isOption = !optionsEnded && arg.size() > 1 && arg.startsWith(u'-') && !isNumericText(arg);
        if (!isOption) {
            parsed.positional << arg;
        } else if (arg == QLatin1String("--")) {
            optionsEnded = true;
        } else if (arg == QLatin1String("--data") || arg == QLatin1String("--group")) {
            if (i + 1 >= args.size())
                return std::nullopt;
            if (arg == QLatin1String("--data")) {
                parsed.dataPath = args[++i];
                parsed.dataGiven = true;
            } else
                parsed.group = args[++i];
        } else if (arg == QLatin1String("--search") || arg == QLatin1String("--tolerance")) {
            if (i + 1 >= args.size())
                return std::nullopt;
            (arg == QLatin1String("--search") ? parsed.search : parsed.tolerance) = args[++i];
        } else if (arg == QLatin1String("--all")) {
            parsed.all = true;
        } else if (arg == QLatin1String("--check")) {
            parsed.check = true;
        } else if (arg == QLatin1String("--list")) {
            parsed.list = true;
        } else if (arg == QLatin1String("--where")) {
            parsed.where = true;
        } else if (arg == QLatin1String("--help")) {
            parsed.help = true;
        } else if (arg == QLatin1String("--version")) {
            parsed.version = true;
        } else {
            return std::nullopt;
        }
    }
    return parsed;
}

bool argumentCountFits(const Arguments& parsed)
{
    const int modes =
        int(parsed.list) + int(parsed.all) + int(parsed.search.has_value()) + int(parsed.check) + int(parsed.where);
    if (modes > 1 || (parsed.tolerance && !parsed.check))
        return false;
    if (parsed.where)
        return !parsed.group && parsed.positional.isEmpty();
    if (parsed.all)
        return parsed.positional.size() == 2;
    if (parsed.search || parsed.check)
        return !parsed.group && parsed.positional.isEmpty();
    if (parsed.list)
        return !parsed.group && parsed.positional.size() <= 1;
    return parsed.positional.size() == 3;
}

QString readErrorLine(const QString& path, const QString& detail)
{
    return texts::readError() + QStringLiteral(": ") + path + QStringLiteral(" (") + detail + u')';
}

// Loads the data file through file, which stays open for listing a group's lines; on failure, says why
// on err (after the reader's own "ここでエラー3").
std::optional<LoadResult> loadTable(const QString& path, GroupTable& table, TextFile& file, CommandOutput& output)
{
    const Notify toStderr = [&output](const QString& text) { output.error(text); };
    LoadResult result = UnitDataLoad(table, file, path, toStderr);
    switch (result.status) {
    case LoadResult::Loaded:
        return result;
    case LoadResult::Missing:
        output.error(readErrorLine(path, QString::fromLocal8Bit(std::strerror(ENOENT))));
        break;
    case LoadResult::Unreadable:
        output.error(readErrorLine(path, result.reason));
        break;
    case LoadResult::Bad:
    case LoadResult::Empty: // nothing to convert with: as bad as a broken file
        output.error(readErrorLine(path, QString::number(result.line) + QStringLiteral(" 行目")));
        break;
    }
    output.exitCode = ExitDataFile;
    return std::nullopt;
}

// The header line and factor lines of group k exactly as the file holds them, read again from the file
// the load read, between the offsets the load found for the group. Should those lines no longer be a
// group (another program changed the file meanwhile), the group's own text stands in.
QStringList fileLinesOfGroup(TextFile& file, const LoadResult& loaded, const GroupTable& table, int k)
{
    const qint64 end = loaded.groupOffsets[std::size_t(k)];
    if (file.restartAt(loaded.groupOffsets[std::size_t(k - 1)])) {
        LineReader& reader = file.lines();
        QStringList lines;
        if (reader.skipLine()) { // the empty line before the group
            while (reader.position() < end) {
                const std::optional<QStringView> line = reader.next();
                if (!line)
                    break;
                lines << line->toString();
            }
        }
        if (!reader.failed() && reader.position() == end && lines.size() == 1 + table.UnitGroup(k).UnitNumber)
            return lines;
    }
    return table.UnitGroup(k).EditForWriteOnFile().split(texts::CrLf);
}

// --where: the data file this run would read, and which rule chose it.
void printWhere(const DataFileLocation& location, CommandOutput& output)
{
    output.fields({QDir::toNativeSeparators(location.path), dataFileRuleName(location.rule)});
}

void listGroups(const GroupTable& table, CommandOutput& output)
{
    for (int k = 1; k <= table.UnitGroupNumber(); ++k) {
        const clsUnitGroup& group = table.UnitGroup(k);
        QStringList fields{group.GroupName};
        for (int i = 1; i <= group.UnitNumber; ++i)
            fields << group.Get_UnitName(i);
        output.fields(fields);
    }
}

void convert(const GroupTable& table, const Arguments& parsed, CommandOutput& output)
{
    const QString& value = parsed.positional[0];
    const QString& from = parsed.positional[1];
    const QString& to = parsed.positional[2];

    int g = 0;
    int s = 0;
    int t = 0;
    if (parsed.group) {
        g = findGroup(table, *parsed.group);
        if (g == 0)
            return fail(output, texts::noSuchGroup(*parsed.group));
        const clsUnitGroup& group = table.UnitGroup(g);
        for (const QString& unit : {from, to}) {
            if (findUnit(group, unit) == 0)
                return fail(output, texts::groupLacksUnit(*parsed.group, unit));
        }
        s = findUnit(group, from);
        t = findUnit(group, to);
    } else {
        for (int k = 1; k <= table.UnitGroupNumber() && g == 0; ++k) {
            const clsUnitGroup& group = table.UnitGroup(k);
            if (findUnit(group, from) != 0 && findUnit(group, to) != 0) {
                g = k;
                s = findUnit(group, from);
                t = findUnit(group, to);
            }
        }
        if (g == 0)
            return fail(output, QStringLiteral("単位 ") + from + QStringLiteral(" と ") + to +
                                    QStringLiteral(" を両方含む単位グループがありません"));
    }

    const ConvertResult result = ConvertResultText(table, g, s, t, value);
    switch (result.status) {
    case ConvertResult::Ok:
        output.line(result.text);
        return;
    case ConvertResult::NotNumeric:
        return fail(output, texts::valueNotNumeric());
    case ConvertResult::OutOfRange:
        return fail(output, texts::resultOutOfRange());
    case ConvertResult::BadIndex: // the indices come from the table itself
        return fail(output, texts::valueNotNumeric());
    }
}

} // namespace

QString usageText()
{
    return QStringLiteral(
        "使い方: pelvarin-convert [--data FILE] [--group GROUP] VALUE FROM TO\n"
        "        pelvarin-convert [--data FILE] [--group GROUP] --all VALUE UNIT\n"
        "        pelvarin-convert [--data FILE] --search TEXT\n"
        "        pelvarin-convert [--data FILE] --check [--tolerance X]\n"
        "        pelvarin-convert [--data FILE] --list [GROUP]\n"
        "        pelvarin-convert [--data FILE] --where\n"
        "        pelvarin-convert --help | --version\n"
        "\n"
        "VALUE を単位 FROM から単位 TO に変換し、変換結果の行を表示します。\n"
        "\n"
        "  --data FILE     単位データファイル (既定: --where が示すファイル)\n"
        "  --group GROUP   この単位グループで変換する (既定: FROM と TO を両方含む最初の単位グループ)\n"
        "  --all           VALUE を UNIT の単位グループのすべての単位に変換し、1 単位 1 行で表示する\n"
        "                  (既定のグループ: UNIT を含む最初の単位グループ)\n"
        "  --search TEXT   TEXT を名前に含む単位 (グループ名に含むときはそのグループの全単位) を\n"
        "                  「グループ名<TAB>単位名」で表示する (全角・半角、大文字・小文字、\n"
        "                  カタカナ・ひらがなを区別しない)\n"
        "  --check         換算値の矛盾 (対角が 1 でない、往復の積が 1 でない、3 単位の積が合わない)\n"
        "                  を「グループ<TAB>単位<TAB>単位[<TAB>単位]<TAB>値<TAB>値」で表示する\n"
        "  --tolerance X   --check の許容誤差 (正の数値、既定: 1e-12)\n"
        "  --list          単位グループごとに、グループ名と単位名をタブで区切って表示する\n"
        "  --list GROUP    その単位グループの行をデータファイルにあるとおりに表示する\n"
        "  --where         使う単位データファイルのパスと、それを選んだ規則をタブで区切って表示する\n"
        "                  (data-option, program-folder, per-user, installed)\n"
        "  --              これより後の引数はオプションとして扱わない\n"
        "  --help          この説明を表示する\n"
        "  --version       バージョンを表示する\n"
        "\n"
        "例:\n"
        "  pelvarin-convert 2 kPa Pa\n"
        "  pelvarin-convert --all 1 in\n"
        "  pelvarin-convert --search ｋｍ\n"
        "  pelvarin-convert --check --tolerance 1e-9\n"
        "\n"
        "終了コード:\n"
        "  0  成功 (変換・一覧・検索ができた、--check で問題がなかった)\n"
        "  1  データファイルがない・読めない・不正、出力に書き込めなかった、\n"
        "     またはプログラムのフォルダ名を扱えない\n"
        "  2  引数の誤り、見つからない単位グループ・単位、数値でない値、範囲を超えた結果、\n"
        "     --search で一致する単位がない\n"
        "  3  --check で矛盾が見つかった\n");
}

// Every line goes out as the user should see it: bytes of the data file that did not decode as U+FFFD,
// and on a terminal control codes spelled out.
void CommandOutput::line(const QString& text)
{
    const QString shown = displayText(text);
    out += (target.outIsTerminal ? terminalSafe(shown) : shown) + u'\n';
}

void CommandOutput::error(const QString& text)
{
    const QString shown = displayText(text);
    err += (target.errIsTerminal ? terminalSafe(shown) : shown) + u'\n';
}

void CommandOutput::fields(const QStringList& texts)
{
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            out += u'\t';
        const QString shown = displayText(texts[i]);
        out += target.outIsTerminal ? terminalSafe(shown) : shown;
    }
    out += u'\n';
}

QString terminalSafe(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code < 0x20 || code == 0x7F)
            shown += QStringLiteral("\\x") + QString::number(int(code), 16).rightJustified(2, u'0').toUpper();
        else
            shown += c;
    }
    return shown;
}

CommandOutput runConvertCommand(const QStringList& args, const QString& defaultDataPath, OutputTarget target)
{
    DataFileLocation location;
    location.path = defaultDataPath;
    return runConvertCommand(args, location, target);
}

CommandOutput runConvertCommand(const QStringList& args, const DataFileLocation& defaultLocation, OutputTarget target)
{
    CommandOutput output;
    output.target = target;
    const std::optional<Arguments> parsed = parseArguments(args, defaultLocation.path);
    if (!parsed) {
        output.err = usageText();
        output.exitCode = ExitUsage;
        return output;
    }
    if (parsed->help) {
        output.out = usageText();
        return output;
    }
    if (parsed->version) {
        output.out = QStringLiteral("pelvarin-convert ") + QString::fromLatin1(VersionText) + u'\n';
        return output;
    }
    std::optional<double> tolerance = DefaultCheckTolerance;
    if (parsed->tolerance)
        tolerance = readTolerance(*parsed->tolerance);
    if (!argumentCountFits(*parsed) || !tolerance) {
        output.err = usageText();
        output.exitCode = ExitUsage;
        return output;
    }

    DataFileLocation location = defaultLocation;
    if (parsed->dataGiven) {
        location = DataFileLocation();
        location.path = parsed->dataPath;
        location.rule = DataFileRule::DataOption;
    } else if (!location.programFolderUsable) {
        // Any path made from the folder's name would be another file: read nothing at all.
        for (const QString& line :
             texts::programFolderUnusable(location.folderShown, QStringLiteral("\n")).split(u'\n'))
            output.error(line);
        output.exitCode = ExitDataFile;
        return output;
    }
    if (parsed->where) {
        printWhere(location, output);
        return output;
    }

    GroupTable table;
    TextFile file;
    const std::optional<LoadResult> loaded = loadTable(parsed->dataPath, table, file, output);
    if (!loaded)
        return output;

    if (parsed->all) {
        convertToAllUnits(table, parsed->group, parsed->positional[0], parsed->positional[1], output);
    } else if (parsed->search) {
        searchUnitsCommand(table, *parsed->search, output);
    } else if (parsed->check) {
        checkCommand(table, *tolerance, output);
    } else if (!parsed->list) {
        convert(table, *parsed, output);
    } else if (parsed->positional.isEmpty()) {
        listGroups(table, output);
    } else {
        const QString& name = parsed->positional[0];
        const int k = findGroup(table, name);
        if (k == 0) {
            fail(output, texts::noSuchGroup(name));
        } else {
            for (const QString& line : fileLinesOfGroup(file, *loaded, table, k))
                output.line(line);
        }
    }
    return output;
}

} // namespace pelvarin::cli
