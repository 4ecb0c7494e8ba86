/*
 * Describes the converter's command line as two constant tables and hands them out as spans. A
 * command row ties a mode to its argument names, its options, what must be ready first and a run
 * function that fills a CommandOutput. An option row ties a name to a take function that stores
 * the value in the Invocation. Command rows refer to options only by their text, so a name in
 * ByGroup or ByTolerance must match its row in Options exactly; takesOption compares the two.
 */
#include "Commands.h"

#include "ConvertCommand.h"

#include "commands/Check.h"
#include "commands/Conversion.h"
#include "commands/Listing.h"
#include "commands/Search.h"
#include "commands/Where.h"

#include "cli/ConverterTexts.h"
#include "core/Version.h"
#include "core/model/ValueExpression.h"
#include "core/uses/ConsistencyCheck.h"

#include <algorithm>

namespace pelvarin::cli {

namespace {

using namespace Qt::Literals::StringLiterals;

void runHelp(const CommandContext&, CommandOutput& output)
{
    // Assigned, not appended, so it replaces whatever out held; as line() is bypassed, no line end
    // is added here.
    output.out = usageText();
}

void runVersion(const CommandContext&, CommandOutput& output)
{
    output.out = texts::converterVersion(QString::fromLatin1(VersionText)) + u'\n';
}

QString whereHelp()
{
    QStringList rules;
    // Listed by hand and shown in this order, so a new DataFileRule appears in the help only once
    // it is added here.
    for (DataFileRule rule :
         {DataFileRule::DataOption, DataFileRule::ProgramFolder, DataFileRule::PerUser, DataFileRule::Installed})
        rules << dataFileRuleName(rule);
    return texts::helpWhere(rules.join(u", "_s));
}

QString conversionHelp()
{
    return texts::helpConversion(MaxExpressionCharacters, MaxExpressionDepth);
}

QString toleranceHelp()
{
    // Format 'g' keeps at most six significant digits, so a default with more would be shown
    // rounded.
    return texts::helpTolerance(QString::number(DefaultCheckTolerance, 'g'));
}

// The rows below hold spans, which only point at these arrays, so the arrays need static lifetime.
constexpr QLatin1StringView ConversionArguments[] = {"VALUE"_L1, "FROM"_L1, "TO"_L1};
constexpr QLatin1StringView AllUnitsArguments[] = {"VALUE"_L1, "UNIT"_L1};
constexpr QLatin1StringView ListArguments[] = {"GROUP"_L1};

constexpr QLatin1StringView ByGroup[] = {"--group"_L1, "--yomi"_L1};
constexpr QLatin1StringView ByTolerance[] = {"--tolerance"_L1};

constexpr HelpLine ConversionHelp[] = {{false, conversionHelp}};
constexpr HelpLine AllUnitsHelp[] = {{false, texts::helpAllUnits}};
constexpr HelpLine SearchHelp[] = {{false, texts::helpSearch}};
constexpr HelpLine CheckHelp[] = {{false, texts::helpCheck}};
// Two lines because GROUP may be left out: one for --list alone, one for --list GROUP.
constexpr HelpLine ListHelp[] = {{false, texts::helpListGroups}, {true, texts::helpListGroup}};
constexpr HelpLine WhereHelp[] = {{false, whereHelp}};
constexpr HelpLine HelpHelp[] = {{false, texts::helpHelp}};
constexpr HelpLine VersionHelp[] = {{false, texts::helpVersion}};

// Fields are filled by position. TEXT of --search is a mode value, so that row's argument list
// stays empty.
const Command Commands[] = {
    {{}, {}, ConversionArguments, 0, ByGroup, Needs::Table, runConversion, ConversionHelp, u"2 kPa Pa"},
    {"--all"_L1, {}, AllUnitsArguments, 0, ByGroup, Needs::Table, runAllUnits, AllUnitsHelp, u"--all 1 in"},
    {"--search"_L1, "TEXT"_L1, {}, 0, {}, Needs::Table, runSearch, SearchHelp, u"--search ｋｍ"},
    {"--check"_L1, {}, {}, 0, ByTolerance, Needs::Table, runCheck, CheckHelp, u"--check --tolerance 1e-9"},
    {"--list"_L1, {}, ListArguments, 1, {}, Needs::Table, runList, ListHelp, {}},
    {"--where"_L1, {}, {}, 0, {}, Needs::Location, runWhere, WhereHelp, {}},
    {"--help"_L1, {}, {}, 0, {}, Needs::Nothing, runHelp, HelpHelp, {}},
    {"--version"_L1, {}, {}, 0, {}, Needs::Nothing, runVersion, VersionHelp, {}},
};

// The ways an option's value is taken: a text as given, into member.
template<std::optional<QString> Invocation::*member>
bool takeText(const paths::OutsideName& value, Invocation& invocation)
{
    invocation.*member = value.text;
    return true;
}

// A path, which must name its file exactly: the first that does not is kept, and the run refuses it rather
// than read the other file that a path made from it would name.
template<std::optional<QString> Invocation::*member>
bool takePath(const paths::OutsideName& value, Invocation& invocation)
{
    if (!value.exact && !invocation.inexactPath)
        invocation.inexactPath = value.text;
    // An inexact path is still stored and reported as taken; only inexactPath marks it.
    return takeText<member>(value, invocation);
}

// An option that takes no value: given, it sets member.
template<bool Invocation::*member> bool takeFlag(const paths::OutsideName&, Invocation& invocation)
{
    invocation.*member = true;
    return true;
}

bool takeTolerance(const paths::OutsideName& value, Invocation& invocation)
{
    const std::optional<double> tolerance = readTolerance(value.text);
    // A rejected text leaves the earlier tolerance in place, and the false result reports it.
    if (tolerance)
        invocation.tolerance = *tolerance;
    return tolerance.has_value();
}

const Option Options[] = {
    {"--data"_L1, "FILE"_L1, takePath<&Invocation::data>, true, texts::helpData},
    {"--group"_L1, "GROUP"_L1, takeText<&Invocation::group>, false, texts::helpGroup},
    {"--tolerance"_L1, "X"_L1, takeTolerance, false, toleranceHelp},
    {"--yomi"_L1, {}, takeFlag<&Invocation::yomi>, false, texts::helpYomi},
};

} // namespace

std::span<const Command> commands()
{
    return Commands;
}

std::span<const Option> options()
{
    return Options;
}

bool takesOption(const Command& command, const Option& option)
{
    if (option.everyReader)
        return command.needs != Needs::Nothing;
    // With --group, --all gives true through ByGroup and --check gives false; an empty option list
    // gives false.
    return std::find(command.options.begin(), command.options.end(), option.name) != command.options.end();
}

} // namespace pelvarin::cli
