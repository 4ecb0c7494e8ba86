#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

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

// A name the program takes from outside: a command-line argument, an environment variable, the answer of a
// file dialog. On POSIX a name is bytes, and one that is not UTF-8 (a Latin-1 byte, a code page 932 folder
// unpacked from a Windows zip) has no QString of its own: its text shows each byte that does not decode as
// U+FFFD, and a path made from that text names another file, or none. Windows names are UTF-16 text, which a
// QString holds exactly.
struct OutsideName
{
    QString text;      // the name; where not exact, with U+FFFD for what did not decode
    bool exact = true; // text names exactly what the system gave, so a path made from it opens that file

    OutsideName() = default;
    // A text known to be exact: typed in the program, or given by a test.
    OutsideName(const QString& name)
        : text(name)
    {}
    OutsideName(const QString& name, bool isExact)
        : text(name)
        , exact(isExact)
    {}
};

// A name of which the bytes are known (a POSIX argument or environment value): exact when its text encodes
// back to the same bytes.
OutsideName nameFromBytes(const QByteArray& bytes);
// A name known only as text, as a file dialog hands it over. On POSIX the dialog decoded the bytes already,
// and a U+FFFD in the text may stand for any byte that did not decode: such a name is not exact.
OutsideName nameFromText(const QString& text);
// The program's arguments after its own name: on POSIX from argv's bytes, on Windows from the wide command
// line, never through the ANSI code page.
std::vector<OutsideName> commandLineArguments(int argc, char** argv);

// The folder that holds the running program's executable (symbolic links resolved).
ProgramFolder programFolder();

// True where the data file always lies beside the program (the Windows package is a portable folder).
bool programFolderOnly();

// The user's home folder, absolute; empty when the system gives none.
OutsideName homeFolder();

// The value of an environment variable, empty when it is unset.
OutsideName environmentValue(const char* name);

// path tidied only as far as the system reads it the same: on POSIX repeated slashes and "." components go
// and ".." stays, since after a symbolic link it leads to the parent of the link's target, which no rule on
// the text can know (QDir::cleanPath would remove it with the link before it, naming another file); on
// Windows the system itself removes ".." from the text, so there the text's rule (QDir::cleanPath) is its own.
QString tidiedPath(const QString& path);

// The file path names once every symbolic link on the way is followed, as the system follows them, as an
// absolute path. A link whose target does not exist yet gives that target (the save creates it); a path to
// nothing gives its folder so resolved and its name.
QString resolvedPath(const QString& path);

// Marks a file hidden where the system has such an attribute (Windows); elsewhere does nothing, since
// the lock file's leading name is already the data file's.
void markHidden(const QString& path);

} // namespace pelvarin::paths
