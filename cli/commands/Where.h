#pragma once

namespace pelvarin::cli {

struct CommandContext;
struct CommandOutput;

// --where: the DataFileLocation of this run, its path as the platform writes it and the name of the rule
// that chose it, tab-separated. Reads nothing.
void runWhere(const CommandContext& context, CommandOutput& output);

} // namespace pelvarin::cli
