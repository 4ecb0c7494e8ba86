#pragma once

#include "core/Notify.h"
#include "core/files/FileWrite.h"
#include "core/format/TextFile.h"
#include "core/model/GroupTable.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <vector>

namespace pelvarin {

inline constexpr char DataFileName[] = "Pelvarin.dat";

// The window program's data file by the data-file rule (DataFileLocation.h); empty when the program's
// folder has a name no path can hold.
QString defaultDataFilePath();

// The data file built into the program, used to create a missing data file.
QByteArray bundledDataFile();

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
    QString reason; // the system's reason (Unreadable), or NotRegularFileReason

    // Loaded: the bytes that were read (the hash only when read from a path), to tell later whether
    // another program changed the file.
    FileFingerprint fingerprint;
    // Loaded: where the lines of group k begin in the file (its skipped line) at index k-1, and where
    // the last group's lines end at index UnitGroupNumber.
    std::vector<qint64> groupOffsets;

    bool ok() const { return status == Loaded; }
};

// Reads a whole data file from device into table (replacing what it held), one block at a time. A bad
// group's "ここでエラー3" goes through notify; nothing else is shown. On any outcome but Loaded the
// table's contents are of no use.
LoadResult readDataFile(QIODevice& device, GroupTable& table, const Notify& notify, const Progress& progress = {});
LoadResult readDataBytes(const QByteArray& bytes, GroupTable& table, const Notify& notify);

// Loads the data file at path (default: beside the program) into table. Only a regular file is read
// (after links are resolved); anything else is Unreadable with NotRegularFileReason. What the file was is
// remembered in table.dataFileSeen.
LoadResult UnitDataLoad(GroupTable& table, const QString& path, const Notify& notify, const Progress& progress = {});
inline LoadResult UnitDataLoad(GroupTable& table, const Notify& notify)
{
    return UnitDataLoad(table, defaultDataFilePath(), notify);
}
// The same, through a front half the caller keeps, so that it can read lines of the file again
// (TextFile::restartAt with the result's groupOffsets) without a second open or parse.
LoadResult UnitDataLoad(GroupTable& table, TextFile& file, const QString& path, const Notify& notify,
                        const Progress& progress = {});

// The whole table as the data file's text: count line, then per group an empty line, the group's
// text and a line end. Lines end in CR LF.
QString dataFileText(const GroupTable& table);

// The bytes of the whole table as the data file holds them, in the table's encoding as dataTextEncoding
// decides it for the whole text, made one group at a time and handed to the writer in slices.
ByteSource dataFileSource(const GroupTable& table, TextEncoding wanted);
// The same for a file of chosen groups (1-based, in the order given) under a count line of their number,
// as an export holds them. table must outlive the source.
ByteSource groupsFileSource(const GroupTable& table, std::vector<int> groups, TextEncoding wanted);
inline ByteSource dataFileSource(const GroupTable& table)
{
    return dataFileSource(table, table.encoding);
}

// The same bytes in one array.
QByteArray dataFileBytes(const GroupTable& table);

// Writes the whole table to path in the table's encoding, as writeWholeFile does (never a partial file,
// never a device, mode and owner kept). A failure leaves the old file byte for byte and is reported in the
// result; progress is called now and then while the file is written.
SaveResult UnitDataSave(const GroupTable& table, const QString& path, const Progress& progress = {});
inline SaveResult UnitDataSave(const GroupTable& table)
{
    return UnitDataSave(table, defaultDataFilePath());
}

} // namespace pelvarin
