#include "CommonFunction.h"

#include "Texts.h"

#include "DataFileLocation.h"
#include "NumberText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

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

LoadResult readDataFile(QIODevice& device, GroupTable& table, const Notify& notify, ContentHash* hash)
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
    if (hash)
        hash->add(bytes);
    return readDataBytes(bytes, table, notify);
}

LoadResult UnitDataLoad(GroupTable& table, const QString& path, const Notify& notify)
{
    table.clear();
    table.dataFileSeen = {};
    const QFileInfo info(path);
    if (!info.exists())
        return {LoadResult::Missing, 0, {}};
    if (info.isDir())
        return {LoadResult::Unreadable, 0, QStringLiteral("Is a directory")};
    // Looked at before the bytes are read: should another program write the file meanwhile, its times
    // then differ from these and the next save compares the bytes.
    FileFingerprint seen = fingerprintOf(path, {});
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {LoadResult::Unreadable, 0, file.errorString()};
    ContentHash hash;
    const LoadResult loaded = readDataFile(file, table, notify, &hash);
    if (loaded.ok()) {
        seen.hash = hash.result();
        table.dataFileSeen = seen;
    }
    return loaded;
}

QString dataFileText(const GroupTable& table)
{
    QString text = u' ' + QString::number(table.UnitGroupNumber()) + u' ' + CrLf;
    for (int k = 1; k <= table.UnitGroupNumber(); ++k)
        text += CrLf + table.UnitGroup(k).EditForWriteOnFile() + CrLf;
    return text;
}

ByteSource groupsFileSource(const GroupTable& table, std::vector<int> groups, TextEncoding wanted)
{
    return [&table, groups = std::move(groups), wanted](const ByteSink& sink) {
        // The encoding is chosen for the whole text at once (the bytes must read back as this very text,
        // and how bytes read depends on all of them), so the text is encoded whole; the bytes are then
        // handed on in slices, so the writer can show progress.
        QByteArray bytes;
        {
            QString text = u' ' + QString::number(groups.size()) + u' ' + CrLf;
            for (const int k : groups)
                text += CrLf + table.UnitGroup(k).EditForWriteOnFile() + CrLf;
            bytes = encodeDataText(text, wanted);
        }
        constexpr qsizetype Slice = 1 << 20;
        for (qsizetype at = 0; at < bytes.size(); at += Slice)
            if (!sink(QByteArrayView(bytes).sliced(at, std::min(Slice, bytes.size() - at))))
                return false;
        return true;
    };
}

ByteSource dataFileSource(const GroupTable& table, TextEncoding wanted)
{
    std::vector<int> all(std::size_t(table.UnitGroupNumber()));
    std::iota(all.begin(), all.end(), 1);
    return groupsFileSource(table, std::move(all), wanted);
}

QByteArray dataFileBytes(const GroupTable& table)
{
    QByteArray bytes;
    dataFileSource(table)([&bytes](QByteArrayView piece) {
        bytes += piece;
        return true;
    });
    return bytes;
}

SaveResult UnitDataSave(const GroupTable& table, const QString& path, const Progress& progress)
{
    return writeWholeFile(path, dataFileSource(table), progress);
}

} // namespace pelvarin
