/*
 * Bytes and files share one collecting loop, each with a fresh ImportReader, so nothing carries
 * over between reads.
 */
#include "ImportedFile.h"

#include <QBuffer>

namespace pelvarin::test {

namespace {

ImportedFile collect(ImportReader& reader, ImportRead::Status status)
{
    ImportedFile result;
    result.status = status;
    result.reason = reader.reason();
    if (status != ImportRead::Read)
        return result;
    // An optional holding a null pointer is still a group and keeps its place in the list; only an
    // empty optional ends the loop.
    while (std::optional<std::unique_ptr<clsUnitGroup>> group = reader.next())
        result.groups.push_back(std::move(*group));
    return result;
}

} // namespace

ImportedFile readImportBytes(const QByteArray& bytes, const Notify& notify)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    ImportReader reader;
    return collect(reader, reader.open(buffer, notify));
}

ImportedFile readImportFile(const QString& path, const Notify& notify)
{
    ImportReader reader;
    return collect(reader, reader.open(path, notify));
}

} // namespace pelvarin::test
