#include "Search.h"

#include "cli/Commands.h"

#include "cli/ConverterTexts.h"
#include "core/uses/UnitSearch.h"

namespace pelvarin::cli {

void runSearch(const CommandContext& context, CommandOutput& output)
{
    const GroupTable& table = context.data->table;
    const QString& text = context.invocation.modeValue;
    const std::vector<UnitMatch> found = searchUnits(table, text);
    if (found.empty())
        return fail(output, texts::noUnitMatches(text));
    for (const UnitMatch& match : found) {
        const clsUnitGroup& group = table.UnitGroup(match.group);
        // The alias it was found through comes last, so that the second field is still a name FROM takes.
        QStringList fields{group.GroupName.stored(), group.Get_UnitName(match.unit).stored()};
        if (!match.alias.isEmpty())
            fields << match.alias;
        output.fields(fields);
    }
}

} // namespace pelvarin::cli
