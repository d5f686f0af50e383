// Speed of BIN-Test from OK to the drawn result: the design, then the test
// graph. The slow designs step through every even size up to 5000 because
// the approximate check keeps refusing the exact regions (acceptance chances
// just above one half with requirements close on both sides); each of those
// sizes once cost a full table, which the step-by-step design still builds,
// for comparison. The sweep looks for the slowest design over a grid and over
// random inputs of the dialog's ranges and names it.
#include "erkl.h"
#include "recordingcanvas.h"
#include "straightbintest.h"
#include "testgraph.h"
#include "unit2.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

struct Inputs {
    double p0;
    double chance;
    std::vector<Erkl::Interval> requirements; // (share x, highest chance y)
};

Erkl::DesignOutcome designFor(const Inputs &in, Erkl::DesignOutcome (*designer)() = &Erkl::DesignBinTest)
{
    Erkl::HypProportion = in.p0;
    Erkl::AcceptChance = in.chance;
    Erkl::AltCount = static_cast<int>(in.requirements.size());
    for (std::size_t i = 0; i < in.requirements.size(); ++i)
        Erkl::ConfRows[i] = in.requirements[i];
    return designer();
}

void runDesign(benchmark::State &state, const Inputs &in)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(designFor(in));
    state.counters["n"] = Erkl::SampleSizeReal;
}

// The design that once took longest: every even size up to 5000 tried, then
// the approximate sizes up to 7890.
const Inputs EveryEvenSize{0.5, 0.505, {{0.497, 0.45}, {0.503, 0.45}}};

void BM_DesignBinTest_Slowest(benchmark::State &state)
{
    runDesign(state, EveryEvenSize);
}
BENCHMARK(BM_DesignBinTest_Slowest)->Unit(benchmark::kMillisecond);

// The same design with a full table for every size up to 5000.
void BM_DesignBinTest_Slowest_StepByStep(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(designFor(EveryEvenSize, &StraightDesign::DesignBinTest));
    state.counters["n"] = Erkl::SampleSizeReal;
}
BENCHMARK(BM_DesignBinTest_Slowest_StepByStep)->Unit(benchmark::kMillisecond);

// OK to the drawn result: the design, then its test graph with the details'
// automatic range (Arg 1) or over 0..1 (Arg 0).
void BM_BinTest_DesignAndGraph_Slowest(benchmark::State &state)
{
    Erkl::ResetToolState();
    Unit2::ResetWindowState();
    Erkl::ToolMode = Erkl::Tool::BinTest;
    Erkl::InputCancelled = false; // as after OK
    Unit2::ShowDetails = state.range(0) == 1;
    Platform::RecordingCanvas canvas;
    for (auto _ : state) {
        canvas.ops.clear();
        designFor(EveryEvenSize);
        if (Unit2::DrawTestGraph(canvas, Erkl::AcceptLow, Erkl::AcceptHigh) != Unit2::TestGraphOutcome::Drawn) {
            state.SkipWithError("the test graph was not drawn");
            break;
        }
    }
    state.counters["n"] = Erkl::SampleSizeReal;
    state.counters["lines"] = static_cast<double>(canvas.lines().size());
}
BENCHMARK(BM_BinTest_DesignAndGraph_Slowest)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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

// The slowest design of a sweep, by processor time so that other work on the
// machine does not count.
class Slowest {
public:
    void time(const Inputs &in)
    {
        const std::clock_t start = std::clock();
        benchmark::DoNotOptimize(designFor(in));
        const double ms = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        ++designs;
        if (ms <= slowestMs)
            return;
        slowestMs = ms;
        char text[200];
        const Erkl::Interval &last = in.requirements.back();
        std::snprintf(text, sizeof text, "slowest: p0 %g, chance %g, (%g, %g), (%g, %g), n %.0f", in.p0, in.chance,
                      in.requirements[0].Low, in.requirements[0].High, last.Low, last.High, Erkl::SampleSizeReal);
        inputs = text;
    }
    void report(benchmark::State &state) const
    {
        state.counters["designs"] = designs;
        state.counters["slowest_ms"] = slowestMs;
        state.SetLabel(inputs);
    }

private:
    double slowestMs = 0.0;
    std::string inputs;
    int designs = 0;
};

// One pass over a grid of hypotheses, chances and requirements on either or
// both sides; reports the slowest design (processor time, ms) and its inputs.
void BM_DesignBinTest_Sweep(benchmark::State &state)
{
    Slowest slowest;
    for (auto _ : state) {
        for (double p0 : {0.01, 0.1, 0.3, 0.5, 0.7, 0.99}) {
            for (double chance : {0.5, 0.505, 0.95, 0.999}) {
                for (double distance : {0.001, 0.003, 0.01, 0.05}) {
                    for (double y : {0.001, 0.05, 0.45, 0.5}) {
                        const double below = p0 - distance;
                        const double above = p0 + distance;
                        if (above < 1)
                            slowest.time({p0, chance, {{above, y}}});
                        if (below > 0)
                            slowest.time({p0, chance, {{below, y}}});
                        if (above < 1 && below > 0)
                            slowest.time({p0, chance, {{below, y}, {above, y}}});
                    }
                }
            }
        }
    }
    slowest.report(state);
}
BENCHMARK(BM_DesignBinTest_Sweep)->Unit(benchmark::kMillisecond)->Iterations(1);

// Random inputs over the dialog's ranges (hypothesis 0.001..0.999, chance
// 0.5..0.999, requirement chances 0.001..0.5), one or two requirements at
// distances from 0.0005 to 0.1 spread evenly on a log scale.
void BM_DesignBinTest_RandomSweep(benchmark::State &state)
{
    Slowest slowest;
    std::mt19937 random(20261212);
    std::uniform_real_distribution<double> hypothesis(0.001, 0.999);
    std::uniform_real_distribution<double> chance(0.5, 0.999);
    std::uniform_real_distribution<double> highest(0.001, 0.5);
    std::uniform_real_distribution<double> logDistance(std::log(0.0005), std::log(0.1));
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            const double p0 = std::nearbyint(hypothesis(random) * 1000) / 1000;
            const double c = std::nearbyint(chance(random) * 1000) / 1000;
            const double below = p0 - std::exp(logDistance(random));
            const double above = p0 + std::exp(logDistance(random));
            const double y1 = highest(random);
            const double y2 = highest(random);
            if (below > 0 && above < 1)
                slowest.time({p0, c, {{below, y1}, {above, y2}}});
            else if (below > 0)
                slowest.time({p0, c, {{below, y1}}});
            else if (above < 1)
                slowest.time({p0, c, {{above, y2}}});
        }
    }
    slowest.report(state);
}
BENCHMARK(BM_DesignBinTest_RandomSweep)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
