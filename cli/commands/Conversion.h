#pragma once

namespace pelvarin::cli {

struct CommandContext;
struct CommandOutput;

// Converting a value, through ConvertResultText as the main window converts. Each prints the result line of
// a ConvertResult ("VALUE [FROM] = PRODUCT [TO]"), or the value's or the product's refusal on stderr.

// VALUE FROM TO [--group GROUP]: one result line.
void runConversion(const CommandContext& context, CommandOutput& output);
// --all VALUE UNIT [--group GROUP]: the result line for each unit of the group, in the group's order; should
// any product be beyond range, none at all.
void runAllUnits(const CommandContext& context, CommandOutput& output);

} // namespace pelvarin::cli
