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
        output.fields({group.GroupName, group.Get_UnitName(match.unit)});
    }
}

} // namespace pelvarin::cli
