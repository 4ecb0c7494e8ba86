#pragma once

#include "Notify.h"
#include "clsUnitGroup.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace pelvarin {

// An import file has the data file's layout; only the groups it holds (and so its count) differ.
// Reading it is kept apart from the questions the import asks, so that it can be exercised on any
// bytes without a window.
struct ImportRead
{
    enum Status {
        Read,      // groups holds one entry per announced group
        Silent,    // no line at all, a count below 1 that is not 0, or the file ended before the groups
                   // it announced: the import ends without a word and offers nothing
        BadFormat, // the count line is empty, not numeric, or 0: texts::importFormatBad()
        Unreadable // the file could not be opened or read: texts::fileCouldNotBeOpened()
    };
    Status status = Silent;
    // File order; an entry is null where the reader rejected the group, so only groups that can be
    // offered hold memory.
    std::vector<std::unique_ptr<clsUnitGroup>> groups;
    QString reason; // the system's reason (Unreadable)
};

// Reads an import file's bytes (code page 932 or UTF-8, as the data file). The group reader's own
// messages go through notify, each text at most once per call: a file of many bad groups shows
// "ここでエラー3" once, not once per group.
ImportRead readImportBytes(const QByteArray& bytes, const Notify& notify);
ImportRead readImportFile(const QString& path, const Notify& notify);

} // namespace pelvarin
