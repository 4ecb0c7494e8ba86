#pragma once

namespace pelvarin::cli {

struct CommandContext;
struct CommandOutput;

// --list: for each group of the table (clsUnitGroup), its name and its unit names as tab-separated fields.
// --list GROUP: that group's header and factor lines exactly as the data file holds them.
void runList(const CommandContext& context, CommandOutput& output);

} // namespace pelvarin::cli
