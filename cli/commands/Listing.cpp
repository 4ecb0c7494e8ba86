#include "Listing.h"

#include "UnitLookup.h"

#include "cli/Commands.h"

#include "cli/ConverterTexts.h"

namespace pelvarin::cli {

namespace {

void listGroups(const GroupTable& table, CommandOutput& output)
{
    for (int k = 1; k <= table.UnitGroupNumber(); ++k) {
        const clsUnitGroup& group = table.UnitGroup(k);
        QStringList fields{group.GroupName.stored()};
        for (int i = 1; i <= group.UnitNumber; ++i)
            fields << group.Get_UnitName(i).stored();
        output.fields(fields);
    }
}

// The header line and factor lines of group k exactly as the file holds them, read again from the file
// the load read, between the offsets the load found for the group. Should those lines no longer be a
// group (another program changed the file meanwhile), the group's own text stands in.
QStringList fileLinesOfGroup(LoadedData& data, int k)
{
    const qint64 end = data.loaded.groupOffsets[std::size_t(k)];
    if (data.file.restartAt(data.loaded.groupOffsets[std::size_t(k - 1)])) {
        LineReader& reader = data.file.lines();
        QStringList lines;
        if (reader.skipLine()) { // the empty line before the group
            while (reader.position() < end) {
                const std::optional<QStringView> line = reader.next();
                if (!line)
                    break;
                lines << line->toString();
            }
        }
        if (!reader.failed() && reader.position() == end && lines.size() == 1 + data.table.UnitGroup(k).UnitNumber)
            return lines;
    }
    return data.table.UnitGroup(k).EditForWriteOnFile().split(texts::CrLf);
}

} // namespace

void runList(const CommandContext& context, CommandOutput& output)
{
    const QStringList& args = context.invocation.positional;
    if (args.isEmpty())
        return listGroups(context.data->table, output);
    const int k = context.data->table.groupNamed(args[0]);
    if (k == 0)
        return fail(output, texts::noSuchGroup(args[0]));
    for (const QString& line : fileLinesOfGroup(*context.data, k))
        output.line(line);
}

} // namespace pelvarin::cli
