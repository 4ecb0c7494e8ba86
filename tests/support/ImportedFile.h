#pragma once

#include "core/Notify.h"
#include "core/format/ImportFile.h"
#include "core/model/clsUnitGroup.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace pelvarin::test {

// An import file read whole through the import's own reader (ImportReader::open, then next() for every
// group), for tests that look at all of its groups at once.
struct ImportedFile
{
    ImportRead::Status status = ImportRead::Silent;
    // One entry per announced group (Read), in file order; null where the reader rejected the group.
    std::vector<std::unique_ptr<clsUnitGroup>> groups;
    QString reason; // the system's reason (Unreadable)
};

ImportedFile readImportBytes(const QByteArray& bytes, const Notify& notify);
ImportedFile readImportFile(const QString& path, const Notify& notify);

} // namespace pelvarin::test
