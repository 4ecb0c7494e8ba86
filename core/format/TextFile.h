#pragma once

#include "core/Notify.h"
#include "core/files/FileFingerprint.h"
#include "core/format/CountedPart.h"
#include "core/text/LineReader.h"
#include "core/text/TextCodec.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QIODevice>
#include <QString>

#include <memory>

namespace pelvarin {

// The front half of every reader of a file in the data file's layout (the data file at start-up, an import
// file, the converter's data file): it opens only a regular file, decides the encoding over the bytes of
// the counted part (CountedPartScan: what follows the counted groups never decides) in a first pass that
// holds one block at a time, and hands out the lines through one LineReader. Nothing
// of the file is held whole.
class TextFile
{
public:
    enum Status {
        Opened,
        Missing,   // no file at the path
        Unreadable // not a regular file, no permission, a failed read, no code page 932 converter: reason says
    };
    struct Outcome
    {
        Status status = Unreadable;
        QString reason;
    };
    enum class Hash { No, Yes };

    // countRule: how the count line counts the groups whose bytes decide the encoding.
    explicit TextFile(CountedPartScan::CountRule countRule = CountedPartScan::CountRule::Nearest);
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Opens the file at path. With Hash::Yes the fingerprint holds the hash of its bytes too.
    Outcome open(const QString& path, const Progress& progress = {}, Hash hash = Hash::No);
    // Reads a device that is already open, from its current position. A sequential device is read into
    // memory first, since the encoding must be known before the first line is decoded.
    Outcome open(QIODevice& device, const Progress& progress = {}, Hash hash = Hash::No);

    TextEncoding encoding() const { return m_encoding; }
    const FileFingerprint& fingerprint() const { return m_fingerprint; }
    // The lines from the first (after a byte order mark). Only after open() gave Opened.
    LineReader& lines() { return *m_lines; }
    // The callback for the reads from now on (open() takes the first); {} for none.
    void setProgress(const Progress& progress);
    // Starts the lines again at offset, a position() the reader gave earlier; false when the device
    // cannot go there.
    bool restartAt(qint64 offset);

private:
    Outcome decide(QIODevice& device, Hash hash);

    QFile m_file;
    std::unique_ptr<QIODevice> m_ownDevice;
    QIODevice* m_device = nullptr;
    CountedPartScan::CountRule m_countRule;
    Progress m_progress;
    TextEncoding m_encoding = TextEncoding::Cp932;
    FileFingerprint m_fingerprint;
    std::unique_ptr<LineReader> m_lines;
};

} // namespace pelvarin
