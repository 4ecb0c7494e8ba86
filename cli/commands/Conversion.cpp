#include "Conversion.h"

#include "UnitLookup.h"

#include "cli/Commands.h"

#include "core/Texts.h"
#include "core/model/ValueText.h"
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
    case ConvertResult::TooSmall:
        fail(output, texts::valueTooSmall());
        return std::nullopt;
    case ConvertResult::TooLarge:
        fail(output, texts::valueTooLarge());
        return std::nullopt;
    case ConvertResult::OutOfRange:
        fail(output, texts::resultOutOfRange());
        return std::nullopt;
    }
    return std::nullopt;
}

// VALUE as the value boxes hold it: full-width digits and signs folded as a box folds what is committed to it,
// so the value rule reads the same text and the result line repeats it.
QString valueArgument(const CommandContext& context)
{
    return foldFullWidthNumber(context.invocation.positional[0]);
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
            resultLine(table, found->group, found->units[0], found->units[1], valueArgument(context), output))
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
    const QString value = valueArgument(context);
    QStringList lines;
    for (int t = 1; t <= table.UnitGroup(found->group).UnitNumber; ++t) {
        const std::optional<QString> line = resultLine(table, found->group, found->units[0], t, value, output);
        if (!line)
            return;
        lines << *line;
    }
    // Then the value as the compounds the group's chains give, in the result line's form.
    lines << ConvertCompoundLines(table, found->group, found->units[0], value);
    for (const QString& line : lines)
        output.line(line);
}

} // namespace pelvarin::cli
