#pragma once

#include "core/files/FileSystem.h"

#include <QString>

namespace pelvarin {

// Keeps a second copy of the window program off a data file that one copy already has open. Both copies
// would write the whole table when they close, and the later one would silently undo the other's edits.
// Taken before the data file is read and held until the program ends; the converter only reads and takes
// no lock.
//
// Keyed by the file, not its folder: copies on two files of one folder both run. Three locks, each one the
// system releases when the process ends (fs::SystemLock), so a copy that was killed never keeps the next
// start out:
// - the lock file "Pelvarin.dat.lock" beside the data file (beside the file a symbolic link leads to, under
//   that file's name, when the data file is a link), created where this user may, else opened to read as
//   another user left it. It is no part of the data file, so a save that replaces the data file leaves it;
// - the folder that holds that file, opened to read, which no write permission is needed for: shared by the
//   copies that hold their lock files, and taken alone by a copy that could make none (a folder this user
//   may not write, with a data file it may write; something other than a regular file in the lock file's
//   place). So copies of two users meet whichever of them could make the lock file; and in a folder where
//   a copy could make no lock file, that copy keeps every other copy off the folder, whatever file it uses;
// - the data file itself, opened to read, so that two names of one file (hard links) meet too; a file with
//   two names is written in place, so it stays the file locked.
// Windows has no lock on a folder nor a harmless one on a file: there the lock file alone keeps copies
// apart, and the program folder must be writable, for the lock file as for the save.
class DataFileLock
{
public:
    enum class Outcome {
        Locked,        // this copy holds the lock
        HeldByAnother, // a running copy holds it: show texts::alreadyRunning() and end without writing
        CannotLock     // neither the lock file nor the folder can be locked: say so and start anyway
    };

    explicit DataFileLock(const QString& dataFilePath);

    DataFileLock(const DataFileLock&) = delete;
    DataFileLock& operator=(const DataFileLock&) = delete;

    // Tries once, without waiting.
    Outcome tryLock();
    // Releases the lock if this copy holds it, and removes the lock file it made; the destructor does the same.
    void unlock();

    bool isLocked() const { return m_file.held() || m_folder.held(); }
    QString dataFilePath() const { return m_dataFilePath; }
    QString lockFilePath() const { return m_lockFilePath; }

    // The data file's name + ".lock", beside the file the path leads to once links are followed.
    static QString lockFilePathFor(const QString& dataFilePath);

private:
    QString m_dataFilePath;
    QString m_dataFileBehindLinks;
    QString m_lockFilePath;
    fs::SystemLock m_file;
    fs::SystemLock m_folder;
    fs::SystemLock m_itself;
};

} // namespace pelvarin
