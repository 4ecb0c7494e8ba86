#pragma once

#include "core/Notify.h"
#include "core/files/FileWrite.h"
#include "core/format/DataFileOrigin.h"
#include "core/format/TextFile.h"
#include "core/model/GroupTable.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>
#include <vector>

// The whole data file's layout, read and written in one place: the count line, then per group the line
// read past, the header line and the factor lines (GroupLines.cpp). The import reads the same layout with
// its own count rule, and the export writes it with the same writer.

namespace pelvarin {

// The count line: the first line of the file, the number of groups that follow.
struct CountLine
{
    bool present = false;        // false: the file has no line at all
    std::optional<double> value; // nothing when the line is not numeric text (or too long to be)
};
CountLine readCountLine(LineReader& lines);
// The count line as it is written, line end included: " n ".
QString countLineText(qsizetype groups);

struct LoadResult
{
    enum Status {
        Loaded,     // the table holds the file's groups
        Missing,    // there is no file at the path
        Unreadable, // the file exists but could not be opened or read (reason says why)
        Bad,        // the file breaks the format; line is where reading stopped
        Empty       // the count line states 0 groups: nothing loaded
    };
    Status status = Bad;
    int line = 0;   // 1-based line where reading stopped (Bad)
    QString reason; // the system's reason (Unreadable), or texts::reasonNotRegularFile()

    // Loaded: the bytes that were read (the hash only when read from a path), to tell later whether
    // another program changed the file.
    FileFingerprint fingerprint;
    // Loaded: where the lines of group k begin in the file (its skipped line) at index k-1, and where
    // the last group's lines end at index UnitGroupNumber.
    std::vector<qint64> groupOffsets;
    // Loaded: what the file holds after the counted groups (also in table.origin()).
    DataFileTail tail;

    bool ok() const { return status == Loaded; }
    // What a message says of a load that failed: the line where reading stopped, or the reason.
    QString failureDetail() const;
};

// Reads a whole data file from device into table (replacing what it held), one block at a time. A bad
// group's "ここでエラー3" goes through notify; nothing else is shown. On any outcome but Loaded the
// table's contents are of no use.
LoadResult readDataFile(QIODevice& device, GroupTable& table, const Notify& notify, const Progress& progress = {});
LoadResult readDataBytes(const QByteArray& bytes, GroupTable& table, const Notify& notify);

// Loads the data file at path into table through file, a front half the caller may keep to read lines of
// the file again (TextFile::restartAt with the result's groupOffsets) without a second open or parse. Only
// a regular file is read (after links are resolved); anything else is Unreadable with texts::reasonNotRegularFile().
// What the file was is remembered in table.origin().
LoadResult loadDataFile(GroupTable& table, TextFile& file, const QString& path, const Notify& notify,
                        const Progress& progress = {});

// The one writer of the layout: the bytes of chosen groups of table (1-based, in the order given) under a
// count line of their number, in the encoding dataTextEncoding decides for the whole text, made one group at
// a time and handed on in slices. table must outlive the source.
ByteSource groupsFileSource(const GroupTable& table, std::vector<int> groups, TextEncoding wanted);
// Every group of the table, in the encoding it was read in: the bytes a save writes.
ByteSource dataFileSource(const GroupTable& table);
// The same bytes in one array.
QByteArray dataFileBytes(const GroupTable& table);

// Writes the whole table to path as writeWholeFile does (never a partial file, never a device, mode and
// owner kept), and after the groups the tail of the file at path (DataFileTail) as it stands: where the file
// is still the one table.origin() saw, from where the load or the last save left it; otherwise (another
// program wrote the file, or the table was read from elsewhere) from where the file's own count line says
// its counted groups end. The groups alone decide the encoding (dataTextEncoding); the tail goes back as
// its bytes, or as its text where the encoding changes and it decodes (KeptBytes). A failure leaves the old file byte
// for byte and is reported in the result; progress is called now and then while the file is written. On success
// table.origin() holds what was written.
SaveResult writeDataFile(GroupTable& table, const QString& path, const Progress& progress = {});

// True when the file at path is still the one the table's origin saw and a save would write exactly the
// bytes it holds (the table holds no edit since it was read or last saved): a save that failed then loses
// nothing. Reads the file's tail once and hashes the bytes a save would write, writing nothing.
bool dataFileHoldsTable(const GroupTable& table, const QString& path);

} // namespace pelvarin
