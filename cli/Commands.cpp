#include "Commands.h"

#include "ConvertCommand.h"

#include "commands/Check.h"
#include "commands/Conversion.h"
#include "commands/Listing.h"
#include "commands/Search.h"
#include "commands/Where.h"

#include "core/Texts.h"
#include "core/Version.h"
#include "core/model/ValueExpression.h"
#include "core/uses/ConsistencyCheck.h"

#include <algorithm>

namespace pelvarin::cli {

namespace {

using namespace Qt::Literals::StringLiterals;

void runHelp(const CommandContext&, CommandOutput& output)
{
    output.out = usageText();
}

void runVersion(const CommandContext&, CommandOutput& output)
{
    output.out = texts::converterVersion(QString::fromLatin1(VersionText)) + u'\n';
}

QString whereHelp()
{
    QStringList rules;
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
    return texts::helpTolerance(QString::number(DefaultCheckTolerance, 'g'));
}

constexpr QLatin1StringView ConversionArguments[] = {"VALUE"_L1, "FROM"_L1, "TO"_L1};
constexpr QLatin1StringView AllUnitsArguments[] = {"VALUE"_L1, "UNIT"_L1};
constexpr QLatin1StringView ListArguments[] = {"GROUP"_L1};

constexpr OptionId ByGroup[] = {OptionId::Group, OptionId::Yomi};
constexpr OptionId ByTolerance[] = {OptionId::Tolerance};

constexpr HelpLine ConversionHelp[] = {{false, conversionHelp}};
constexpr HelpLine AllUnitsHelp[] = {{false, texts::helpAllUnits}};
constexpr HelpLine SearchHelp[] = {{false, texts::helpSearch}};
constexpr HelpLine CheckHelp[] = {{false, texts::helpCheck}};
constexpr HelpLine ListHelp[] = {{false, texts::helpListGroups}, {true, texts::helpListGroup}};
constexpr HelpLine WhereHelp[] = {{false, whereHelp}};
constexpr HelpLine HelpHelp[] = {{false, texts::helpHelp}};
constexpr HelpLine VersionHelp[] = {{false, texts::helpVersion}};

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

const Option Options[] = {
    {OptionId::Data, "--data"_L1, "FILE"_L1, true, texts::helpData},
    {OptionId::Group, "--group"_L1, "GROUP"_L1, false, texts::helpGroup},
    {OptionId::Tolerance, "--tolerance"_L1, "X"_L1, false, toleranceHelp},
    {OptionId::Yomi, "--yomi"_L1, {}, false, texts::helpYomi},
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

bool takesOption(const Command& command, OptionId id)
{
    // Every command that looks at the data file may be given another one.
    if (id == OptionId::Data)
        return command.needs != Needs::Nothing;
    return std::find(command.options.begin(), command.options.end(), id) != command.options.end();
}

const std::optional<QString>& Invocation::option(OptionId id) const
{
    switch (id) {
    case OptionId::Data:
        return data;
    case OptionId::Group:
        return group;
    case OptionId::Yomi:
        return yomi;
    case OptionId::Tolerance:
        break;
    }
    return tolerance;
}

std::optional<QString>& Invocation::option(OptionId id)
{
    return const_cast<std::optional<QString>&>(std::as_const(*this).option(id));
}

} // namespace pelvarin::cli
