#pragma once

#include "core/files/DataFileName.h"
#include "core/files/FileWrite.h"
#include "core/files/Paths.h"

#include <QString>

#include <optional>

namespace pelvarin {

// Which rule chose the data file. A portable folder (a build folder, an unpacked package) keeps its data
// file beside the program; an installed copy, whose folder the user usually cannot write, keeps a file of
// the user's own.
enum class DataFileRule {
    DataOption,    // the converter's --data FILE
    ProgramFolder, // Pelvarin.dat beside the program
    PerUser,       // $XDG_DATA_HOME (or ~/.local/share) + /Pelvarin/Pelvarin.dat
    Installed      // the installed read-only copy, read by the converter while no per-user file exists
};

// "data-option", "program-folder", "per-user" or "installed": the names pelvarin-convert --where prints.
QString dataFileRuleName(DataFileRule rule);

// Which program asks: only the window program writes, and so only it creates the per-user file.
enum class DataFileUser { WindowProgram, Converter };

// Everything the rule looks at besides the files themselves, so that a test can give any of them.
struct DataFileFacts
{
    std::optional<QString> dataOption; // --data FILE
    paths::ProgramFolder programFolder;
    paths::OutsideName xdgDataHome; // the variable's value, empty when unset
    paths::OutsideName home;        // the user's home folder
    bool programFolderOnly = false;
};

struct DataFileLocation
{
    QString path;
    DataFileRule rule = DataFileRule::ProgramFolder;
    // For PerUser: the installed copy a missing per-user file is made from.
    QString installedCopy;
    // False when the program's folder has a name no path of this program can hold; nothing may be read or
    // written then, since any path built from it would name a different file. folderShown names it.
    bool programFolderUsable = true;
    QString folderShown;
    // False when the per-user file's path is made from an XDG_DATA_HOME or HOME that no path of this program
    // can carry exactly (paths::OutsideName): a path made from it would be another file's. pathShown is that
    // path as messages show it.
    bool pathUsable = true;
    QString pathShown;

    bool usable() const { return programFolderUsable && pathUsable; }
    // Why nothing may be read or written, lines joined by lineEnd (CR LF in a window, LF on the converter's
    // stderr); empty when usable.
    QString refusal(const QString& lineEnd) const;
};

// The one rule for where the data file is:
//   1. dataOption, when given;
//   2. Pelvarin.dat beside the program, when it is there or the program is not an installed copy (no
//      ../share/pelvarin/Pelvarin.dat beside its folder), and always where programFolderOnly;
//   3. else the per-user file, for the window program always; for the converter only when it exists,
//      and otherwise the installed copy. A per-user path that cannot be carried exactly is no place at all.
DataFileLocation chooseDataFile(const DataFileFacts& facts, DataFileUser user);

// The facts of this process: its folder, environment and home.
DataFileFacts currentDataFileFacts(const std::optional<QString>& dataOption = std::nullopt);

// chooseDataFile on the facts of this process.
DataFileLocation locateDataFile(DataFileUser user, const std::optional<QString>& dataOption = std::nullopt);

// The per-user data file's path for the given environment value and home folder.
QString perUserDataFilePath(const QString& xdgDataHome, const QString& home);

// The installed copy of the bundled data for a program in programFolder.
QString installedDataFilePath(const QString& programFolder);

// The data file built into the program, used to create a missing data file.
QByteArray bundledDataFile();

// Creates a missing per-user data file (and its folder) from the installed copy, or from the data built
// into the program when that copy cannot be read. An existing file is left as it is.
SaveResult createPerUserDataFile(const DataFileLocation& location);

// The file that path names once every symbolic link on the way is followed, as an absolute path; the path
// itself (made absolute) when it is no link. A link whose target does not exist yet gives that target.
QString fileBehindLinks(const QString& path);

} // namespace pelvarin
