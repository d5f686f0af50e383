// Speed of the engine's longest computations: the Konfidens table (five
// confidence scans in a row) and the sample-size search near the table limit.
#include "erkl.h"
#include "straightconfscan.h"

#include <benchmark/benchmark.h>

namespace {

using ScanFunction = void (*)(double &, double &, double);

// The Konfidens table for 10000 red balls among 20000: every level scans from
// the original count, as the table restores it before each level.
void runKonfidensTable(benchmark::State &state, ScanFunction scan)
{
    for (auto _ : state) {
        Erkl::SampleSize = 20000;
        Erkl::SampleSizeReal = 20000;
        Erkl::ConfDecimals = 3;
        Erkl::ObservedCountOrig = 10000;
        for (double level : Erkl::ConfLevels) {
            Erkl::ObservedCount = Erkl::ObservedCountOrig;
            double lower = 0.0;
            double upper = 0.0;
            scan(lower, upper, level);
            benchmark::DoNotOptimize(lower);
            benchmark::DoNotOptimize(upper);
        }
    }
}

void BM_KonfidensTable_EngineScan(benchmark::State &state)
{
    runKonfidensTable(state, &Erkl::ConfidenceLimits);
}
BENCHMARK(BM_KonfidensTable_EngineScan)->Unit(benchmark::kMillisecond);

void BM_KonfidensTable_StraightScan(benchmark::State &state)
{
    runKonfidensTable(state, &StraightScan::ConfidenceLimits);
}
BENCHMARK(BM_KonfidensTable_StraightScan)->Unit(benchmark::kMillisecond);

// A width that needs about 90000 balls at p = 0.5 and 95 %.
void BM_SampleSizeForWidth_NearTableLimit(benchmark::State &state)
{
    int n = 0;
    for (auto _ : state) {
        Erkl::BoxProportion = 0.5;
        Erkl::Proportion = Erkl::BoxProportion;
        Erkl::MiddleChance = 0.95;
        Erkl::MiddleWidth = 0.00653;
        Erkl::InputCancelled = false;
        n = Erkl::SampleSizeForWidth();
        benchmark::DoNotOptimize(n);
    }
    state.counters["n"] = n;
}
BENCHMARK(BM_SampleSizeForWidth_NearTableLimit)->Unit(benchmark::kMillisecond);

void BM_BuildBinCdf_FullTable(benchmark::State &state)
{
    for (auto _ : state) {
        double p = 0.5;
        Erkl::BuildBinCdf(Erkl::MaxTableSize, p);
        benchmark::DoNotOptimize(Erkl::BinCdf[Erkl::MaxTableSize / 2]);
    }
}
BENCHMARK(BM_BuildBinCdf_FullTable)->Unit(benchmark::kMicrosecond);

} // namespace
