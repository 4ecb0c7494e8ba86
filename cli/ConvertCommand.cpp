#include "ConvertCommand.h"

#include "core/CommonFunction.h"
#include "core/ConvertResultText.h"
#include "core/NumberText.h"
#include "core/Version.h"

#include <cerrno>
#include <cstring>
#include <optional>

namespace pelvarin::cli {

namespace {

struct Arguments
{
    QString dataPath;
    std::optional<QString> group;
    bool list = false;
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
            if (arg == QLatin1String("--data"))
                parsed.dataPath = args[++i];
            else
                parsed.group = args[++i];
        } else if (arg == QLatin1String("--list")) {
            parsed.list = true;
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
    if (parsed.list)
        return !parsed.group && parsed.positional.size() <= 1;
    return parsed.positional.size() == 3;
}

QString readErrorLine(const QString& path, const QString& detail)
{
    return QStringLiteral("読み込みエラーが発生しました: ") + path + QStringLiteral(" (") + detail + u')';
}

// Loads the data file through file, which stays open for listing a group's lines; on failure, says why
// on err (after the reader's own "ここでエラー3").
std::optional<LoadResult> loadTable(const QString& path, GroupTable& table, TextFile& file, CommandOutput& output)
{
    const Notify toStderr = [&output](const QString& text) { output.err += text + u'\n'; };
    LoadResult result = UnitDataLoad(table, file, path, toStderr);
    switch (result.status) {
    case LoadResult::Loaded:
        return result;
    case LoadResult::Missing:
        output.err += readErrorLine(path, QString::fromLocal8Bit(std::strerror(ENOENT))) + u'\n';
        break;
    case LoadResult::Unreadable:
        output.err += readErrorLine(path, result.reason) + u'\n';
        break;
    case LoadResult::Bad:
    case LoadResult::Empty: // nothing to convert with: as bad as a broken file
        output.err += readErrorLine(path, QString::number(result.line) + QStringLiteral(" 行目")) + u'\n';
        break;
    }
    output.exitCode = ExitDataFile;
    return std::nullopt;
}

int findGroup(const GroupTable& table, const QString& name)
{
    for (int k = 1; k <= table.UnitGroupNumber(); ++k)
        if (table.UnitGroup(k).GroupName == name)
            return k;
    return 0;
}

int findUnit(const clsUnitGroup& group, const QString& name)
{
    for (int i = 1; i <= group.UnitNumber; ++i)
        if (group.Get_UnitName(i) == name)
            return i;
    return 0;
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
    return table.UnitGroup(k).EditForWriteOnFile().split(QStringLiteral("\r\n"));
}

void listGroups(const GroupTable& table, CommandOutput& output)
{
    for (int k = 1; k <= table.UnitGroupNumber(); ++k) {
        const clsUnitGroup& group = table.UnitGroup(k);
        output.out += group.GroupName;
        for (int i = 1; i <= group.UnitNumber; ++i)
            output.out += u'\t' + group.Get_UnitName(i);
        output.out += u'\n';
    }
}

void fail(CommandOutput& output, const QString& message)
{
    output.err += message + u'\n';
    output.exitCode = ExitUsage;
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
            return fail(output, QStringLiteral("単位グループが見つかりません: ") + *parsed.group);
        const clsUnitGroup& group = table.UnitGroup(g);
        for (const QString& unit : {from, to}) {
            if (findUnit(group, unit) == 0)
                return fail(output, QStringLiteral("単位グループ ") + *parsed.group + QStringLiteral(" に単位 ") +
                                        unit + QStringLiteral(" がありません"));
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
        output.out += result.text + u'\n';
        return;
    case ConvertResult::NotNumeric:
        return fail(output, QString::fromUtf8(NotNumericMessage));
    case ConvertResult::OutOfRange:
        return fail(output, QString::fromUtf8(OutOfRangeMessage));
    case ConvertResult::BadIndex: // the indices come from the table itself
        return fail(output, QString::fromUtf8(NotNumericMessage));
    }
}

} // namespace

QString usageText()
{
    return QStringLiteral(
        "使い方: pelvarin-convert [--data FILE] [--group GROUP] VALUE FROM TO\n"
        "        pelvarin-convert [--data FILE] --list [GROUP]\n"
        "        pelvarin-convert --help | --version\n"
        "\n"
        "VALUE を単位 FROM から単位 TO に変換し、変換結果の行を表示します。\n"
        "\n"
        "  --data FILE     単位データファイル (既定: プログラムと同じフォルダの Pelvarin.dat)\n"
        "  --group GROUP   この単位グループで変換する (既定: FROM と TO を両方含む最初の単位グループ)\n"
        "  --list          単位グループごとに、グループ名と単位名をタブで区切って表示する\n"
        "  --list GROUP    その単位グループの行をデータファイルにあるとおりに表示する\n"
        "  --              これより後の引数はオプションとして扱わない\n"
        "  --help          この説明を表示する\n"
        "  --version       バージョンを表示する\n"
        "\n"
        "終了コード: 0 成功、1 データファイルを読めない、2 引数の誤りまたは変換できない\n");
}

CommandOutput runConvertCommand(const QStringList& args, const QString& defaultDataPath)
{
    CommandOutput output;
    const std::optional<Arguments> parsed = parseArguments(args, defaultDataPath);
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
    if (!argumentCountFits(*parsed)) {
        output.err = usageText();
        output.exitCode = ExitUsage;
        return output;
    }

    GroupTable table;
    TextFile file;
    const std::optional<LoadResult> loaded = loadTable(parsed->dataPath, table, file, output);
    if (!loaded)
        return output;

    if (!parsed->list) {
        convert(table, *parsed, output);
    } else if (parsed->positional.isEmpty()) {
        listGroups(table, output);
    } else {
        const QString& name = parsed->positional[0];
        const int k = findGroup(table, name);
        if (k == 0) {
            fail(output, QStringLiteral("単位グループが見つかりません: ") + name);
        } else {
            for (const QString& line : fileLinesOfGroup(file, *loaded, table, k))
                output.out += line + u'\n';
        }
    }
    return output;
}

} // namespace pelvarin::cli
