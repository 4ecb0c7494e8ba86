#include "ImportFile.h"

#include "LineReader.h"
#include "NumberText.h"
#include "TextCodec.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace pelvarin {

namespace {

bool hasNonAscii(const QByteArray& bytes)
{
    for (char c : bytes)
        if (uchar(c) >= 0x80)
            return true;
    return false;
}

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

ImportRead readImportBytes(const QByteArray& bytes, const Notify& notify)
{
    ImportRead result;
    const DecodedText decoded = decodeDataText(bytes);
    if (decoded.encoding == TextEncoding::Cp932 && hasNonAscii(bytes) && !codePage932Available()) {
        result.status = ImportRead::Unreadable;
        result.reason = codePage932ErrorText();
        return result;
    }

    LineReader reader(decoded.text);
    const std::optional<QStringView> countLine = reader.next();
    if (!countLine) {
        result.status = ImportRead::Silent;
        return result;
    }
    const std::optional<double> value = readNumericText(*countLine);
    if (!value || *value == 0) {
        result.status = ImportRead::BadFormat;
        return result;
    }
    if (*value < 1) {
        result.status = ImportRead::Silent;
        return result;
    }
    // The whole part, not the nearest whole number: 2.9 announces two groups. A count beyond what the
    // file holds is harmless, since every group read takes at least two lines and the reader faults at
    // the end of the text; the groups are kept as they are read, never sized up front from the count.
    constexpr double largest = double(std::numeric_limits<qint64>::max() / 2);
    const qint64 count = *value >= largest ? qint64(largest) : qint64(std::trunc(*value));

    std::vector<QString> shown;
    const Notify readerNotify = onceEach(notify, shown);
    for (qint64 k = 1; k <= count; ++k) {
        auto group = std::make_unique<clsUnitGroup>();
        switch (group->DataGetFromFile(reader, readerNotify)) {
        case GroupReadResult::Good:
            result.groups.push_back(std::move(group));
            break;
        case GroupReadResult::Bad:
            result.groups.push_back(nullptr);
            break;
        case GroupReadResult::ReadFault:
            result.groups.clear();
            result.status = ImportRead::Silent;
            return result;
        }
    }
    result.status = ImportRead::Read;
    return result;
}

ImportRead readImportFile(const QString& path, const Notify& notify)
{
    ImportRead unreadable;
    unreadable.status = ImportRead::Unreadable;
    if (QFileInfo(path).isDir()) {
        unreadable.reason = QStringLiteral("Is a directory");
        return unreadable;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        unreadable.reason = file.errorString();
        return unreadable;
    }
    QByteArray bytes;
    char buffer[1 << 16];
    for (;;) {
        const qint64 got = file.read(buffer, sizeof buffer);
        if (got < 0) {
            unreadable.reason = file.errorString();
            return unreadable;
        }
        if (got == 0)
            break;
        bytes.append(buffer, got);
    }
    file.close();
    return readImportBytes(bytes, notify);
}

} // namespace pelvarin
