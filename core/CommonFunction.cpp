#include "CommonFunction.h"

#include "Texts.h"

#include "DataFileLocation.h"
#include "NumberText.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <limits>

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
    const LineFields* countLine = reader.nextLine();
    if (reader.failed())
        return unreadable();
    if (!countLine || countLine->tooLong(0))
        return outcome(LoadResult::Bad, 1);
    const std::optional<double> count = readNumericText(countLine->at(0));
    if (!count)
        return outcome(LoadResult::Bad, 1);
    const double rounded = std::nearbyint(*count); // halves to even, as the group reader rounds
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
    table.encoding = file.encoding();
    file.setProgress({}); // the caller's progress lives no longer than its call
    return result;
}

} // namespace

QString defaultDataFilePath()
{
    return locateDataFile(DataFileUser::WindowProgram).path;
}

QByteArray bundledDataFile()
{
    QFile file(QStringLiteral(":/pelvarin/Pelvarin.dat"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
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

LoadResult UnitDataLoad(GroupTable& table, TextFile& file, const QString& path, const Notify& notify,
                        const Progress& progress)
{
    table.clear();
    const TextFile::Outcome opened = file.open(path, progress, TextFile::Hash::Yes);
    return readOpened(file, opened, table, notify);
}

LoadResult UnitDataLoad(GroupTable& table, const QString& path, const Notify& notify, const Progress& progress)
{
    TextFile file;
    return UnitDataLoad(table, file, path, notify, progress);
}

QString dataFileText(const GroupTable& table)
{
    QString text = u' ' + QString::number(table.UnitGroupNumber()) + u' ' + CrLf;
    for (int k = 1; k <= table.UnitGroupNumber(); ++k)
        text += CrLf + table.UnitGroup(k).EditForWriteOnFile() + CrLf;
    return text;
}

bool writeAll(QIODevice& device, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 wrote = device.write(bytes.constData() + done, bytes.size() - done);
        if (wrote <= 0)
            return false;
        done += wrote;
    }
    return true;
}

SaveResult writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, path, file.errorString()};
    // The tail of the bytes may still sit in the device's buffer, and commit() writes it without telling
    // whether that failed: a full disk would then replace the old file with a truncated one. flush()
    // reports it while the old file can still be kept.
    if (!writeAll(file, bytes) || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {false, path, reason};
    }
    if (!file.commit())
        return {false, path, file.errorString()};
    return {true, path, {}};
}

SaveResult UnitDataSave(const GroupTable& table, const QString& path)
{
    return writeFileAtomically(path, dataFileBytes(table));
}

} // namespace pelvarin
