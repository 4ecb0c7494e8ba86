#pragma once

#include "core/files/FileFingerprint.h"
#include "core/model/GroupTable.h"
#include "core/text/TextCodec.h"

namespace pelvarin {

// What a table's data file was when this program last read or wrote it, besides the groups it holds. The
// table carries it (GroupTable::origin); the load fills it in and the save reads it.
// What lies in a data file after the line end of the last counted group's last factor line: groups beyond
// the count line's number, half a group, a note typed by hand. No reader reads it; every save writes it back
// after the groups as it is, copied from the file (it is never held in memory), so that a file that holds
// more than its count says loses nothing. To drop it, the user deletes it from the file.
struct DataFileTail
{
    bool present = false; // false: the file ends with the last counted group
    qint64 offset = 0;    // where it begins in the file, in bytes
    int firstLine = 0;    // the number of its first line, 1-based
    // The encoding of the file it lies in as the file stands: the one it was read in, or the last save's.
    TextEncoding encoding = TextEncoding::Cp932;
};

struct DataFileOrigin
{
    // The encoding the data file was read in; saving writes it back the same way.
    TextEncoding encoding = TextEncoding::Cp932;
    // The data file as this program last read or wrote it, so that a save can tell whether another program
    // has changed the file since (see outsideChangeOf). Not known for a table that never met the file.
    FileFingerprint seen;
    // What the file holds after the counted groups, in the file seen.
    DataFileTail tail;
};

} // namespace pelvarin
