// What the daily-use windows do on every key press, on the largest table the editor allows (50 groups
// of 50 units): the unit search over every name, the reading of the longest expression a value may be,
// and the all-units table's redraw for a group of 50 units, with a number or an expression as the value.
// Each must stay well inside one frame (16 ms) to feel immediate. The consistency check of the whole table
// is measured too (it runs once per menu choice, not per key).
#include "core/model/NumberText.h"
#include "core/model/ValueExpression.h"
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

// A table of the same size with the names users say for every unit: each is one of the bundled names with readings or
// aliases, in groups of no measure word, which take every reading and alias the table holds.
const GroupTable& saidTable()
{
    static const GroupTable built = bench::largestTable([](int i) {
        static const char16_t* const names[] = {
            u"m",  u"km",  u"cm",   u"mm", u"in",        u"ft", u"yd", u"mile", u"分",      u"町",
            u"畳", u"坪",  u"m2",   u"m3", u"L",         u"mL", u"kg", u"g",    u"t",       u"lb",
            u"oz", u"尺",  u"寸",   u"間", u"段(反)",    u"斗", u"升", u"合",   u"勺",      u"石",
            u"Pa", u"hPa", u"atm",  u"J",  u"cal",       u"W",  u"PS", u"Hz",   u"B",       u"rad",
            u"度", u"秒",  u"時間", u"日", u"年(365日)", u"ha", u"a",  u"acre", u"gal(US)", u"N・m"};
        return QString::fromUtf16(names[(i - 1) % std::size(names)]);
    });
    return built;
}

void BM_SearchUnits(benchmark::State& state, const GroupTable& (*searched)(), const char16_t* query)
{
    const QString text = QString::fromUtf16(query);
    std::size_t found = 0;
    for (auto _ : state) {
        found = searchUnits(searched(), text).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = double(found);
}
BENCHMARK_CAPTURE(BM_SearchUnits, one_per_group, table, u"めーとる50")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchUnits, half_of_all, table, u"km")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchUnits, none, table, u"xyz")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchUnits, said_by_alias, saidTable, u"めーとる")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchUnits, said_one_kana, saidTable, u"と")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchUnits, said_none, saidTable, u"xyz")->Unit(benchmark::kMillisecond);

// Expressions of exactly MaxExpressionCharacters characters, made of piece over and over, the rest a long
// last number: every operator, parentheses, marks and decimals, or the sum of fractions whose denominators
// share no factor, whose exact value grows the most digits.
QString longExpression(const QString& piece)
{
    QString text;
    while (characterCount(text) + characterCount(piece) < MaxExpressionCharacters)
        text += piece;
    return text + QString(MaxExpressionCharacters - characterCount(text), u'7');
}

const QString& mixedExpression()
{
    static const QString text = longExpression(QStringLiteral("(1234.5678/9.87654321+3万)×(0.75-1e-3)÷7－"));
    return text;
}

const QString& primeFractions()
{
    static const QString text = longExpression(QStringLiteral("1/997+1/991-1/983+1/977*"));
    return text;
}

void BM_ReadExpression(benchmark::State& state, const QString& (*text)())
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readValueExpression(text()).status);
    state.counters["ok"] = double(readValueExpression(text()).status == ExpressionValue::Ok);
}
BENCHMARK_CAPTURE(BM_ReadExpression, mixed_256, mixedExpression)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReadExpression, prime_fractions_256, primeFractions)->Unit(benchmark::kMicrosecond);

// The main window as the all-units window sees it: group 1, unit 1, a value.
class StillMainForm : public ConversionFace
{
public:
    explicit StillMainForm(QString value)
        : m_value(std::move(value))
    {}
    Selection currentSelection() const override { return {1, 1, 1}; }
    QString currentValueText() const override { return m_value; }
    void choosePrevUnit(int) override {}
    void chooseAfterUnit(int) override {}
    void MainForm_init(int, int, int) override {}

private:
    QString m_value;
};

void BM_AllUnitsRedraw(benchmark::State& state, const QString& (*value)())
{
    StillMainForm mainForm(value());
    frmAllUnits window(table(), mainForm);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        window.redraw();
        window.repaint(); // the redraw is only done once it is on screen
    }
}

const QString& plainValue()
{
    static const QString text = QStringLiteral("1234.5");
    return text;
}

const QString& shortExpression()
{
    static const QString text = QStringLiteral("(1.2+0.8)×3万/7");
    return text;
}
BENCHMARK_CAPTURE(BM_AllUnitsRedraw, value, plainValue)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AllUnitsRedraw, expression, shortExpression)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AllUnitsRedraw, expression_256, mixedExpression)->Unit(benchmark::kMillisecond);

// The first redraw after the group changed, when every factor's reading is computed anew. The factors are
// those a file holds: the 15-digit roundings of short fractions (sizes n/d x 10^k, n and d below 1000), the
// case where the reading rule finds a fraction for nearly every factor and tries every product of two.
void BM_AllUnitsRedrawAfterChange(benchmark::State& state)
{
    std::mt19937_64 random(2);
    std::uniform_int_distribution<int> part(1, 999);
    std::uniform_int_distribution<int> power(-6, 6);
    std::vector<double> size;
    QList<StoredName> names;
    for (int i = 1; i <= clsUnitGroup::MaxUnits; ++i) {
        names << StoredName(QStringLiteral("u%1").arg(i));
        size.push_back(double(part(random)) / part(random) * std::pow(10.0, power(random)));
    }
    GroupTable fractions;
    fractions.append(clsUnitGroup::fromNamesAndFactors(StoredName(QStringLiteral("比")), names, [&size](int i, int j) {
        return i == j ? 1.0 : *readNumericText(numberText(size[std::size_t(i - 1)] / size[std::size_t(j - 1)]));
    }));
    StillMainForm mainForm(plainValue());
    frmAllUnits window(fractions, mainForm);
    window.show();
    QApplication::processEvents();
    clsUnitGroup& group = fractions.UnitGroup(1);
    const double first = group.Get_UnitConvVal(1, 2);
    for (auto _ : state) {
        group.Input_UnitConvVal(1, 2, first); // a change to the group: its readings are computed anew
        window.redraw();
        window.repaint();
    }
}
BENCHMARK(BM_AllUnitsRedrawAfterChange)->Unit(benchmark::kMillisecond);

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
