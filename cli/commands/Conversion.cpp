#include "Conversion.h"

#include "UnitLookup.h"

#include "cli/Commands.h"

#include "cli/ConverterTexts.h"
#include "core/Texts.h"
#include "core/model/MyriadReading.h"
#include "core/model/ValueText.h"
#include "core/uses/ConvertResultText.h"

namespace pelvarin::cli {

namespace {

using namespace Qt::Literals::StringLiterals;

// The lines of one conversion: the result line, and with --yomi the answer read in 万進法 where it is large.
// Nothing when it was refused (said on output, a line of stderr for each line of the message).
std::optional<QStringList> resultLines(const CommandContext& context, int g, int s, int t, const QString& value,
                                       CommandOutput& output)
{
    const ConvertResult result = ConvertResultText(context.data->table, g, s, t, value);
    if (result.status != ConvertResult::Ok) {
        // The indices come from the table itself, so BadIndex cannot be; it would be no value either.
        const QString refusal = ConvertRefusalText(result, u"\n"_s);
        fail(output, refusal.isEmpty() ? texts::valueNotNumeric() : refusal.section(u'\n', 0, 0));
        for (const QString& line : refusal.split(u'\n').mid(1))
            output.error(line);
        return std::nullopt;
    }
    QStringList lines{result.text};
    if (context.invocation.yomi) {
        const QString reading = myriadReading(result.number);
        if (!reading.isEmpty())
            lines << texts::readingLine(reading);
    }
    return lines;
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
    if (const std::optional<QStringList> lines =
            resultLines(context, found->group, found->units[0], found->units[1], valueArgument(context), output))
        for (const QString& line : *lines)
            output.line(line);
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
        const std::optional<QStringList> unitLines =
            resultLines(context, found->group, found->units[0], t, value, output);
        if (!unitLines)
            return;
        lines << *unitLines;
    }
    // Then the value as the compounds the group's chains give, in the result line's form.
    lines << ConvertCompoundLines(table, found->group, found->units[0], value);
    for (const QString& line : lines)
        output.line(line);
}

} // namespace pelvarin::cli
