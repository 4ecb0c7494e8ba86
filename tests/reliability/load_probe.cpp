// Loads one data file in a process of its own and prints the outcome with the time it took and the
// process's peak memory, so a test can measure a hostile file without its own memory in the figure.
//   reliability_load_probe FILE [RESAVED]
// prints: status line groups messages seconds peak_kib start_kib [resaved_ok]
#include "core/CommonFunction.h"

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
        std::fprintf(stderr, "usage: reliability_load_probe FILE [RESAVED]\n");
        return 2;
    }
    const long startKiB = statusKiB("VmHWM");
    int messages = 0;
    pelvarin::GroupTable table;
    QElapsedTimer timer;
    timer.start();
    const pelvarin::LoadResult result =
        pelvarin::UnitDataLoad(table, QString::fromLocal8Bit(argv[1]), [&messages](const QString&) { ++messages; });
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const long peakKiB = statusKiB("VmHWM");

    int resaved = -1;
    if (argc >= 3 && result.ok())
        resaved = pelvarin::UnitDataSave(table, QString::fromLocal8Bit(argv[2])).ok ? 1 : 0;
    std::printf("%d %d %d %d %.6f %ld %ld %d\n", int(result.status), result.line, int(table.UnitGroupNumber()),
                messages, seconds, peakKiB, startKiB, resaved);
    return 0;
}
