#pragma once

#include "core/Notify.h"
#include "core/format/TextFile.h"
#include "core/model/clsUnitGroup.h"

#include <QIODevice>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace pelvarin {

// An import file has the data file's layout; only the groups it holds (and so its count) differ.
// Reading it is kept apart from the questions the import asks, so that it can be exercised on any
// bytes without a window.
struct ImportRead
{
    enum Status {
        Read,      // the file holds every group it announces
        Silent,    // no line at all, a count below 1 that is not 0, or the file ended before the groups
                   // it announced: the import ends without a word and offers nothing
        BadFormat, // the count line is empty, not numeric, or 0: texts::importFormatBad()
        Unreadable // the file could not be opened or read, or is not a regular file: texts::fileCouldNotBeOpened()
    };
};

// Reads an import file one group at a time, holding no more than the group being read. The import must
// know that the file holds every group it announces before it offers the first, yet must not keep the
// groups it has not offered yet (a wrong pick of a huge file would take all memory): open() reads the
// file through once and keeps nothing; next() then reads the groups again, one per call, from the same
// open file.
class ImportReader
{
public:
    // Reads the file through. The group reader's own messages go through notify, each text at most once:
    // a file of many bad groups shows "ここでエラー3" once, not once per group.
    ImportRead::Status open(const QString& path, const Notify& notify, const Progress& progress = {});
    ImportRead::Status open(QIODevice& device, const Notify& notify, const Progress& progress = {});
    QString reason() const { return m_reason; } // the system's reason (Unreadable)
    // The groups the count line announces (Read).
    qint64 count() const { return m_count; }

    // After open() gave Read: the next group in file order, null where the reader rejects it; nothing
    // after the last, or when the file no longer holds what it held at open() (changed meanwhile).
    std::optional<std::unique_ptr<clsUnitGroup>> next(const Progress& progress = {});
    // False once every group left would be rejected: the import need not read them again.
    bool offersLeft() const { return m_nextGroup < m_lastGood; }

private:
    ImportRead::Status readThrough(const TextFile::Outcome& opened, const Notify& notify);

    TextFile m_file{CountedPartScan::CountRule::WholePart};
    QString m_reason;
    qint64 m_count = 0;
    qint64 m_groupsStart = 0; // where the first group's lines begin
    qint64 m_nextGroup = 0;   // 0-based index of the group next() reads
    qint64 m_lastGood = 0;    // 1-based index of the last group the reader accepts (0: none)
};

} // namespace pelvarin
