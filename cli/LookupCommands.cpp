/*
 * Answers requests against a loaded GroupTable: one value converted into every unit of a group, a
 * text search over units, and a consistency check of the factors. Names are first turned into
 * 1-based numbers, and the table is indexed by those from then on. Results and refusals both go to
 * the caller's CommandOutput, and a refusal ends the request at once.
 */
#include "LookupCommands.h"

#include "core/Texts.h"
#include "core/model/GroupTable.h"
#include "core/model/NumberText.h"
#include "core/uses/ConsistencyCheck.h"
#include "core/uses/ConvertResultText.h"
#include "core/uses/UnitSearch.h"

#include <cmath>

namespace pelvarin::cli {

int findGroup(const GroupTable& table, const QString& name)
{
    for (int k = 1; k <= table.UnitGroupNumber(); ++k)
        if (table.UnitGroup(k).GroupName == name)
            return k;
    return 0;
}

// The comparison is exact, case included: "m" does not find "M".
int findUnit(const clsUnitGroup& group, const QString& name)
{
    for (int i = 1; i <= group.UnitNumber; ++i)
        if (group.Get_UnitName(i) == name)
            return i;
    return 0;
}

void fail(CommandOutput& output, const QString& message)
{
    output.error(message);
    output.exitCode = ExitUsage;
}

void convertToAllUnits(const GroupTable& table, const std::optional<QString>& groupName, const QString& value,
                       const QString& unit, CommandOutput& output)
{
    int g = 0;
    int s = 0;
    if (groupName) {
        g = findGroup(table, *groupName);
        if (g == 0)
            return fail(output, texts::noSuchGroup(*groupName));
        s = findUnit(table.UnitGroup(g), unit);
        if (s == 0)
            return fail(output, texts::groupLacksUnit(*groupName, unit));
    } else {
        // The loop ends once g is set, so a unit held by groups 2 and 5 is converted in group 2.
        for (int k = 1; k <= table.UnitGroupNumber() && g == 0; ++k) {
            if (const int found = findUnit(table.UnitGroup(k), unit)) {
                g = k;
                s = found;
            }
        }
        if (g == 0)
            return fail(output, QStringLiteral("単位 ") + unit + QStringLiteral(" を含む単位グループがありません"));
    }

    // Every line is built before any is printed: a product beyond range anywhere prints no partial list.
    QStringList lines;
    // t passes over s too, so the source unit gets its own line: a group of 3 units gives 3 lines.
    for (int t = 1; t <= table.UnitGroup(g).UnitNumber; ++t) {
        const ConvertResult result = ConvertResultText(table, g, s, t, value);
        switch (result.status) {
        case ConvertResult::Ok:
            lines << result.text;
            break;
        case ConvertResult::NotNumeric:
        case ConvertResult::BadIndex: // the indices come from the table itself
            return fail(output, texts::valueNotNumeric());
        case ConvertResult::OutOfRange:
            return fail(output, texts::resultOutOfRange());
        }
    }
    for (const QString& line : lines)
        output.line(line);
}

void searchUnitsCommand(const GroupTable& table, const QString& text, CommandOutput& output)
{
    const std::vector<UnitMatch> found = searchUnits(table, text);
    if (found.empty())
        return fail(output, QStringLiteral("一致する単位がありません: ") + text);
    for (const UnitMatch& match : found) {
        const clsUnitGroup& group = table.UnitGroup(match.group);
        output.fields({group.GroupName, group.Get_UnitName(match.unit)});
    }
}

void checkCommand(const GroupTable& table, double tolerance, CommandOutput& output)
{
    const std::vector<ConsistencyFinding> found = checkConsistency(table, tolerance);
    for (const ConsistencyFinding& finding : found)
        output.fields(finding.fields(table));
    // With no findings the exit code stays as the caller set it.
    if (!found.empty())
        output.exitCode = ExitFindings;
}

std::optional<double> readTolerance(const QString& text)
{
    const std::optional<double> value = readNumericText(text);
    // The sign test alone would let NaN and infinity through, since neither is <= 0; isfinite
    // stops both. 0 and -1 are refused, 0.001 is accepted.
    if (!value || !std::isfinite(*value) || *value <= 0)
        return std::nullopt;
    return value;
}

} // namespace pelvarin::cli
