// The slowest accepted inputs of the tools and readings that answer at once:
// the Konfidens table, the sample-size search and the largest-middle-region
// reading, each at the inputs known to be slow, plus a sweep per routine over
// its accepted range (grid and random) that times every input once and
// reports the slowest it met (label and counters "ms", "input").
#include "bincharts.h"
#include "bintexts.h"
#include "erkl.h"
#include "unit2.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <array>

#include <ctime>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// The three routines, each as the window runs it.

void konfidensTable(int n, int x)
{
    Erkl::SampleSize = n;
    Erkl::SampleSizeReal = n;
    Erkl::ObservedCount = x;
    Erkl::ObservedPercentText.clear();
    benchmark::DoNotOptimize(Unit2::KonfidensTable());
}

int sampleSizeForWidth(double p, double chance, double width)
{
    Erkl::BoxProportion = p;
    Erkl::Proportion = p;
    Erkl::MiddleChance = chance;
    Erkl::MiddleWidth = width;
    Erkl::InputCancelled = false;
    return Erkl::SampleSizeForWidth();
}

// The model as the BIN-Model tools leave it: the table built and the 50 %
// region known; the reading is then timed alone.
void useModel(int n, double p)
{
    Erkl::SampleSizeReal = n;
    Erkl::Proportion = p;
    Erkl::BuildBinCdf(n, p);
    Erkl::MiddleRegion(Unit2::Mid50Low, Unit2::Mid50High, 0.5);
}

void largestMiddleWithout(int x)
{
    benchmark::DoNotOptimize(Unit2::LargestMiddleWithout(QString::number(x)));
}

// ---------------------------------------------------------------------------
// The known slow inputs.

void BM_Konfidens_GapCount(benchmark::State &state)
{
    for (auto _ : state)
        konfidensTable(20000, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_Konfidens_GapCount)->Arg(16)->Arg(19984)->Arg(131)->Unit(benchmark::kMillisecond);

void BM_Konfidens_HalfRed(benchmark::State &state)
{
    for (auto _ : state)
        konfidensTable(20000, 10000);
}
BENCHMARK(BM_Konfidens_HalfRed)->Unit(benchmark::kMillisecond);

void BM_SampleSizeForWidth_ManySizes(benchmark::State &state)
{
    int n = 0;
    for (auto _ : state)
        n = sampleSizeForWidth(0.4988, 0.5, 0.002191);
    state.counters["n"] = n;
}
BENCHMARK(BM_SampleSizeForWidth_ManySizes)->Unit(benchmark::kMillisecond);

// Observation 0, and the count just below the 50 % region, which every
// larger region holds, so that the reading walks half the levels.
void runReading(benchmark::State &state, int n, double p)
{
    useModel(n, p);
    const int x = state.range(0) == 0 ? 0 : Unit2::Mid50Low - 1;
    for (auto _ : state)
        largestMiddleWithout(x);
    state.counters["x"] = x;
}

void BM_LargestMiddleWithout_ModelUnknown(benchmark::State &state)
{
    runReading(state, 98135, 0.99);
}
BENCHMARK(BM_LargestMiddleWithout_ModelUnknown)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LargestMiddleWithout_ModelKnown(benchmark::State &state)
{
    runReading(state, 50000, 0.9999);
}
BENCHMARK(BM_LargestMiddleWithout_ModelKnown)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// BIN-Model with the size known, from OK to what its chart shows: the table
// at the largest size, its bars and its middle regions, for a share of one
// half (Arg 5000) and shares near the ends (Arg 10, 9990), in ten-thousandths.
void BM_ModelChart_LargestSize(benchmark::State &state)
{
    const double share = static_cast<double>(state.range(0)) / 10000;
    Erkl::SampleSizeReal = Erkl::MaxTableSize;
    for (auto _ : state) {
        double p = share;
        Erkl::Proportion = p;
        Erkl::BuildBinCdf(Erkl::MaxTableSize, p);
        benchmark::DoNotOptimize(Unit2::GroupDistribution());
        benchmark::DoNotOptimize(Unit2::MiddleRegionsAtLevels());
    }
}
BENCHMARK(BM_ModelChart_LargestSize)->Arg(5000)->Arg(10)->Arg(9990)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------
// Sweeps: each input timed once in processor time; the slowest is reported.

double cpuMilliseconds(const std::function<void()> &run)
{
    const std::clock_t start = std::clock();
    run();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

struct Slowest {
    double ms = -1;
    std::string input;
    void consider(double t, const std::string &what)
    {
        if (t > ms) {
            ms = t;
            input = what;
        }
    }
    void report(benchmark::State &state) const
    {
        state.counters["slowest_ms"] = ms;
        state.SetLabel(input);
    }
};

// Counts of the Konfidens table at sizes from the smallest accepted (5, where
// the finer grid is scanned without a quick judgement) to the largest: ends,
// the middle and the gaps below the first grid shares, with their mirrors,
// plus random counts.
void BM_Konfidens_Sweep(benchmark::State &state)
{
    Slowest slowest;
    std::mt19937 random(14);
    for (auto _ : state) {
        for (int n : {5, 6, 7, 10, 20, 57, 100, 200, 500, 999, 1000, 5000, 12345, 20000}) {
            std::vector<int> counts{0, 1, 2, n / 2, n / 10};
            for (int x : {16, 24, 35, 54, 92, 131, 150, 170})
                if (x <= n)
                    counts.push_back(x);
            for (int i = 0; i < 3; ++i)
                counts.push_back(std::uniform_int_distribution<int>(0, n)(random));
            for (int x : std::vector<int>(counts))
                counts.push_back(n - x);
            for (int x : counts)
                slowest.consider(cpuMilliseconds([&] { konfidensTable(n, x); }),
                                 "n=" + std::to_string(n) + " x=" + std::to_string(x));
        }
    }
    slowest.report(state);
}
BENCHMARK(BM_Konfidens_Sweep)->Unit(benchmark::kMillisecond)->Iterations(1);

// Shares near and far from one half, every fifth level, widths that need
// sizes up to the table.
void BM_SampleSizeForWidth_Sweep(benchmark::State &state)
{
    Slowest slowest;
    std::mt19937 random(14);
    std::vector<std::array<double, 3>> inputs;
    for (double p : {0.0001, 0.01, 0.3, 0.4988, 0.5, 0.9})
        for (double chance : {0.5, 0.75, 0.95, 0.999})
            for (double width : {0.001, 0.0022, 0.01, 0.1})
                inputs.push_back({p, chance, width});
    for (int i = 0; i < 20; ++i)
        inputs.push_back({std::uniform_real_distribution<double>(0.0001, 0.9999)(random),
                          std::uniform_real_distribution<double>(0.5, 0.999)(random),
                          std::uniform_real_distribution<double>(0.001, 0.02)(random)});
    for (auto _ : state) {
        for (const auto &in : inputs)
            slowest.consider(cpuMilliseconds([&] { benchmark::DoNotOptimize(sampleSizeForWidth(in[0], in[1], in[2])); }),
                             "p=" + std::to_string(in[0]) + " chance=" + std::to_string(in[1])
                                 + " width=" + std::to_string(in[2]));
    }
    slowest.report(state);
}
BENCHMARK(BM_SampleSizeForWidth_Sweep)->Unit(benchmark::kMillisecond)->Iterations(1);

// Models up to the table's size with shares at both ends, observations at
// both ends of the range and just outside the 50 % region.
void BM_LargestMiddleWithout_Sweep(benchmark::State &state)
{
    Slowest slowest;
    std::mt19937 random(14);
    std::vector<std::pair<int, double>> models;
    for (int n : {2, 1000, 50000, 98135, 100000})
        for (double p : {0.0001, 0.01, 0.5, 0.99, 0.9999})
            models.push_back({n, p});
    for (int i = 0; i < 10; ++i)
        models.push_back({std::uniform_int_distribution<int>(2, 100000)(random),
                          std::uniform_real_distribution<double>(0.0001, 0.9999)(random)});
    for (auto _ : state) {
        for (const auto &[n, p] : models) {
            useModel(n, p);
            for (int x : {0, n, Unit2::Mid50Low - 1, Unit2::Mid50High + 1}) {
                if (x < 0 || x > n)
                    continue;
                slowest.consider(cpuMilliseconds([&] { largestMiddleWithout(x); }),
                                 "n=" + std::to_string(n) + " p=" + std::to_string(p) + " x=" + std::to_string(x));
            }
        }
    }
    slowest.report(state);
}
BENCHMARK(BM_LargestMiddleWithout_Sweep)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
