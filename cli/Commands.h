#pragma once

#include "CommandOutput.h"

#include "core/files/DataFileLocation.h"
#include "core/files/Paths.h"
#include "core/format/CommonFunction.h"
#include "core/format/TextFile.h"
#include "core/model/GroupTable.h"
#include "core/uses/ConsistencyCheck.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

// pelvarin-convert's commands as one table. Each row names a mode (the conversion has none), the arguments it
// takes, the options it allows besides --data, what it needs before it runs, its run function and its help; the
// parser, the check of the arguments, the usage text and the dispatch (ConvertCommand.cpp) are made from it, so a
// new command is one row and its run function.
namespace pelvarin::cli {

// The command line, parsed: which mode it named, its other arguments and the options' values.
struct Invocation
{
    QStringList positional; // the arguments that are neither an option nor its value, in order
    QString modeValue;      // the value of a mode that takes one (--search TEXT)
    std::optional<QString> data;
    std::optional<QString> group;
    double tolerance = DefaultCheckTolerance;
    bool yomi = false; // --yomi: each answer is read in 万進法 too
    // The first path among the options' values that names no file exactly, as it is shown.
    std::optional<QString> inexactPath;
};

// One option with a value, as one row: its name, its value's name in the usage, how the value is read and
// checked and where in the Invocation it goes (take), which commands take it, and its help. The parser, the
// check that the chosen command takes every option given, and the usage are made from the rows, so a new
// option is one row, the member its value goes to, and its name in the rows of the commands that take it.
struct Option
{
    QLatin1StringView name;  // "--group"
    QLatin1StringView value; // the value's name in the usage: "GROUP"; empty for an option that takes none
    // Puts value where it belongs in invocation; false when the value is not one the option takes, which the
    // usage answers (unless the command needs nothing, as --help). An option that takes no value is given an
    // empty one.
    bool (*take)(const paths::OutsideName& value, Invocation& invocation);
    // Taken by every command that looks at the data file (--data FILE), not only by those that name it.
    bool everyReader;
    QString (*help)();
};

// The data file, read once for the commands that need the table. The file stays open, so that a command can
// read a group's lines again as the file holds them.
struct LoadedData
{
    GroupTable table;
    TextFile file;
    LoadResult loaded;
};

// What a command runs with.
struct CommandContext
{
    const Invocation& invocation;
    const DataFileLocation& location; // the data file this run uses, and the rule that chose it
    LoadedData* data;                 // the loaded table; null for a command that needs none
};

// What must be in place before a command runs.
enum class Needs {
    Nothing,  // answers at once, whatever else the command line holds (--help, --version)
    Location, // the data file's place, not its contents (--where)
    Table     // the loaded table
};

// One help line of a command: its term (the mode, with its value or arguments where the line is about them)
// and the text beside it; a text of several lines continues under the first.
struct HelpLine
{
    bool withArguments;
    QString (*text)();
};

struct Command
{
    QLatin1StringView mode;                       // "--all"; empty for the conversion, which no mode names
    QLatin1StringView modeValue;                  // the value the mode takes right after it ("TEXT"); empty for none
    std::span<const QLatin1StringView> arguments; // the names of the arguments after the mode, in order
    int optionalArguments;                        // how many of the last arguments may be left out
    std::span<const QLatin1StringView> options;   // the names of the options it takes besides every reader's
    Needs needs;
    void (*run)(const CommandContext& context, CommandOutput& output);
    std::span<const HelpLine> help;
    QStringView example; // the arguments of an example run for the usage; empty for none
};

// Every command in the order the usage lists them; the conversion first.
std::span<const Command> commands();
// Every option with a value, in the order the usage lists them.
std::span<const Option> options();

bool takesOption(const Command& command, const Option& option);

} // namespace pelvarin::cli
