#pragma once

#include <QString>

#include <optional>

namespace pelvarin::cli {

struct CommandContext;
struct CommandOutput;

// --check [--tolerance X]: each ConsistencyFinding as its tab-separated fields, and then the findings exit
// code; silence when the factors agree.
void runCheck(const CommandContext& context, CommandOutput& output);

// A --tolerance argument: numeric text, finite and above 0.
std::optional<double> readTolerance(const QString& text);

} // namespace pelvarin::cli
