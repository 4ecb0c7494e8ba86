#include "CommonFunction.h"

#include "Texts.h"

#include "DataFileLocation.h"
#include "NumberText.h"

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

bool needsCodePage932Converter(const DecodedText& decoded, const QByteArray& bytes)
{
    if (decoded.encoding != TextEncoding::Cp932)
        return false;
    for (char c : bytes)
        if (uchar(c) >= 0x80)
            return true;
    return false;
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
    table.clear();
    const DecodedText decoded = decodeDataText(bytes);
    if (needsCodePage932Converter(decoded, bytes) && !codePage932Available())
        return {LoadResult::Unreadable, 0, codePage932ErrorText()};
    table.encoding = decoded.encoding;

    LineReader reader(decoded.text);
    const std::optional<QStringView> countLine = reader.next();
    if (!countLine)
        return {LoadResult::Bad, 1, {}};
    const std::optional<double> count = readNumericText(*countLine);
    if (!count)
        return {LoadResult::Bad, 1, {}};
    const double rounded = std::nearbyint(*count); // halves to even, as the group reader rounds
    if (rounded < 0 || rounded > std::numeric_limits<qint16>::max())
        return {LoadResult::Bad, 1, {}};
    if (rounded == 0)
        return {LoadResult::Empty, 1, {}};

    // Groups are appended as they are read rather than sizing the table to the stated count first, so a
    // count of 32767 in front of one group costs one group's memory.
    const int groups = int(rounded);
    for (int k = 1; k <= groups; ++k) {
        auto group = std::make_unique<clsUnitGroup>();
        switch (group->DataGetFromFile(reader, notify)) {
        case GroupReadResult::Good:
            table.append(std::move(group));
            break;
        case GroupReadResult::Bad:
            return {LoadResult::Bad, reader.lineNumber(), {}};
        case GroupReadResult::ReadFault:
            return {LoadResult::Bad, reader.lineNumber() + 1, {}};
        }
    }
    return {LoadResult::Loaded, 0, {}};
}

LoadResult readDataFile(QIODevice& device, GroupTable& table, const Notify& notify)
{
    table.clear();
    // Read straight into the array, sized once when the device knows its size; a device that does not
    // (or that grows meanwhile) is read on in chunks until it ends.
    constexpr qint64 Chunk = 1 << 16;
    const qint64 expected = device.isSequential() ? 0 : device.bytesAvailable();
    QByteArray bytes;
    bytes.reserve(qsizetype(std::clamp<qint64>(expected + 1, Chunk, qint64(1) << 30)));
    for (;;) {
        const qsizetype at = bytes.size();
        // The byte kept free beyond the expected size finds the end without growing the array.
        const qint64 room = bytes.capacity() > at ? bytes.capacity() - at : Chunk;
        bytes.resize(at + qsizetype(room));
        const qint64 got = device.read(bytes.data() + at, room);
        if (got < 0)
            return {LoadResult::Unreadable, 0, device.errorString()};
        bytes.resize(at + qsizetype(got));
        if (got == 0)
            break;
    }
    return readDataBytes(bytes, table, notify);
}

LoadResult UnitDataLoad(GroupTable& table, const QString& path, const Notify& notify)
{
    table.clear();
    const QFileInfo info(path);
    if (!info.exists())
        return {LoadResult::Missing, 0, {}};
    if (info.isDir())
        return {LoadResult::Unreadable, 0, QStringLiteral("Is a directory")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {LoadResult::Unreadable, 0, file.errorString()};
    return readDataFile(file, table, notify);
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
