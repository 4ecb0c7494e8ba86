#include "core/files/DataFileLock.h"

#include "core/files/DataFileLocation.h"
#include "core/files/Paths.h"

#include <QDateTime>
#include <QFileInfo>

namespace pelvarin {

namespace {

// A copy writes its lock's owner right after creating the file, so a lock that names no owner some
// seconds after it was made was left by a copy that died in between (or by a crash of the machine).
constexpr qint64 OwnerlessLockAgeSeconds = 5;

} // namespace

QString DataFileLock::lockFilePathFor(const QString& dataFilePath)
{
    // Beside the file the path leads to, under that file's name: two program folders whose Pelvarin.dat
    // are links to one file must meet at one lock, and a copy that knows nothing of links (the path is
    // then the file itself) still finds the same lock.
    return fileBehindLinks(dataFilePath) + QStringLiteral(".lock");
}

DataFileLock::DataFileLock(const QString& dataFilePath)
    : m_lockFilePath(lockFilePathFor(dataFilePath))
    , m_lock(m_lockFilePath)
{
    // Qt's default takes a live lock older than 30 seconds for a stale one, which would let a second
    // copy in after the first had run for half a minute. With 0 only a lock whose owner no longer runs
    // is stale.
    m_lock.setStaleLockTime(0);
}

DataFileLock::~DataFileLock() = default;

DataFileLock::Outcome DataFileLock::tryLock()
{
    if (m_lock.isLocked())
        return Outcome::Locked;
    // A FIFO, a device or a directory in the lock's place: opening it to read an owner could block for
    // good, and no lock can be made there anyway. Only its kind is looked at, never its contents.
    if (const QFileInfo info(m_lockFilePath); info.exists() && !info.isFile())
        return Outcome::CannotLock;
    if (m_lock.tryLock(0))
        return locked();
    // With no stale time Qt never takes over a lock file that names no owner, and such a file would keep
    // every later start out for good.
    if (m_lock.error() == QLockFile::LockFailedError && ownerlessAndOld()) {
        m_lock.removeStaleLockFile();
        if (m_lock.tryLock(0))
            return locked();
    }
    switch (m_lock.error()) {
    case QLockFile::LockFailedError:
        return Outcome::HeldByAnother;
    case QLockFile::NoError:
    case QLockFile::PermissionError:
    case QLockFile::UnknownError:
        break;
    }
    return Outcome::CannotLock;
}

DataFileLock::Outcome DataFileLock::locked()
{
    // The lock file is the program's business, not the user's: where files can be hidden, it is.
    paths::markHidden(m_lockFilePath);
    return Outcome::Locked;
}

bool DataFileLock::ownerlessAndOld() const
{
    qint64 pid = 0;
    QString hostName;
    QString appName;
    if (m_lock.getLockInfo(&pid, &hostName, &appName) && pid > 0)
        return false;
    const QFileInfo info(m_lockFilePath);
    if (!info.exists())
        return false;
    const qint64 age = info.lastModified().secsTo(QDateTime::currentDateTime());
    return age >= OwnerlessLockAgeSeconds;
}

void DataFileLock::unlock()
{
    if (m_lock.isLocked())
        m_lock.unlock();
}

} // namespace pelvarin
