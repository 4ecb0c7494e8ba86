#pragma once

#include <QLockFile>
#include <QString>

namespace pelvarin {

// Keeps a second copy of the window program off a data file that one copy already has open.
// Both copies would write the whole table when they close, and the later one would silently undo
// the other's edits. The lock is the file "Pelvarin.dat.lock" beside the data file (beside the file
// a symbolic link leads to, under that file's name, when the data file is a link); it is taken
// before the data file is read and held until the program ends. The converter only reads and
// takes no lock.
class DataFileLock
{
public:
    enum class Outcome {
        Locked,        // this copy holds the lock
        HeldByAnother, // a running copy holds it: show texts::alreadyRunning() and end without writing
        CannotLock     // no lock can be made (a read-only directory, something other than a regular file
                       // in the lock's place): start anyway
    };

    explicit DataFileLock(const QString& dataFilePath);
    ~DataFileLock();

    DataFileLock(const DataFileLock&) = delete;
    DataFileLock& operator=(const DataFileLock&) = delete;

    // Tries once, without waiting. A lock left behind by a copy that no longer runs is taken over, and
    // so is a lock file that names no owner and is some seconds old.
    Outcome tryLock();
    // Releases the lock if this copy holds it; the destructor does the same.
    void unlock();

    bool isLocked() const { return m_lock.isLocked(); }
    QString lockFilePath() const { return m_lockFilePath; }

    // The data file's name + ".lock", beside the file the path leads to once links are followed.
    static QString lockFilePathFor(const QString& dataFilePath);

private:
    bool ownerlessAndOld() const;
    Outcome locked();

    QString m_lockFilePath;
    QLockFile m_lock;
};

} // namespace pelvarin
