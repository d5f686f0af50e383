// Speed of the BIN-Test design. Its slow designs are those that step through
// every even size up to 5000, one exact table each, because the approximate
// check keeps refusing the exact regions (acceptance chances just above one
// half with requirements close on both sides); the sweep looks for the
// slowest over a grid of inputs and names it.
#include "erkl.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Inputs {
    double p0;
    double chance;
    std::vector<Erkl::Interval> requirements; // (share x, highest chance y)
};

Erkl::DesignOutcome designFor(const Inputs &in)
{
    Erkl::HypProportion = in.p0;
    Erkl::AcceptChance = in.chance;
    Erkl::AltCount = static_cast<int>(in.requirements.size());
    for (std::size_t i = 0; i < in.requirements.size(); ++i)
        Erkl::ConfRows[i] = in.requirements[i];
    return Erkl::DesignBinTest();
}

void runDesign(benchmark::State &state, const Inputs &in)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(designFor(in));
    state.counters["n"] = Erkl::SampleSizeReal;
}

// The slowest design found by sweeping such inputs: about 2500 exact tables
// on the way to 5000, then the approximate sizes up to 7890.
void BM_DesignBinTest_Slowest(benchmark::State &state)
{
    runDesign(state, {0.5, 0.505, {{0.497, 0.45}, {0.503, 0.45}}});
}
BENCHMARK(BM_DesignBinTest_Slowest)->Unit(benchmark::kMillisecond);

// A design at the start of the exact sizes.
void BM_DesignBinTest_Small(benchmark::State &state)
{
    runDesign(state, {0.5, 0.95, {{0.3, 0.1}, {0.7, 0.1}}});
}
BENCHMARK(BM_DesignBinTest_Small)->Unit(benchmark::kMicrosecond);

// Nearly a thousand million balls, from the approximation only.
void BM_DesignBinTest_NearlyAThousandMillion(benchmark::State &state)
{
    runDesign(state, {0.5, 0.999, {{0.5001, 0.001}}});
}
BENCHMARK(BM_DesignBinTest_NearlyAThousandMillion)->Unit(benchmark::kMicrosecond);

// One pass over a grid of hypotheses, chances and requirements on either or
// both sides; reports the slowest design (processor time, ms) and its inputs.
void BM_DesignBinTest_Sweep(benchmark::State &state)
{
    double slowest = 0.0;
    std::string slowestInputs;
    int designs = 0;
    for (auto _ : state) {
        for (double p0 : {0.01, 0.1, 0.3, 0.5, 0.7, 0.99}) {
            for (double chance : {0.5, 0.505, 0.95, 0.999}) {
                for (double distance : {0.001, 0.003, 0.01, 0.05}) {
                    for (double y : {0.001, 0.05, 0.45, 0.5}) {
                        const double below = p0 - distance;
                        const double above = p0 + distance;
                        std::vector<Inputs> sides;
                        if (above < 1)
                            sides.push_back({p0, chance, {{above, y}}});
                        if (below > 0)
                            sides.push_back({p0, chance, {{below, y}}});
                        if (above < 1 && below > 0)
                            sides.push_back({p0, chance, {{below, y}, {above, y}}});
                        for (const Inputs &in : sides) {
                            // Processor time, so that other work on the machine does not count.
                            const std::clock_t start = std::clock();
                            benchmark::DoNotOptimize(designFor(in));
                            const double ms = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
                            ++designs;
                            if (ms > slowest) {
                                slowest = ms;
                                char text[200];
                                const Erkl::Interval &last = in.requirements.back();
                                std::snprintf(text, sizeof text,
                                              "slowest: p0 %g, chance %g, (%g, %g), (%g, %g), n %.0f", in.p0,
                                              in.chance, in.requirements[0].Low, in.requirements[0].High,
                                              last.Low, last.High, Erkl::SampleSizeReal);
                                slowestInputs = text;
                            }
                        }
                    }
                }
            }
        }
    }
    state.counters["designs"] = designs;
    state.counters["slowest_ms"] = slowest;
    state.SetLabel(slowestInputs);
}
BENCHMARK(BM_DesignBinTest_Sweep)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
