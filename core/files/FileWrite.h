#pragma once

#include "core/ByteSink.h"
#include "core/Notify.h"
#include "core/files/FileFingerprint.h"
#include "core/files/FileSystem.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

namespace pelvarin {

// Hands the bytes of a whole file to a sink, piece by piece, so that a large file never needs to sit in
// memory whole; false when the sink refused a piece. Running it again gives the same bytes.
using ByteSource = std::function<bool(const ByteSink& sink)>;

// The bytes the path held before a write, for a source that carries some of them into the new file (the
// data file's tail): hands every byte from offset on to the sink, in pieces; false when they could not be
// read or the sink refused a piece. While a replacement is written they come from the old file, which is
// still there; while a file is written in place they come from the copy of its old bytes that the writer
// keeps to put back on failure, since the file itself is being overwritten.
using OldBytes = std::function<bool(qint64 offset, const ByteSink& sink)>;
// A source that may carry old bytes over; otherwise as ByteSource.
using CarryingSource = std::function<bool(const ByteSink& sink, const OldBytes& old)>;

// Hands the bytes of the regular file at path from offset on to sink, a piece at a time; false when it is no
// regular file, cannot be read, or sink refused a piece.
bool readFileFrom(const QString& path, qint64 offset, const ByteSink& sink);

ByteSource bytesSource(const QByteArray& bytes);
// All that source gives, in one array.
QByteArray bytesOf(const ByteSource& source);

// A path as the file-system seam takes it: UTF-16 on Windows, on POSIX the bytes QFile names it by (exact
// for a path this program made).
fs::Path nativePath(const QString& path);

// The fingerprint of the file at path as it is now on disk, with the hash of the bytes that were read
// from it or written to it; known = false when there is no regular file at path.
FileFingerprint fingerprintOf(const QString& path, const QByteArray& hash);

enum class OutsideChange {
    None,    // the file holds the bytes this program last read or wrote (or nothing was seen yet)
    Changed, // another program wrote other bytes, or put something else at the path
    Gone     // the file is no longer there
};

// Compares the file at path with what this program last saw of it.
OutsideChange outsideChangeOf(const QString& path, const FileFingerprint& seen);

struct SaveResult
{
    bool ok = false;
    QString path;
    QString reason;                   // the system's reason when !ok
    bool inPlace = false;             // the file was rewritten in place rather than replaced
    FileFingerprint fingerprint = {}; // of the file as written, when ok
};

// Writes all of bytes to an open device; false when the device refuses part of them.
bool writeAll(QIODevice& device, const QByteArrayView bytes);

// Writes a whole file at path (a link is followed to the file it names) so that the path holds either
// the old bytes or the new ones, whole, and the file stays what it was in all but its bytes:
// - a path that exists and is not a regular file (a device, a FIFO, a directory) is refused, unopened;
// - a file this user may not write (no write bit for its owner, the read-only attribute) is refused;
// - otherwise a replacement is written beside it with the old file's mode, owner and group and renamed
//   over it, and the directory is synced;
// - where that cannot be done (the folder refuses the rename or the owner, the file has hard links) the
//   file is written in place: room for the new size is reserved first, the old bytes are kept in memory,
//   and after the write and a sync the file is read back; any failure puts the old bytes back.
// Every failure is reported with the system's reason.
SaveResult writeWholeFile(const QString& path, const CarryingSource& source, const Progress& progress = {});
SaveResult writeWholeFile(const QString& path, const ByteSource& source, const Progress& progress = {});
SaveResult writeWholeFile(const QString& path, const QByteArray& bytes);

} // namespace pelvarin
