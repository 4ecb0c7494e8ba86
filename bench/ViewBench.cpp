// What the daily-use windows do on every key press, on the largest table the editor allows (50 groups
// of 50 units): the unit search over every name, and the all-units table's redraw for a group of 50
// units. Each must stay well inside one frame (16 ms) to feel immediate. The consistency check of the
// whole table is measured too (it runs once per menu choice, not per key).
#include "core/uses/ConsistencyCheck.h"
#include "core/uses/UnitSearch.h"
#include "ui/view/ConversionFace.h"
#include "ui/view/frmAllUnits.h"

#include <QApplication>

#include <cmath>
#include <random>

#include <benchmark/benchmark.h>

#include "bench/LargestTable.h"

namespace {

using namespace pelvarin;

// Names in kanji, katakana and Latin letters, so the folding (NFKC, case, kana) has real work.
GroupTable largestTable()
{
    return bench::largestTable(
        [](int i) { return i % 2 ? QStringLiteral("ﾀﾝｲ%1Km").arg(i) : QStringLiteral("ﾒｰﾄﾙ%1").arg(i); });
}

const GroupTable& table()
{
    static const GroupTable built = largestTable();
    return built;
}

void BM_SearchUnits(benchmark::State& state, const char16_t* query)
{
    const QString text = QString::fromUtf16(query);
    std::size_t found = 0;
    for (auto _ : state) {
        found = searchUnits(table(), text).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = double(found);
}
BENCHMARK_CAPTURE(BM_SearchUnits, one_per_group, u"めーとる50")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchUnits, half_of_all, u"km")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchUnits, none, u"xyz")->Unit(benchmark::kMillisecond);

// The main window as the all-units window sees it: group 1, unit 1, a value.
class StillMainForm : public ConversionFace
{
public:
    Selection currentSelection() const override { return {1, 1, 1}; }
    QString currentValueText() const override { return QStringLiteral("1234.5"); }
    void choosePrevUnit(int) override {}
    void chooseAfterUnit(int) override {}
    void MainForm_init(int, int, int) override {}
};

void BM_AllUnitsRedraw(benchmark::State& state)
{
    StillMainForm mainForm;
    frmAllUnits window(table(), mainForm);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        window.redraw();
        window.repaint(); // the redraw is only done once it is on screen
    }
}
BENCHMARK(BM_AllUnitsRedraw)->Unit(benchmark::kMillisecond);

void BM_ConsistencyCheck(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(checkConsistency(table()).size());
}
BENCHMARK(BM_ConsistencyCheck)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
