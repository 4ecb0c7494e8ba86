// The data file's reader at start-up, fed any bytes. Beyond not crashing, a file that loads must
// hold only complete groups, and what the writer makes of it must load again as the same names (no byte
// is lost, none that did not decode reads back as something else) and be written back byte for byte:
// the reader accepts everything the writer writes.
#include "FuzzCheck.h"

#include "core/format/CommonFunction.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

using namespace pelvarin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    int messages = 0;
    const Notify count = [&messages](const QString&) { ++messages; };

    GroupTable table;
    const LoadResult first = readDataBytes(bytes, table, count);
    if (first.status == LoadResult::Bad)
        fuzz::check(first.line >= 1, "a bad file names no line");
    // At most one message per load: the reader stops at the first bad factor.
    fuzz::check(messages <= 1, "more than one message for one load");
    if (!first.ok())
        return 0;

    fuzz::check(table.UnitGroupNumber() >= 1, "a loaded table is empty");
    for (int k = 1; k <= table.UnitGroupNumber(); ++k)
        fuzz::checkComplete(table.UnitGroup(k));

    const QByteArray saved = dataFileBytes(table);
    GroupTable again;
    const LoadResult second = readDataBytes(saved, again, {});
    fuzz::check(second.ok(), "the writer's bytes do not load", QString::fromUtf8(saved.left(200)));
    fuzz::check(again.UnitGroupNumber() == table.UnitGroupNumber(), "the group count changed on a round trip");
    for (int k = 1; k <= table.UnitGroupNumber(); ++k) {
        const clsUnitGroup& before = table.UnitGroup(k);
        const clsUnitGroup& after = again.UnitGroup(k);
        fuzz::check(after.GroupName == before.GroupName, "a group name changed on a round trip",
                    before.GroupName.stored());
        for (int i = 1; i <= before.UnitNumber; ++i)
            fuzz::check(after.Get_UnitName(i) == before.Get_UnitName(i), "a unit name changed on a round trip",
                        before.Get_UnitName(i).stored());
    }
    fuzz::check(dataFileBytes(again) == saved, "a second save differs from the first");
    return 0;
}
