#pragma once

#include "core/files/FileWrite.h"
#include "core/model/GroupTable.h"

#include <QString>

#include <vector>

namespace pelvarin {

// An export file is laid out exactly as the data file, holding only the chosen groups (1-based indices of
// table, in the order given) under a count line of their number, so the import (and the loader) read it with
// the same reader. It is a new file: code page 932, or UTF-8 with a byte order mark when a name cannot be
// held in code page 932, whatever encoding the data file was read in. table must outlive the source.
ByteSource exportFileSource(const GroupTable& table, const std::vector<int>& groups);

// Writes the export file to path as writeWholeFile does: a failure leaves whatever was at path as it was,
// and a path that is not a regular file (a device, a FIFO) is refused.
SaveResult writeExportFile(const GroupTable& table, const std::vector<int>& groups, const QString& path);

} // namespace pelvarin
