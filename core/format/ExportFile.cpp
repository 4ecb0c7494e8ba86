/*
 * Exports chosen groups through the data file's own group writer, without the tail a save carries
 * over.
 */
#include "core/format/ExportFile.h"

#include "core/format/DataFile.h"

namespace pelvarin {

ByteSource exportFileSource(const GroupTable& table, const std::vector<int>& groups)
{
    // Only the encoding wanted: dataTextEncoding settles it from the header lines.
    return groupsFileSource(table, groups, TextEncoding::Cp932);
}

SaveResult writeExportFile(const GroupTable& table, const std::vector<int>& groups, const QString& path)
{
    return writeWholeFile(path, exportFileSource(table, groups));
}

} // namespace pelvarin
