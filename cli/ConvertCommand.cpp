#include "ConvertCommand.h"

#include "Commands.h"

#include "cli/ConverterTexts.h"

#include <QDir>

#include <optional>
#include <vector>

namespace pelvarin::cli {

namespace {

using namespace Qt::Literals::StringLiterals;

// A value such as -2.5, -1e3, -3万 or -1e309 is an argument, never an option, which general option parsers
// get wrong; options are read by hand. An option is "--" and a name, or a single "-" and an ASCII letter;
// every other argument that starts with one "-" is a value, whether or not it converts (-万, -.x, -1e309, -1/3), so
// that it gets the value's message, not the usage.
bool isOptionLike(const QString& arg)
{
    if (arg.startsWith("--"_L1))
        return true;
    const auto isAsciiLetter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    return arg.size() > 1 && arg[0] == u'-' && isAsciiLetter(arg[1]);
}

// The parsed command line and the commands it named (each once, in the table's order).
struct Parsed
{
    Invocation invocation;
    std::vector<const Command*> named;
    std::vector<const Option*> given; // the options given, each once
    bool valueRefused = false;        // an option's value is not one it takes
    QString unknownOption;            // the first argument of an option's form that names none
};

const Option* optionNamed(const QString& arg)
{
    for (const Option& option : options())
        if (arg == option.name)
            return &option;
    return nullptr;
}

const Command* commandNamed(const QString& arg)
{
    for (const Command& command : commands())
        if (!command.mode.isEmpty() && arg == command.mode)
            return &command;
    return nullptr;
}

std::optional<Parsed> parseArguments(const std::vector<paths::OutsideName>& args)
{
    Parsed parsed;
    bool optionsEnded = false;
    const qsizetype count = qsizetype(args.size());
    for (qsizetype i = 0; i < count; ++i) {
        const QString& arg = args[std::size_t(i)].text;
        const bool isOption = !optionsEnded && isOptionLike(arg);
        if (!isOption) {
            parsed.invocation.positional << arg;
        } else if (arg == "--"_L1) {
            optionsEnded = true;
        } else if (const Option* option = optionNamed(arg)) {
            const bool takesValue = !option->value.isEmpty();
            if (takesValue && i + 1 >= count)
                return std::nullopt;
            if (!option->take(takesValue ? args[std::size_t(++i)] : paths::OutsideName(), parsed.invocation))
                parsed.valueRefused = true;
            if (std::find(parsed.given.begin(), parsed.given.end(), option) == parsed.given.end())
                parsed.given.push_back(option);
        } else if (const Command* command = commandNamed(arg)) {
            if (!command->modeValue.isEmpty()) {
                if (i + 1 >= count)
                    return std::nullopt;
                parsed.invocation.modeValue = args[std::size_t(++i)].text;
            }
            if (std::find(parsed.named.begin(), parsed.named.end(), command) == parsed.named.end())
                parsed.named.push_back(command);
        } else {
            parsed.unknownOption = arg;
            return parsed;
        }
    }
    return parsed;
}

// The command the line names, when its arguments and options are what that command takes: one mode at
// most (none is the conversion), the command's number of arguments, and only options it takes. A command
// that needs nothing (--help, --version) answers whatever else the line holds; the first in the table wins.
const Command* chosenCommand(const Parsed& parsed)
{
    const Command* chosen = nullptr;
    for (const Command& command : commands()) {
        if (std::find(parsed.named.begin(), parsed.named.end(), &command) == parsed.named.end())
            continue;
        if (command.needs == Needs::Nothing)
            return &command;
        chosen = chosen ? nullptr : &command;
        if (!chosen)
            return nullptr;
    }
    if (!chosen) {
        if (!parsed.named.empty())
            return nullptr;
        chosen = &commands().front();
    }
    for (const Option* option : parsed.given)
        if (!takesOption(*chosen, *option))
            return nullptr;
    const qsizetype most = qsizetype(chosen->arguments.size());
    const qsizetype given = parsed.invocation.positional.size();
    if (given > most || given < most - chosen->optionalArguments)
        return nullptr;
    return chosen;
}

// Loads the data file through data.file, which stays open for listing a group's lines; on failure, says
// why on err (after the reader's own "ここでエラー3").
bool loadTable(const QString& path, LoadedData& data, CommandOutput& output)
{
    const Notify toStderr = [&output](const QString& text) { output.error(text); };
    data.loaded = UnitDataLoad(data.table, data.file, path, toStderr);
    if (data.loaded.ok())
        return true;
    // Named as the system names files (backslashes on Windows), as --where names it.
    output.error(texts::converterReadError(QDir::toNativeSeparators(path), data.loaded.failureDetail()));
    output.exitCode = ExitDataFile;
    return false;
}

// The usage's columns: a term stands two blanks in, its text in the column after the longest term.
constexpr qsizetype HelpTermIndent = 2;
constexpr qsizetype HelpTextColumn = 18;

// How many columns text takes on a terminal: the wide forms of East Asian scripts take two.
qsizetype terminalColumns(const QString& text)
{
    qsizetype columns = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool wide = (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) ||
                          (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0xF900 && u <= 0xFAFF) ||
                          (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60) || (u >= 0xFFE0 && u <= 0xFFE6);
        columns += wide ? 2 : 1;
    }
    return columns;
}

// One entry of the usage's list: the term, and its text with every further line under the first.
QString helpEntry(const QString& term, const QString& text)
{
    const QString indent(HelpTextColumn, u' ');
    QString entry = QString(HelpTermIndent, u' ') + term.leftJustified(HelpTextColumn - HelpTermIndent - 1) + u' ';
    entry += text.split(u'\n').join(u'\n' + indent);
    return entry + u'\n';
}

QString optionTerm(const Option& option)
{
    return option.value.isEmpty() ? QString(option.name) : option.name + u' ' + option.value;
}

// An option taken by one command alone is shown with that command; the others before every command.
bool ownOption(const Option& option, const Command& command)
{
    int takers = 0;
    for (const Command& c : commands())
        takers += int(takesOption(c, option));
    return takers == 1 && takesOption(command, option);
}

// The mode with its value; with its arguments too where asked, the ones that may be left out in brackets
// where the synopsis shows them.
enum class Arguments { Left, Named, Synopsis };

QString commandTerm(const Command& command, Arguments arguments)
{
    QStringList words;
    if (!command.mode.isEmpty())
        words << command.mode;
    if (!command.modeValue.isEmpty())
        words << command.modeValue;
    if (arguments != Arguments::Left) {
        const qsizetype required = qsizetype(command.arguments.size()) - command.optionalArguments;
        for (qsizetype i = 0; i < qsizetype(command.arguments.size()); ++i) {
            const QString name = command.arguments[std::size_t(i)];
            words << (i >= required && arguments == Arguments::Synopsis ? u'[' + name + u']' : name);
        }
    }
    return words.join(u' ');
}

QString synopsis(const Command& command)
{
    QStringList words{u"pelvarin-convert"_s};
    for (const Option& option : options())
        if (takesOption(command, option) && !ownOption(option, command))
            words << u'[' + optionTerm(option) + u']';
    words << commandTerm(command, Arguments::Synopsis);
    for (const Option& option : options())
        if (ownOption(option, command))
            words << u'[' + optionTerm(option) + u']';
    return words.join(u' ');
}

} // namespace

QString usageText()
{
    // Every way to call the program, then what the conversion does, then every option and mode.
    const QString heading = texts::usageHeading() + u' ';
    QStringList lines;
    QStringList answers; // the commands that answer whatever else is given share one line
    for (const Command& command : commands()) {
        if (command.needs == Needs::Nothing)
            answers << commandTerm(command, Arguments::Synopsis);
        else
            lines << synopsis(command);
    }
    lines << u"pelvarin-convert "_s + answers.join(u" | "_s);
    QString usage = heading + lines.join(u'\n' + QString(terminalColumns(heading), u' ')) + u"\n\n"_s;
    usage += commands().front().help.front().text() + u"\n\n"_s;

    for (const Option& option : options())
        if (!std::any_of(commands().begin(), commands().end(), [&](const Command& c) { return ownOption(option, c); }))
            usage += helpEntry(optionTerm(option), option.help());
    const auto describe = [&](const Command& command) {
        for (const HelpLine& line : command.help)
            usage +=
                helpEntry(commandTerm(command, line.withArguments ? Arguments::Named : Arguments::Left), line.text());
        for (const Option& option : options())
            if (ownOption(option, command))
                usage += helpEntry(optionTerm(option), option.help());
    };
    for (const Command& command : commands().subspan(1))
        if (command.needs != Needs::Nothing)
            describe(command);
    usage += helpEntry(u"--"_s, texts::helpEndOfOptions());
    for (const Command& command : commands())
        if (command.needs == Needs::Nothing)
            describe(command);

    usage += u'\n' + texts::usageExamplesHeading() + u'\n';
    for (const Command& command : commands())
        if (!command.example.isEmpty())
            usage += u"  pelvarin-convert "_s + command.example.toString() + u'\n';
    usage += u'\n' + texts::usageExitCodes();
    return usage;
}

CommandOutput runConvertCommand(const QStringList& args, const QString& defaultDataPath, OutputTarget target)
{
    DataFileLocation location;
    location.path = defaultDataPath;
    return runConvertCommand(args, location, target);
}

CommandOutput runConvertCommand(const QStringList& args, const DataFileLocation& defaultLocation, OutputTarget target)
{
    return runConvertCommand(std::vector<paths::OutsideName>(args.begin(), args.end()), defaultLocation, target);
}

CommandOutput runConvertCommand(const std::vector<paths::OutsideName>& args, const DataFileLocation& defaultLocation,
                                OutputTarget target)
{
    CommandOutput output;
    output.target = target;
    const std::optional<Parsed> parsed = parseArguments(args);
    if (parsed && !parsed->unknownOption.isEmpty()) {
        output.error(texts::unknownOption(parsed->unknownOption));
        output.err += usageText();
        output.exitCode = ExitUsage;
        return output;
    }
    const Command* command = parsed ? chosenCommand(*parsed) : nullptr;
    if (!command || (command->needs != Needs::Nothing && parsed->valueRefused)) {
        output.err = usageText();
        output.exitCode = ExitUsage;
        return output;
    }
    const Invocation& invocation = parsed->invocation;
    if (command->needs == Needs::Nothing) {
        command->run({invocation, defaultLocation, nullptr}, output);
        return output;
    }

    DataFileLocation location = defaultLocation;
    if (invocation.data) {
        location = DataFileLocation();
        location.path = *invocation.data;
        location.rule = DataFileRule::DataOption;
        if (invocation.inexactPath) {
            location.pathUsable = false;
            location.pathShown = *invocation.inexactPath;
        }
    }
    if (!location.usable()) {
        // Any path made from that name would be another file: read nothing at all.
        for (const QString& line : location.refusal(u"\n"_s).split(u'\n'))
            output.error(line);
        output.exitCode = ExitDataFile;
        return output;
    }
    if (command->needs == Needs::Location) {
        command->run({invocation, location, nullptr}, output);
        return output;
    }

    LoadedData data;
    if (!loadTable(location.path, data, output))
        return output;
    command->run({invocation, location, &data}, output);
    return output;
}

} // namespace pelvarin::cli
