#pragma once

#include "core/files/FileFingerprint.h"
#include "core/model/GroupTable.h"
#include "core/text/TextCodec.h"

namespace pelvarin {

// What a table's data file was when this program last read or wrote it, besides the groups it holds. The
// table carries it (GroupTable::origin); the load fills it in and the save reads it.
struct DataFileOrigin
{
    // The encoding the data file was read in; saving writes it back the same way.
    TextEncoding encoding = TextEncoding::Cp932;
    // The data file as this program last read or wrote it, so that a save can tell whether another program
    // has changed the file since (see outsideChangeOf). Not known for a table that never met the file.
    FileFingerprint seen;
};

} // namespace pelvarin
