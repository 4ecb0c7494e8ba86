#pragma once

namespace pelvarin::cli {

struct CommandContext;
struct CommandOutput;

// --search TEXT: each unit searchUnits finds (a UnitMatch) as its group's name and its own, tab-separated;
// nothing found is a refusal with the usage exit code.
void runSearch(const CommandContext& context, CommandOutput& output);

} // namespace pelvarin::cli
