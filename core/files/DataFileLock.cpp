#include "core/files/DataFileLock.h"

#include "core/files/DataFileLocation.h"
#include "core/files/FileWrite.h"
#include "core/files/Paths.h"

#include <QFileInfo>

namespace pelvarin {

QString DataFileLock::lockFilePathFor(const QString& dataFilePath)
{
    // Beside the file the path leads to, under that file's name: two program folders whose Pelvarin.dat
    // are links to one file must meet at one lock, and a copy that knows nothing of links (the path is
    // then the file itself) still finds the same lock.
    return fileBehindLinks(dataFilePath) + QStringLiteral(".lock");
}

DataFileLock::DataFileLock(const QString& dataFilePath)
    : m_dataFilePath(dataFilePath)
    , m_lockFilePath(lockFilePathFor(dataFilePath))
{}

DataFileLock::Outcome DataFileLock::tryLock()
{
    if (isLocked())
        return Outcome::Locked;
    const fs::SystemLock::Result file = m_file.lockFile(nativePath(m_lockFilePath));
    if (file == fs::SystemLock::Result::Busy)
        return Outcome::HeldByAnother;
    const fs::SystemLock::Result folder = m_folder.lockFolder(nativePath(QFileInfo(m_lockFilePath).absolutePath()));
    if (folder == fs::SystemLock::Result::Busy) {
        unlock();
        return Outcome::HeldByAnother;
    }
    if (!isLocked())
        return Outcome::CannotLock;
    // The lock file is the program's business, not the user's: where files can be hidden, it is.
    if (m_file.held())
        paths::markHidden(m_lockFilePath);
    return Outcome::Locked;
}

void DataFileLock::unlock()
{
    m_file.release();
    m_folder.release();
}

} // namespace pelvarin
