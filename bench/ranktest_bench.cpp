// Speed of the rank test's exact path at its largest: 20 observations in
// sample 1, U just below 150 with a tie, and a sample 2 of a few dozen or of
// two billion (a grouped test's counts have no bound; parts larger than U add
// nothing to the count, so the size of sample 2 must not matter).
#include "tst_erkl.h"

#include <benchmark/benchmark.h>

namespace {

void runExactPValue(benchmark::State &state)
{
    for (auto _ : state) {
        Tst_erkl::N1 = 20;
        Tst_erkl::N2 = static_cast<int>(state.range(0));
        Tst_erkl::RankSum1 = 149.5 + 20 * 21 / 2.0;
        Tst_erkl::RankTestPValue();
        benchmark::DoNotOptimize(Tst_erkl::PValuePercent);
    }
}
BENCHMARK(runExactPValue)->Arg(20)->Arg(150)->Arg(2147483647)->Unit(benchmark::kMicrosecond);

} // namespace
