#include "core/format/DataFile.h"

#include "core/Texts.h"
#include "core/files/SystemReason.h"
#include "core/model/NumberText.h"
#include "core/text/LineReader.h"

#include <QBuffer>

#include <cerrno>
#include <cmath>
#include <limits>
#include <numeric>

namespace pelvarin {

QString LoadResult::failureDetail() const
{
    switch (status) {
    case Loaded:
        break;
    case Missing:
        return errnoReason(ENOENT);
    case Unreadable:
        return reason;
    case Bad:
    case Empty: // nothing to convert with: as bad as a broken file
        return texts::lineNumber(line);
    }
    return {};
}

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

// Reads the count line and the counted groups, appending them to table; with no table each group is
// read and let go, to find where the groups end.
LoadResult readDataLines(TextFile& file, GroupTable* table, const Notify& notify)
{
    LineReader& reader = file.lines();
    const auto unreadable = [&reader] {
        return outcome(LoadResult::Unreadable, 0, systemReasonOfQt(reader.errorString()));
    };
    const CountLine countLine = readCountLine(reader);
    if (reader.failed())
        return unreadable();
    if (!countLine.value)
        return outcome(LoadResult::Bad, 1);
    const double rounded = std::nearbyint(*countLine.value); // halves to even, as the group reader rounds
    if (rounded < 0 || rounded > MaxCountedGroups)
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
            if (table)
                table->append(std::move(group));
            break;
        case GroupReadResult::Bad:
            return outcome(LoadResult::Bad, reader.lineNumber());
        case GroupReadResult::ReadFault:
            return outcome(LoadResult::Bad, reader.lineNumber() + 1);
        }
    }
    const qint64 groupsEnd = reader.position();
    offsets.push_back(groupsEnd);
    LoadResult loaded = outcome(LoadResult::Loaded, 0);
    loaded.tail.present = !reader.atEnd();
    if (reader.failed())
        return unreadable();
    loaded.tail.offset = groupsEnd;
    loaded.tail.firstLine = reader.lineNumber() + 1;
    loaded.tail.encoding = file.encoding();
    loaded.fingerprint = file.fingerprint();
    loaded.groupOffsets = std::move(offsets);
    return loaded;
}

LoadResult readOpened(TextFile& file, const TextFile::Outcome& opened, GroupTable& table, const Notify& notify)
{
    if (opened.status != TextFile::Opened)
        return openFailure(opened);
    LoadResult result = readDataLines(file, &table, notify);
    table.origin().encoding = file.encoding();
    table.origin().tail = result.tail;
    file.setProgress({}); // the caller's progress lives no longer than its call
    return result;
}

// The count line and the header lines of chosen groups, each piece ending in a line end: what the choice
// of encoding looks at (a first pass over the groups). The factor lines after each header are ASCII, which
// both encodings write and read as itself and the tally passes over.
TextPieces headerPieces(const GroupTable& table, const std::vector<int>& groups)
{
    return [&table, &groups](const TextPieceSink& each) {
        if (!each(countLineText(qsizetype(groups.size()))))
            return false;
        for (const int k : groups) {
            if (!each(CrLf + table.UnitGroup(k).HeaderLineForFile() + CrLf))
                return false;
        }
        return true;
    };
}

// The bytes of chosen groups under their count line in encoding, the byte order mark first, made one
// group at a time (the second pass) and handed on in slices, so that neither the whole text nor its bytes
// are ever held: each header line is encoded, and its factor lines are written as bytes straight from the
// numbers, which are ASCII and so the same bytes in either encoding.
bool encodeGroups(const GroupTable& table, const std::vector<int>& groups, TextEncoding encoding, const ByteSink& sink)
{
    DataBytesWriter out(encoding, byteOrderMark(encoding), sink);
    if (!out.addText(countLineText(qsizetype(groups.size()))))
        return false;
    for (const int k : groups) {
        const clsUnitGroup& group = table.UnitGroup(k);
        const bool added = out.addText(CrLf + group.HeaderLineForFile()) && out.addAscii([&group](QByteArray& bytes) {
            group.appendFactorLines(bytes);
            bytes += "\r\n";
        });
        if (!added)
            return false;
    }
    return out.finish();
}

std::vector<int> allGroupsOf(const GroupTable& table)
{
    std::vector<int> all(std::size_t(table.UnitGroupNumber()));
    std::iota(all.begin(), all.end(), 1);
    return all;
}

// The line on which the tail begins once the table is written: the count line, then per group the line
// read past, the header line and one line per unit.
int tailLineAfter(const GroupTable& table)
{
    int lines = 1;
    for (int k = 1; k <= table.UnitGroupNumber(); ++k)
        lines += 2 + table.UnitGroup(k).UnitNumber;
    return lines + 1;
}

// The tail of the file at path as it stands (see writeDataFile).
DataFileTail tailOfFile(const QString& path, const DataFileOrigin& origin)
{
    if (origin.seen.known && outsideChangeOf(path, origin.seen) == OutsideChange::None)
        return origin.tail;
    TextFile file;
    if (file.open(path).status != TextFile::Opened)
        return {};
    const LoadResult read = readDataLines(file, nullptr, {});
    return read.ok() ? read.tail : DataFileTail();
}

// The tail's bytes read from the file at path, before the write begins.
KeptBytes tailInFile(const QString& path, const DataFileTail& tail)
{
    KeptBytes kept{tail.encoding, {}};
    if (!tail.present)
        return kept;
    kept.pieces = [path, offset = tail.offset](const ByteSink& sink) { return readFileFrom(path, offset, sink); };
    return kept;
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
    table.origin() = {};
    TextFile file;
    const TextFile::Outcome opened = file.open(device, progress);
    return readOpened(file, opened, table, notify);
}

LoadResult loadDataFile(GroupTable& table, TextFile& file, const QString& path, const Notify& notify,
                        const Progress& progress)
{
    table.clear();
    table.origin() = {};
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
        return encodeGroups(table, groups, dataTextEncoding(headerPieces(table, groups), wanted), sink);
    };
}

ByteSource dataFileSource(const GroupTable& table)
{
    return groupsFileSource(table, allGroupsOf(table), table.origin().encoding);
}

QByteArray dataFileBytes(const GroupTable& table)
{
    return bytesOf(dataFileSource(table));
}

namespace {

// What a save of table to path writes: the tail of the file as it stands, the encoding the groups decide,
// and the tail's form in it (read from the file before anything is written where the encoding changes).
struct SavePlan
{
    DataFileTail tail;
    TextEncoding encoding = TextEncoding::Cp932;
    KeptForm tailForm = KeptForm::AsTheyAre;
};

SavePlan planSave(const GroupTable& table, const QString& path)
{
    SavePlan plan;
    plan.tail = tailOfFile(path, table.origin());
    // The groups alone decide the encoding, as they alone decide it for the reader.
    plan.encoding = dataTextEncoding(headerPieces(table, allGroupsOf(table)), table.origin().encoding);
    plan.tailForm = keptFormIn(tailInFile(path, plan.tail), plan.encoding);
    return plan;
}

// The bytes of the save: the groups, then the tail from old (where the old bytes still are). groupBytes
// counts the groups' bytes.
bool saveBytes(const GroupTable& table, const SavePlan& plan, const ByteSink& sink, const OldBytes& old,
               qint64& groupBytes)
{
    groupBytes = 0;
    const bool groupsWritten = encodeGroups(table, allGroupsOf(table), plan.encoding, [&](QByteArrayView piece) {
        groupBytes += piece.size();
        return sink(piece);
    });
    if (!groupsWritten)
        return false;
    KeptBytes kept{plan.tail.encoding, {}};
    if (plan.tail.present)
        kept.pieces = [&old, &plan](const ByteSink& each) { return old(plan.tail.offset, each); };
    return encodeKeptBytes(kept, plan.tailForm, plan.encoding, sink);
}

} // namespace

SaveResult writeDataFile(GroupTable& table, const QString& path, const Progress& progress)
{
    DataFileOrigin& origin = table.origin();
    const SavePlan plan = planSave(table, path);
    qint64 groupBytes = 0;
    const CarryingSource source = [&](const ByteSink& sink, const OldBytes& old) {
        return saveBytes(table, plan, sink, old, groupBytes);
    };
    const SaveResult saved = writeWholeFile(path, source, progress);
    if (saved.ok) {
        origin.seen = saved.fingerprint;
        origin.tail = {plan.tail.present, groupBytes, tailLineAfter(table), plan.encoding};
    }
    return saved;
}

bool dataFileHoldsTable(const GroupTable& table, const QString& path)
{
    const FileFingerprint& seen = table.origin().seen;
    if (!seen.known || seen.hash.isEmpty() || outsideChangeOf(path, seen) != OutsideChange::None)
        return false;
    const SavePlan plan = planSave(table, path);
    const OldBytes old = [&path](qint64 offset, const ByteSink& sink) { return readFileFrom(path, offset, sink); };
    ContentHash hash;
    qint64 size = 0;
    qint64 groupBytes = 0;
    const bool made = saveBytes(
        table, plan,
        [&](QByteArrayView piece) {
            hash.add(piece);
            size += piece.size();
            return true;
        },
        old, groupBytes);
    return made && size == seen.size && hash.result() == seen.hash;
}

} // namespace pelvarin
