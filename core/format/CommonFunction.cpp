/*
 * Forwards loads and saves unchanged to the data file's reader and writer, supplying a TextFile
 * where the caller passes none.
 */
#include "core/format/CommonFunction.h"

namespace pelvarin {

LoadResult UnitDataLoad(GroupTable& table, TextFile& file, const QString& path, const Notify& notify,
                        const Progress& progress)
{
    return loadDataFile(table, file, path, notify, progress);
}

LoadResult UnitDataLoad(GroupTable& table, const QString& path, const Notify& notify, const Progress& progress)
{
    // Gone on return, so the result's groupOffsets cannot be used through it.
    TextFile file;
    return loadDataFile(table, file, path, notify, progress);
}

SaveResult UnitDataSave(GroupTable& table, const QString& path, const Progress& progress)
{
    return writeDataFile(table, path, progress);
}

} // namespace pelvarin
