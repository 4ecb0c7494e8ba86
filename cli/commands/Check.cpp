/*
 * Prints what the consistency check finds in the loaded table and parses the tolerance it is
 * given.
 */
#include "Check.h"

#include "cli/Commands.h"

#include "core/model/NumberText.h"
#include "core/uses/ConsistencyCheck.h"

#include <cmath>

namespace pelvarin::cli {

void runCheck(const CommandContext& context, CommandOutput& output)
{
    // Needs a loaded table: data is null for commands run without one.
    const GroupTable& table = context.data->table;
    const std::vector<ConsistencyFinding> found = checkConsistency(table, context.invocation.tolerance);
    for (const ConsistencyFinding& finding : found)
        output.fields(finding.fields(table));
    if (!found.empty())
        output.exitCode = ExitFindings;
}

std::optional<double> readTolerance(const QString& text)
{
    const std::optional<double> value = readNumericText(text);
    // NaN would pass the comparison with 0, so isfinite has to reject it.
    if (!value || !std::isfinite(*value) || *value <= 0)
        return std::nullopt;
    return value;
}

} // namespace pelvarin::cli
