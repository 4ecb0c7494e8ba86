/*
 * Prints the data file's path and the name of its rule as two fields.
 */
#include "Where.h"

#include "cli/Commands.h"

#include <QDir>

namespace pelvarin::cli {

void runWhere(const CommandContext& context, CommandOutput& output)
{
    output.fields({QDir::toNativeSeparators(context.location.path), dataFileRuleName(context.location.rule)});
}

} // namespace pelvarin::cli
