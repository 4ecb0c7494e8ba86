// Loads one data file in a process of its own and prints the outcome with the time it took and the
// process's peak memory, so a test can measure a hostile file without its own memory in the figure.
//   reliability_load_probe FILE [RESAVED]
//   reliability_load_probe --import FILE
// prints: status line groups messages seconds peak_kib start_kib resaved_ok held_kib
// (held_kib: what stays resident after the read, the table's own size and the program's)
// (for an import: the import's status, 0, the groups that could be offered, messages, ...)
#include "core/format/CommonFunction.h"
#include "core/format/ImportFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <cstring>

namespace {

long statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: reliability_load_probe FILE [RESAVED] | --import FILE\n");
        return 2;
    }
    const long startKiB = statusKiB("VmHWM");
    int messages = 0;
    if (std::strcmp(argv[1], "--import") == 0 && argc >= 3) {
        QElapsedTimer timer;
        timer.start();
        // As the import does: read through, then each group again, one at a time (the user would answer No).
        pelvarin::ImportReader reader;
        const pelvarin::ImportRead::Status status =
            reader.open(QString::fromLocal8Bit(argv[2]), [&messages](const QString&) { ++messages; });
        int offerable = 0;
        if (status == pelvarin::ImportRead::Read)
            while (reader.offersLeft())
                if (const auto group = reader.next())
                    offerable += *group ? 1 : 0;
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        const long peakKiB = statusKiB("VmHWM");
        std::printf("%d 0 %d %d %.6f %ld %ld -1 %ld\n", int(status), offerable, messages, seconds, peakKiB, startKiB,
                    statusKiB("VmRSS"));
        return 0;
    }
    pelvarin::GroupTable table;
    QElapsedTimer timer;
    timer.start();
    const pelvarin::LoadResult result =
        pelvarin::UnitDataLoad(table, QString::fromLocal8Bit(argv[1]), [&messages](const QString&) { ++messages; });
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const long peakKiB = statusKiB("VmHWM");
    const long heldKiB = statusKiB("VmRSS");

    int resaved = -1;
    if (argc >= 3 && result.ok())
        resaved = pelvarin::UnitDataSave(table, QString::fromLocal8Bit(argv[2])).ok ? 1 : 0;
    std::printf("%d %d %d %d %.6f %ld %ld %d %ld\n", int(result.status), result.line, int(table.UnitGroupNumber()),
                messages, seconds, peakKiB, startKiB, resaved, heldKiB);
    return 0;
}
