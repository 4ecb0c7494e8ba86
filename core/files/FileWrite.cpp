#include "core/files/FileWrite.h"

#include "core/Texts.h"
#include "core/files/FileSystem.h"
#include "core/files/RegularFile.h"
#include "core/files/SystemReason.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <memory>
#include <type_traits>

namespace pelvarin {

namespace {

// Pieces read back or hashed at a time.
constexpr qsizetype ReadChunk = 1 << 20;

QString reasonOf(const std::error_code& error)
{
    return systemReason(error);
}

QString reasonOf(const QFileDevice& file)
{
    return systemReasonOfQt(file.errorString());
}

// The file a path names: a link is followed, so the file itself is rewritten and the link stays a link.
QString resolved(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

FileFingerprint fingerprintFrom(const fs::FileStatus& status, const QByteArray& hash)
{
    FileFingerprint fingerprint;
    if (!status.exists || !status.regular)
        return fingerprint;
    fingerprint.known = true;
    fingerprint.size = qint64(status.size);
    fingerprint.modifiedNs = status.modifiedNs;
    fingerprint.changedNs = status.changedNs;
    fingerprint.device = status.device;
    fingerprint.inode = status.inode;
    fingerprint.hash = hash;
    return fingerprint;
}

SaveResult failure(const QString& path, const QString& reason)
{
    return {false, path, reason, false, {}};
}

// How a replacement ended.
enum class Replace {
    Done,
    Failed, // the write itself failed; the old file is as it was
    Refused // the system would not put a replacement there: try again, or write in place
};

struct ReplaceOutcome
{
    Replace result = Replace::Failed;
    QString reason;
    QByteArray hash;
};

// The old bytes from a copy held in memory.
OldBytes oldBytesIn(const QByteArray& bytes)
{
    return [&bytes](qint64 offset, const ByteSink& sink) {
        if (offset < 0 || offset > bytes.size())
            return false;
        for (qsizetype at = qsizetype(offset); at < bytes.size(); at += ReadChunk) {
            if (!sink(QByteArrayView(bytes).sliced(at, std::min<qsizetype>(ReadChunk, bytes.size() - at))))
                return false;
        }
        return true;
    };
}

ReplaceOutcome replaceFile(const QString& target, const fs::FileStatus& old, const CarryingSource& source,
                           const Progress& progress)
{
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return {old.exists ? Replace::Refused : Replace::Failed, reasonOf(file), {}};
    if (old.exists) {
        if (const std::error_code error = fs::keepOwnerAndMode(file.handle(), old)) {
            file.cancelWriting();
            return {Replace::Refused, reasonOf(error), {}};
        }
    }
    ContentHash hash;
    // The old file is read through a handle of its own, open only while the source asks for its bytes: on
    // Windows an open handle would stop the rename below.
    const OldBytes oldFile = [&target, &old](qint64 offset, const ByteSink& sink) {
        return old.exists && readFileFrom(target, offset, sink);
    };
    const bool wrote = source(
        [&](QByteArrayView piece) {
            hash.add(piece);
            if (progress)
                progress();
            return writeAll(file, piece);
        },
        oldFile);
    // The tail of the bytes may still sit in the device's buffer, and commit() writes it without telling
    // whether that failed: a full disk would then replace the old file with a truncated one. flush()
    // reports it while the old file can still be kept.
    if (!wrote || !file.flush()) {
        const QString reason = reasonOf(file);
        file.cancelWriting();
        return {Replace::Failed, reason, {}};
    }
    // Everything was written and flushed: what fails now is putting the replacement in place (its name,
    // the rename), and the old file is still untouched.
    if (!file.commit())
        return {Replace::Refused, reasonOf(file), {}};
    return {Replace::Done, {}, hash.result()};
}

// The size and hash of what source gives, without writing it anywhere.
bool measure(const CarryingSource& source, const OldBytes& old, const Progress& progress, qint64& size,
             QByteArray& hash)
{
    ContentHash content;
    size = 0;
    const bool ok = source(
        [&](QByteArrayView piece) {
            content.add(piece);
            size += piece.size();
            if (progress)
                progress();
            return true;
        },
        old);
    hash = content.result();
    return ok;
}

// Rewrites target where it lies. Only for files that cannot be replaced; see writeWholeFile.
SaveResult writeInPlace(const QString& target, const fs::FileStatus& expected, const CarryingSource& source,
                        const Progress& progress)
{
    fs::RawFile file;
    if (const std::error_code error = file.open(nativePath(target), expected))
        return failure(target, reasonOf(error));
    fs::FileStatus before;
    if (const std::error_code error = file.status(before))
        return failure(target, reasonOf(error));

    // The old bytes, to put back should anything below fail.
    QByteArray oldBytes;
    if (before.size > std::uint64_t(std::numeric_limits<qsizetype>::max() / 2))
        return failure(target, texts::reasonFileTooLargeToKeep());
    oldBytes.resize(qsizetype(before.size));
    std::size_t got = 0;
    if (const std::error_code error = file.readAt(0, oldBytes.data(), std::size_t(oldBytes.size()), got))
        return failure(target, reasonOf(error));
    if (got != std::size_t(oldBytes.size()))
        return failure(target, texts::reasonFileChangedWhileRead());

    // Measured, like every later pass, over the old bytes held here: what the source carries over comes
    // from them, not from the file that is about to be overwritten.
    const OldBytes old = oldBytesIn(oldBytes);
    qint64 newSize = 0;
    QByteArray newHash;
    if (!measure(source, old, progress, newSize, newHash))
        return failure(target, texts::reasonDataNotPrepared());

    if (std::uint64_t(newSize) > before.size) {
        if (const std::error_code error = file.reserve(std::uint64_t(newSize))) {
            file.truncate(before.size);
            return failure(target, reasonOf(error));
        }
    }

    std::error_code error;
    std::uint64_t offset = 0;
    source(
        [&](QByteArrayView piece) {
            if (progress)
                progress();
            error = file.writeAt(offset, piece.data(), std::size_t(piece.size()));
            offset += std::uint64_t(piece.size());
            return !error;
        },
        old);
    if (!error && offset != std::uint64_t(newSize))
        error = std::make_error_code(std::errc::io_error);
    if (!error && std::uint64_t(newSize) < before.size)
        error = file.truncate(std::uint64_t(newSize));
    if (!error)
        error = file.sync();

    // Read back from the disk and compare with what was meant to be written.
    if (!error) {
        ContentHash readBack;
        QByteArray chunk(ReadChunk, Qt::Uninitialized);
        std::uint64_t at = 0;
        for (;;) {
            std::size_t n = 0;
            error = file.readAt(at, chunk.data(), std::size_t(chunk.size()), n);
            if (error || n == 0)
                break;
            readBack.add(QByteArrayView(chunk.constData(), qsizetype(n)));
            at += n;
            if (progress)
                progress();
        }
        if (!error && (at != std::uint64_t(newSize) || readBack.result() != newHash))
            error = std::make_error_code(std::errc::io_error);
    }

    if (error) {
        QString reason = reasonOf(error);
        std::error_code restore = file.writeAt(0, oldBytes.constData(), std::size_t(oldBytes.size()));
        if (!restore)
            restore = file.truncate(before.size);
        if (!restore)
            restore = file.sync();
        if (restore)
            reason = texts::reasonOldBytesNotRestored(reason, reasonOf(restore));
        return failure(target, reason);
    }

    fs::FileStatus after;
    file.status(after);
    return {true, target, {}, true, fingerprintFrom(after, newHash)};
}

} // namespace

bool readFileFrom(const QString& path, qint64 offset, const ByteSink& sink)
{
    QFile file;
    if (openRegularFileForReading(file, path).status != RegularFileOpen::Opened || !file.seek(offset))
        return false;
    QByteArray chunk(ReadChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(chunk.data(), chunk.size());
        if (got <= 0)
            return got == 0;
        if (!sink(QByteArrayView(chunk.constData(), got)))
            return false;
    }
}

fs::Path nativePath(const QString& path)
{
    // Windows names files in UTF-16; POSIX in bytes, the ones QFile opens the path by.
    if constexpr (std::is_same_v<fs::Path::value_type, wchar_t>)
        return fs::Path(path.toStdWString());
    else
        return fs::Path(QFile::encodeName(path).toStdString());
}

ByteSource bytesSource(const QByteArray& bytes)
{
    return [bytes](const ByteSink& sink) { return sink(bytes); };
}

QByteArray bytesOf(const ByteSource& source)
{
    QByteArray bytes;
    source([&bytes](QByteArrayView piece) {
        bytes += piece;
        return true;
    });
    return bytes;
}

bool writeAll(QIODevice& device, const QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 wrote = device.write(bytes.constData() + done, bytes.size() - done);
        if (wrote <= 0)
            return false;
        done += wrote;
    }
    return true;
}

FileFingerprint fingerprintOf(const QString& path, const QByteArray& hash)
{
    fs::FileStatus status;
    if (fs::statusOf(nativePath(resolved(path)), status))
        return {};
    return fingerprintFrom(status, hash);
}

OutsideChange outsideChangeOf(const QString& path, const FileFingerprint& seen)
{
    if (!seen.known)
        return OutsideChange::None;
    const QString target = resolved(path);
    fs::FileStatus now;
    if (fs::statusOf(nativePath(target), now))
        return OutsideChange::Changed;
    if (!now.exists)
        return OutsideChange::Gone;
    if (!now.regular || qint64(now.size) != seen.size)
        return OutsideChange::Changed;
    if (now.modifiedNs == seen.modifiedNs && now.changedNs == seen.changedNs && now.device == seen.device &&
        now.inode == seen.inode)
        return OutsideChange::None;
    // Touched, copied back or rewritten with the same size: only the bytes tell.
    QFile file(target);
    if (!file.open(QIODevice::ReadOnly))
        return OutsideChange::Changed;
    ContentHash hash;
    QByteArray chunk(ReadChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(chunk.data(), chunk.size());
        if (got < 0)
            return OutsideChange::Changed;
        if (got == 0)
            break;
        hash.add(QByteArrayView(chunk.constData(), got));
    }
    return hash.result() == seen.hash ? OutsideChange::None : OutsideChange::Changed;
}

SaveResult writeWholeFile(const QString& path, const ByteSource& source, const Progress& progress)
{
    return writeWholeFile(
        path, CarryingSource([&source](const ByteSink& sink, const OldBytes&) { return source(sink); }), progress);
}

SaveResult writeWholeFile(const QString& path, const CarryingSource& source, const Progress& progress)
{
    const QString target = resolved(path);
    const fs::Path native = nativePath(target);
    fs::FileStatus old;
    if (const std::error_code error = fs::statusOf(native, old))
        return failure(path, reasonOf(error));
    if (old.exists && !old.regular)
        return failure(path, texts::reasonNotRegularFile());
    if (old.exists && !old.writable)
        return failure(path, reasonOf(old.writeRefusal));

    SaveResult result;
    // A file with further names is rewritten in place: a replacement would take only this name with it.
    if (old.exists && old.links > 1) {
        result = writeInPlace(target, old, source, progress);
    } else {
        QElapsedTimer retrying;
        retrying.start();
        ReplaceOutcome replaced;
        for (;;) {
            replaced = replaceFile(target, old, source, progress);
            if (replaced.result != Replace::Refused || retrying.elapsed() >= fs::replaceRetryTime().count())
                break;
            QThread::msleep(50);
        }
        if (replaced.result == Replace::Done) {
            // The rename is only durable once the directory that holds the name is on disk too.
            fs::syncDirectoryOf(native);
            result = {true, target, {}, false, fingerprintOf(target, replaced.hash)};
        } else if (replaced.result == Replace::Refused && old.exists && fs::writeInPlaceWhenReplaceRefused()) {
            result = writeInPlace(target, old, source, progress);
        } else {
            QString reason = replaced.reason;
            // Every failed write names its reason: where Qt gave none for the replacement (it made the
            // temporary file through calls of its own), the folder is asked why no file can be made there.
            if (reason.isEmpty()) {
                if (const std::error_code refusal = fs::creationRefusalIn(native.parent_path()))
                    reason = reasonOf(refusal);
            }
            result = failure(target, reason);
        }
    }
    // Messages name the path the user knows, not the one a link led to.
    result.path = path;
    return result;
}

SaveResult writeWholeFile(const QString& path, const QByteArray& bytes)
{
    return writeWholeFile(path, bytesSource(bytes));
}

} // namespace pelvarin
