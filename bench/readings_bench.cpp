// Readings typed under the test graph: the acceptance chance for a share and
// the shares for a chance, at the sizes where they cost the most.
#include "bintexts.h"

#include "erkl.h"
#include "unit2.h"

#include <benchmark/benchmark.h>

using namespace Erkl;

namespace {

void UseRegion(double n, double p0, double low, double high, bool middle)
{
    ResetToolState();
    Unit2::ResetWindowState();
    ToolMode = Tool::Testgraf;
    SampleSizeReal = n;
    HypProportion = Proportion = p0;
    AcceptLow = low;
    AcceptHigh = high;
    Unit2::MiddleChosen = middle;
}

// y for x from the exact table at the largest size it serves.
void BM_ReadYTable5000(benchmark::State &state)
{
    UseRegion(5000, 0.5, 2430, 2570, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(Unit2::ReadY(QStringLiteral("0.49"), true));
}
BENCHMARK(BM_ReadYTable5000);

// x for y, middle region: the table at the hypothesis, then two bisections.
void BM_ReadXMiddle5000(benchmark::State &state)
{
    UseRegion(5000, 0.5, 2430, 2570, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(Unit2::ReadX(QStringLiteral("0.3")));
}
BENCHMARK(BM_ReadXMiddle5000);

// x for y where the curve never reaches y: every halving is spent.
void BM_ReadXUnreachable5000(benchmark::State &state)
{
    UseRegion(5000, 0.5, 0, 0, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(Unit2::ReadX(QStringLiteral("0.9")));
}
BENCHMARK(BM_ReadXUnreachable5000);

// x for y on the largest designed test, from the approximation.
void BM_ReadXLargest(benchmark::State &state)
{
    UseRegion(2147483647.0, 0.5, 1073700000, 1073783647, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(Unit2::ReadX(QStringLiteral("0.3")));
}
BENCHMARK(BM_ReadXLargest);

} // namespace
