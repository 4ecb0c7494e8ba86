// The save of the largest table the file format allows (32767 groups of 50 units, about 170 MB as a data
// file), measured in a process of its own: how long it takes and how much memory it needs beyond the
// table itself, for a replacing save and for a save in place (a file with a second name).
//   bench_save_memory FOLDER [GROUPS]
// prints one line per save: kind, seconds, file bytes, table KiB, peak KiB above the table.
#include "core/format/CommonFunction.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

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

// Lowers the peak mark to what the process holds now, so the next peak is the save's own.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

pelvarin::clsUnitGroup clsUnitGroupFor(int k, const QList<pelvarin::StoredName>& names)
{
    return pelvarin::clsUnitGroup::fromNamesAndFactors(pelvarin::StoredName(QStringLiteral("群%1").arg(k % 100000)),
                                                       names, [](int, int) { return 1.0; });
}

pelvarin::GroupTable hugeTable(int groups)
{
    pelvarin::GroupTable table;
    constexpr int Units = 50;
    QList<pelvarin::StoredName> names;
    for (int i = 1; i <= Units; ++i)
        names << pelvarin::StoredName(QStringLiteral("u%1").arg(i));
    for (int k = 1; k <= groups; ++k)
        table.append(clsUnitGroupFor(k, names));
    return table;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_save_memory FOLDER [GROUPS]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int groups = argc >= 3 ? std::atoi(argv[2]) : 32767;
    pelvarin::GroupTable table = hugeTable(groups);
    const QString target = QDir(folder).filePath(QStringLiteral("Pelvarin.dat"));
    const QString second = QDir(folder).filePath(QStringLiteral("second-name.dat"));
    QFile::remove(target);
    QFile::remove(second);

    for (const char* kind : {"replace-new", "replace", "in-place"}) {
        if (std::string(kind) == "in-place")
            ::link(QFile::encodeName(target).constData(), QFile::encodeName(second).constData());
        resetPeak();
        const long before = statusKiB("VmRSS");
        QElapsedTimer timer;
        timer.start();
        const pelvarin::SaveResult saved = pelvarin::UnitDataSave(table, target);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        const long peak = statusKiB("VmHWM");
        std::printf("%s ok=%d in_place=%d seconds=%.2f bytes=%lld table_kib=%ld peak_above_table_kib=%ld\n", kind,
                    int(saved.ok), int(saved.inPlace), seconds, static_cast<long long>(QFile(target).size()), before,
                    peak - before);
        std::fflush(stdout);
    }
    QFile::remove(target);
    QFile::remove(second);
    return 0;
}
