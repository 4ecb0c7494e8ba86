#pragma once

#include "core/Notify.h"
#include "core/files/FileWrite.h"
#include "core/format/DataFile.h"
#include "core/format/TextFile.h"
#include "core/model/GroupTable.h"

#include <QString>

// The load and the save of the whole table, by their described names: doors into the data file's reader and
// writer (DataFile.h).

namespace pelvarin {

// Loads the data file at path into table, as loadDataFile does.
LoadResult UnitDataLoad(GroupTable& table, const QString& path, const Notify& notify, const Progress& progress = {});
// The same, through a front half the caller keeps, so that it can read lines of the file again
// (TextFile::restartAt with the result's groupOffsets) without a second open or parse.
LoadResult UnitDataLoad(GroupTable& table, TextFile& file, const QString& path, const Notify& notify,
                        const Progress& progress = {});

// Writes the whole table to path in the table's encoding, and after it the file's tail, as writeDataFile does.
SaveResult UnitDataSave(GroupTable& table, const QString& path, const Progress& progress = {});

} // namespace pelvarin
