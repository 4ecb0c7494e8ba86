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
    // then the file itself) still finds the same lock. The folder as the system resolves it and the file's
    // name are what a save that replaces the file leaves as they were.
    return fileBehindLinks(dataFilePath) + QStringLiteral(".lock");
}

DataFileLock::DataFileLock(const QString& dataFilePath)
    : m_dataFilePath(dataFilePath)
    , m_dataFileBehindLinks(fileBehindLinks(dataFilePath))
    , m_lockFilePath(m_dataFileBehindLinks + QStringLiteral(".lock"))
{}

DataFileLock::Outcome DataFileLock::tryLock()
{
    if (isLocked())
        return Outcome::Locked;
    const fs::SystemLock::Result file = m_file.lockFile(nativePath(m_lockFilePath));
    if (file == fs::SystemLock::Result::Busy)
        return Outcome::HeldByAnother;
    // A copy that holds its lock file shares the folder with the copies of the folder's other files; one
    // that could make none has only the folder to keep the copies of its file off, and takes it alone.
    const auto share = m_file.held() ? fs::SystemLock::Share::Shared : fs::SystemLock::Share::Exclusive;
    const fs::SystemLock::Result folder =
        m_folder.lockFolder(nativePath(QFileInfo(m_lockFilePath).absolutePath()), share);
    // The file itself: the names of one file in two folders (hard links, which a save writes in place, so
    // the file stays the one locked) have two lock files.
    const fs::SystemLock::Result itself = m_itself.lockExistingFile(nativePath(m_dataFileBehindLinks));
    if (folder == fs::SystemLock::Result::Busy || itself == fs::SystemLock::Result::Busy) {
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
    m_itself.release();
}

} // namespace pelvarin
