// Load and save of the largest table the editor allows (50 groups of 50 units: 125,000 factors), each beside
// a floor: the least any loader or saver of the same file must do. The floor for loading reads the same
// bytes and parses every factor with std::from_chars; the floor for saving formats every factor with
// std::to_chars and writes the same bytes. The *Bytes variants leave the disk out and compare the
// processing alone.
#include "core/format/CommonFunction.h"
#include "core/model/NumberText.h"

#include <QFile>
#include <QTemporaryDir>

#include <charconv>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bench/LargestTable.h"

namespace {

using namespace pelvarin;

constexpr int Groups = 50;
constexpr int Units = 50;

// Factors with 15 significant digits over many magnitudes, both plain and exponent forms, and names in
// kanji and kana, so that the code page 932 converter has real work.
GroupTable largestTable()
{
    GroupTable table = bench::largestTable([](int i) { return QStringLiteral("単位%1").arg(i); });
    table.origin().encoding = TextEncoding::Cp932;
    return table;
}

struct Fixture
{
    QTemporaryDir dir;
    GroupTable table = largestTable();
    QByteArray bytes = dataFileBytes(table);
    QString path = dir.filePath(QStringLiteral("Pelvarin.dat"));
    std::vector<double> factors;   // in file order
    std::vector<QByteArray> heads; // each group's header line, encoded as the file holds it

    Fixture()
    {
        if (UnitDataSave(table, path).ok == false)
            throw std::runtime_error("cannot write the benchmark's data file");
        for (int k = 1; k <= Groups; ++k) {
            const clsUnitGroup& group = table.UnitGroup(k);
            QByteArray head;
            encodeText(group.HeaderLineForFile(), TextEncoding::Cp932, head);
            heads.push_back(head);
            for (int i = 1; i <= Units; ++i)
                for (int j = 1; j <= Units; ++j)
                    factors.push_back(group.Get_UnitConvVal(i, j));
        }
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

QByteArray readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Splits into lines and fields and parses every field of every factor line; header lines are only stepped over.
double floorParse(const QByteArray& bytes)
{
    const char* p = bytes.constData();
    const char* const end = p + bytes.size();
    double sum = 0;
    int line = 0;
    while (p < end) {
        const char* lineEnd = p;
        while (lineEnd < end && *lineEnd != '\r' && *lineEnd != '\n')
            ++lineEnd;
        ++line;
        // Line 1 is the count; then per group an empty line, the header and 50 factor lines.
        const int inGroup = (line - 2) % (Units + 2);
        if (line > 1 && inGroup >= 2) {
            const char* field = p;
            while (field < lineEnd) {
                double value = 0;
                const auto result = std::from_chars(field, lineEnd, value);
                sum += value;
                field = result.ptr + 1; // past the comma
            }
        }
        p = lineEnd;
        if (p < end && *p == '\r')
            ++p;
        if (p < end && *p == '\n')
            ++p;
    }
    return sum;
}

QByteArray floorFormat(const Fixture& f)
{
    QByteArray out;
    out.reserve(f.bytes.size());
    out += " 50 \r\n";
    char buffer[32];
    std::size_t next = 0;
    for (int k = 0; k < Groups; ++k) {
        out += "\r\n";
        out += f.heads[std::size_t(k)];
        for (int i = 0; i < Units; ++i) {
            out += "\r\n";
            for (int j = 0; j < Units; ++j) {
                if (j > 0)
                    out += ',';
                const auto result =
                    std::to_chars(buffer, buffer + sizeof buffer, f.factors[next++], std::chars_format::general, 15);
                // The data file's exponent is an upper-case E.
                for (char* c = buffer; c < result.ptr; ++c)
                    if (*c == 'e')
                        *c = 'E';
                out.append(buffer, result.ptr - buffer);
            }
        }
        out += "\r\n";
    }
    return out;
}

void writeWholeFile(const QString& path, const QByteArray& bytes)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        throw std::runtime_error("cannot write the floor's file");
    if (::write(fd, bytes.constData(), std::size_t(bytes.size())) != bytes.size())
        throw std::runtime_error("short write");
    ::close(fd);
}

void BM_UnitDataLoad(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        GroupTable table;
        const LoadResult result = UnitDataLoad(table, f.path, Notify());
        if (!result.ok())
            state.SkipWithError("the data file did not load");
        benchmark::DoNotOptimize(table.UnitGroup(Groups).Get_UnitConvVal(Units, 1));
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

void BM_LoadFloor(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        const QByteArray bytes = readWholeFile(f.path);
        benchmark::DoNotOptimize(floorParse(bytes));
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

void BM_UnitDataSave(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        const SaveResult result = UnitDataSave(f.table, f.path);
        if (!result.ok)
            state.SkipWithError("the data file was not written");
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

void BM_SaveFloor(benchmark::State& state)
{
    Fixture& f = fixture();
    const QString floorPath = f.dir.filePath(QStringLiteral("floor.dat"));
    for (auto _ : state)
        writeWholeFile(floorPath, floorFormat(f));
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

void BM_ReadDataBytes(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        GroupTable table;
        readDataBytes(f.bytes, table, Notify());
        benchmark::DoNotOptimize(table.UnitGroup(Groups).Get_UnitConvVal(Units, 1));
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

void BM_ParseFloor(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(floorParse(f.bytes));
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

void BM_DataFileBytes(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(dataFileBytes(f.table));
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

void BM_FormatFloor(benchmark::State& state)
{
    Fixture& f = fixture();
    if (floorFormat(f) != f.bytes)
        state.SkipWithError("the floor does not write the same bytes");
    for (auto _ : state)
        benchmark::DoNotOptimize(floorFormat(f));
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

BENCHMARK(BM_UnitDataLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnitDataSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDataBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataFileBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatFloor)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
