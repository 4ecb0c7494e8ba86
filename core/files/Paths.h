#pragma once

#include <QString>

// The platform seam for where files are: the program's own folder as the system names it, the user's
// home, and the file attributes that differ between systems. One implementation per system
// (platform/Paths_posix.cpp, platform/Paths_windows.cpp); everything above it is the same everywhere.
namespace pelvarin::paths {

struct ProgramFolder
{
    QString path;              // the folder, as a path Qt opens; empty when not representable
    QString shown;             // the folder for messages: bytes that do not decode shown as U+FFFD
    bool representable = true; // false when no QString names the folder exactly (a name that is not UTF-8)
};

// The folder that holds the running program's executable (symbolic links resolved).
ProgramFolder programFolder();

// True where the data file always lies beside the program (the Windows package is a portable folder).
bool programFolderOnly();

// The user's home folder, absolute; empty when the system gives none.
QString homeFolder();

// The value of an environment variable, empty when it is unset.
QString environmentValue(const char* name);

// Marks a file hidden where the system has such an attribute (Windows); elsewhere does nothing, since
// the lock file's leading name is already the data file's.
void markHidden(const QString& path);

} // namespace pelvarin::paths
