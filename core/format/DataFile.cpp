#include "core/format/DataFile.h"

#include "core/Texts.h"
#include "core/model/NumberText.h"
#include "core/text/LineReader.h"

#include <QBuffer>

#include <cmath>
#include <limits>
#include <numeric>

namespace pelvarin {

namespace {

using texts::CrLf;

LoadResult outcome(LoadResult::Status status, int line, const QString& reason = {})
{
    LoadResult result;
    result.status = status;
    result.line = line;
    result.reason = reason;
    return result;
}

LoadResult openFailure(const TextFile::Outcome& opened)
{
    LoadResult result;
    result.status = opened.status == TextFile::Missing ? LoadResult::Missing : LoadResult::Unreadable;
    result.reason = opened.reason;
    return result;
}

LoadResult readDataLines(TextFile& file, GroupTable& table, const Notify& notify)
{
    LineReader& reader = file.lines();
    const auto unreadable = [&reader] { return outcome(LoadResult::Unreadable, 0, reader.errorString()); };
    const CountLine countLine = readCountLine(reader);
    if (reader.failed())
        return unreadable();
    if (!countLine.value)
        return outcome(LoadResult::Bad, 1);
    const double rounded = std::nearbyint(*countLine.value); // halves to even, as the group reader rounds
    if (rounded < 0 || rounded > std::numeric_limits<qint16>::max())
        return outcome(LoadResult::Bad, 1);
    if (rounded == 0)
        return outcome(LoadResult::Empty, 1);

    // Groups are appended as they are read rather than sizing the table to the stated count first, so a
    // count of 32767 in front of one group costs one group's memory.
    const int groups = int(rounded);
    std::vector<qint64> offsets;
    for (int k = 1; k <= groups; ++k) {
        offsets.push_back(reader.position());
        auto group = std::make_unique<clsUnitGroup>();
        const GroupReadResult read = group->DataGetFromFile(reader, notify);
        if (reader.failed())
            return unreadable();
        switch (read) {
        case GroupReadResult::Good:
            table.append(std::move(group));
            break;
        case GroupReadResult::Bad:
            return outcome(LoadResult::Bad, reader.lineNumber());
        case GroupReadResult::ReadFault:
            return outcome(LoadResult::Bad, reader.lineNumber() + 1);
        }
    }
    offsets.push_back(reader.position());
    LoadResult loaded = outcome(LoadResult::Loaded, 0);
    loaded.fingerprint = file.fingerprint();
    loaded.groupOffsets = std::move(offsets);
    return loaded;
}

LoadResult readOpened(TextFile& file, const TextFile::Outcome& opened, GroupTable& table, const Notify& notify)
{
    if (opened.status != TextFile::Opened)
        return openFailure(opened);
    LoadResult result = readDataLines(file, table, notify);
    table.origin().encoding = file.encoding();
    file.setProgress({}); // the caller's progress lives no longer than its call
    return result;
}

} // namespace

CountLine readCountLine(LineReader& lines)
{
    const LineFields* line = lines.nextLine();
    if (!line)
        return {};
    return {true, line->tooLong(0) ? std::nullopt : readNumericText(line->at(0))};
}

QString countLineText(qsizetype groups)
{
    return u' ' + QString::number(groups) + u' ' + CrLf;
}

LoadResult readDataBytes(const QByteArray& bytes, GroupTable& table, const Notify& notify)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readDataFile(buffer, table, notify);
}

LoadResult readDataFile(QIODevice& device, GroupTable& table, const Notify& notify, const Progress& progress)
{
    table.clear();
    TextFile file;
    const TextFile::Outcome opened = file.open(device, progress);
    return readOpened(file, opened, table, notify);
}

LoadResult loadDataFile(GroupTable& table, TextFile& file, const QString& path, const Notify& notify,
                        const Progress& progress)
{
    table.clear();
    table.origin().seen = {};
    // Looked at before the bytes are read: should another program write the file meanwhile, its times
    // then differ from these and the next save compares the bytes.
    FileFingerprint seen = fingerprintOf(path, {});
    const TextFile::Outcome opened = file.open(path, progress, TextFile::Hash::Yes);
    LoadResult loaded = readOpened(file, opened, table, notify);
    if (loaded.ok() && seen.known) {
        seen.hash = file.fingerprint().hash;
        table.origin().seen = seen;
    }
    return loaded;
}

ByteSource groupsFileSource(const GroupTable& table, std::vector<int> groups, TextEncoding wanted)
{
    return [&table, groups = std::move(groups), wanted](const ByteSink& sink) {
        // One group's text at a time, each piece ending in a line end: the encoding is chosen over all of
        // them (a first pass), then they are encoded again and handed on, so neither the whole text nor
        // its bytes are ever held. The choice looks at the header lines alone: the factor lines after each
        // are ASCII, which both encodings write and read as itself and the tally passes over.
        const auto pieces = [&table, &groups](bool factors) {
            return [&table, &groups, factors](const TextPieceSink& each) {
                if (!each(countLineText(qsizetype(groups.size()))))
                    return false;
                for (const int k : groups) {
                    const clsUnitGroup& group = table.UnitGroup(k);
                    if (!each(CrLf + (factors ? group.EditForWriteOnFile() : group.HeaderLineForFile()) + CrLf))
                        return false;
                }
                return true;
            };
        };
        return encodeDataPieces(pieces(true), dataTextEncoding(pieces(false), wanted), sink);
    };
}

ByteSource dataFileSource(const GroupTable& table)
{
    std::vector<int> all(std::size_t(table.UnitGroupNumber()));
    std::iota(all.begin(), all.end(), 1);
    return groupsFileSource(table, std::move(all), table.origin().encoding);
}

QByteArray dataFileBytes(const GroupTable& table)
{
    return bytesOf(dataFileSource(table));
}

SaveResult writeDataFile(const GroupTable& table, const QString& path, const Progress& progress)
{
    return writeWholeFile(path, dataFileSource(table), progress);
}

} // namespace pelvarin
