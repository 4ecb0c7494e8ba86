#include "core/format/ExportFile.h"

#include "core/text/TextCodec.h"

namespace pelvarin {

QString exportFileText(const GroupTable& table, const std::vector<int>& groups)
{
    // Copies of the chosen groups in a table of their own, so the count line and every group are
    // written by the data file's own writer and cannot drift from it.
    GroupTable chosen;
    for (int k : groups)
        chosen.append(table.UnitGroup(k));
    return dataFileText(chosen);
}

QByteArray exportFileBytes(const GroupTable& table, const std::vector<int>& groups)
{
    QByteArray bytes;
    groupsFileSource(table, groups, TextEncoding::Cp932)([&bytes](QByteArrayView piece) {
        bytes += piece;
        return true;
    });
    return bytes;
}

SaveResult writeExportFile(const GroupTable& table, const std::vector<int>& groups, const QString& path)
{
    return writeWholeFile(path, groupsFileSource(table, groups, TextEncoding::Cp932));
}

} // namespace pelvarin
