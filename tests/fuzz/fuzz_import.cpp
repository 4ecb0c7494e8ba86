// The import's reading of a file (count line plus groups), fed any bytes. Every group it offers must
// be complete and must read back from its own text; the reader's messages reach the user at most once
// each, however many bad groups the file holds.
#include "FuzzCheck.h"

#include "core/format/ImportFile.h"
#include "core/text/LineReader.h"

#include <QBuffer>
#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

using namespace pelvarin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList shown;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    ImportReader reader;
    const ImportRead::Status status = reader.open(buffer, [&shown](const QString& text) { shown << text; });
    std::vector<std::unique_ptr<clsUnitGroup>> groups;
    while (std::optional<std::unique_ptr<clsUnitGroup>> group = reader.next())
        groups.push_back(std::move(*group));

    fuzz::check(shown.removeDuplicates() == 0, "a message was shown twice in one import");
    if (status != ImportRead::Read) {
        fuzz::check(groups.empty(), "groups offered although the import ends");
        return 0;
    }
    fuzz::check(!groups.empty(), "a read import announces no group");
    for (const auto& group : groups) {
        if (!group)
            continue;
        fuzz::checkComplete(*group);
        // The group's own text, read again, gives the same group.
        const QString text = QStringLiteral("\r\n") + group->EditForWriteOnFile() + QStringLiteral("\r\n");
        LineReader lines(text);
        clsUnitGroup back;
        fuzz::check(back.DataGetFromFile(lines, {}) == GroupReadResult::Good, "an offered group does not read back");
        fuzz::check(back.EditForWriteOnFile() == group->EditForWriteOnFile(),
                    "an offered group changes on reading back");
    }
    return 0;
}
