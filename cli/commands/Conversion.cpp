#include "Conversion.h"

#include "UnitLookup.h"

#include "cli/Commands.h"

#include "core/Texts.h"
#include "core/uses/ConvertResultText.h"

namespace pelvarin::cli {

namespace {

// The line of one conversion, or nothing when it was refused (said on output).
std::optional<QString> resultLine(const GroupTable& table, int g, int s, int t, const QString& value,
                                  CommandOutput& output)
{
    const ConvertResult result = ConvertResultText(table, g, s, t, value);
    switch (result.status) {
    case ConvertResult::Ok:
        return result.text;
    case ConvertResult::NotNumeric:
    case ConvertResult::BadIndex: // the indices come from the table itself
        fail(output, texts::valueNotNumeric());
        return std::nullopt;
    case ConvertResult::OutOfRange:
        fail(output, texts::resultOutOfRange());
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

void runConversion(const CommandContext& context, CommandOutput& output)
{
    const QStringList& args = context.invocation.positional;
    const GroupTable& table = context.data->table;
    const std::optional<UnitsInGroup> found = groupHolding(table, context.invocation.group, {args[1], args[2]}, output);
    if (!found)
        return;
    if (const std::optional<QString> line =
            resultLine(table, found->group, found->units[0], found->units[1], args[0], output))
        output.line(*line);
}

void runAllUnits(const CommandContext& context, CommandOutput& output)
{
    const QStringList& args = context.invocation.positional;
    const GroupTable& table = context.data->table;
    const std::optional<UnitsInGroup> found = groupHolding(table, context.invocation.group, {args[1]}, output);
    if (!found)
        return;
    // Every line is built before any is printed: a product beyond range anywhere prints no partial list.
    QStringList lines;
    for (int t = 1; t <= table.UnitGroup(found->group).UnitNumber; ++t) {
        const std::optional<QString> line = resultLine(table, found->group, found->units[0], t, args[0], output);
        if (!line)
            return;
        lines << *line;
    }
    for (const QString& line : lines)
        output.line(line);
}

} // namespace pelvarin::cli
