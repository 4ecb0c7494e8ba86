#include "core/format/ImportFile.h"

#include "core/files/SystemReason.h"
#include "core/format/CountedPart.h"
#include "core/format/DataFile.h"
#include "core/text/LineReader.h"

#include <QScopeGuard>

#include <cerrno>

#include <algorithm>
#include <cmath>
#include <limits>

namespace pelvarin {

namespace {

// Passes each distinct text on once, however often the reader repeats it.
Notify onceEach(const Notify& notify, std::vector<QString>& shown)
{
    return [&notify, &shown](const QString& text) {
        if (!notify || std::find(shown.begin(), shown.end(), text) != shown.end())
            return;
        shown.push_back(text);
        notify(text);
    };
}

} // namespace

ImportRead::Status ImportReader::open(const QString& path, const Notify& notify, const Progress& progress)
{
    const TextFile::Outcome opened = m_file.open(path, progress);
    if (opened.status == TextFile::Missing) {
        // Named by the dialog but gone since: as unreadable as a file that will not open.
        m_reason = errnoReason(ENOENT);
        return ImportRead::Unreadable;
    }
    return readThrough(opened, notify);
}

ImportRead::Status ImportReader::open(QIODevice& device, const Notify& notify, const Progress& progress)
{
    return readThrough(m_file.open(device, progress), notify);
}

ImportRead::Status ImportReader::readThrough(const TextFile::Outcome& opened, const Notify& notify)
{
    // The caller's progress lives no longer than its call.
    const auto forgetProgress = qScopeGuard([this] { m_file.setProgress({}); });
    if (opened.status != TextFile::Opened) {
        m_reason = opened.reason;
        return ImportRead::Unreadable;
    }
    LineReader& reader = m_file.lines();
    const auto unreadable = [this, &reader] {
        m_reason = systemReasonOfQt(reader.errorString());
        return ImportRead::Unreadable;
    };

    const CountLine countLine = readCountLine(reader);
    if (reader.failed())
        return unreadable();
    if (!countLine.present)
        return ImportRead::Silent;
    const std::optional<double> value = countLine.value;
    if (!value || *value == 0)
        return ImportRead::BadFormat;
    if (*value < 1)
        return ImportRead::Silent;
    // The whole part, not the nearest whole number: 2.9 announces two groups. A count beyond what the
    // file holds is harmless, since every group read takes at least two lines and the reader faults at
    // the end of the file.
    const qint64 count = wholePartGroupCount(*value);
    m_groupsStart = reader.position();

    std::vector<QString> shown;
    const Notify readerNotify = onceEach(notify, shown);
    for (qint64 k = 1; k <= count; ++k) {
        clsUnitGroup group;
        const GroupReadResult read = group.DataGetFromFile(reader, readerNotify);
        if (reader.failed())
            return unreadable();
        if (read == GroupReadResult::ReadFault)
            return ImportRead::Silent;
        if (read == GroupReadResult::Good)
            m_lastGood = k;
    }
    m_count = count;
    m_nextGroup = 0;
    if (!m_file.restartAt(m_groupsStart))
        return unreadable();
    return ImportRead::Read;
}

std::optional<std::unique_ptr<clsUnitGroup>> ImportReader::next(const Progress& progress)
{
    if (m_nextGroup >= m_count)
        return std::nullopt;
    ++m_nextGroup;
    m_file.setProgress(progress);
    auto group = std::make_unique<clsUnitGroup>();
    // The messages were shown by the first reading.
    const GroupReadResult read = group->DataGetFromFile(m_file.lines(), Notify());
    m_file.setProgress({});
    switch (read) {
    case GroupReadResult::Good:
        return group;
    case GroupReadResult::Bad:
        return std::unique_ptr<clsUnitGroup>();
    case GroupReadResult::ReadFault:
        break;
    }
    m_count = 0;
    m_lastGood = 0;
    return std::nullopt;
}

} // namespace pelvarin
