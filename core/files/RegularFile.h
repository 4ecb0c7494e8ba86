#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>

namespace pelvarin {

struct RegularFileOpen
{
    enum Status {
        Opened,
        Missing, // nothing at the path (or a link to nothing)
        NotRegular,
        Failed // reason holds the system's reason
    };
    Status status = Failed;
    QString reason;
    QDateTime modified; // the opened file's modification time (Opened)
};

// Opens path for reading when it is a regular file, and never opens anything else: the kind is checked
// before opening, and checked again on the opened file, so that a FIFO or a device put in its place
// meanwhile is not read either. Where the system allows, the open itself cannot block.
RegularFileOpen openRegularFileForReading(QFile& file, const QString& path);

// The open itself, once the path was seen to name a regular file; the system's seam, one body per system
// (platform/RegularFile_posix.cpp, platform/RegularFile_windows.cpp). Each checks the opened file's own kind
// again, since something else may have taken the path's place meanwhile.
RegularFileOpen openFoundRegularFile(QFile& file, const QString& path);

} // namespace pelvarin
