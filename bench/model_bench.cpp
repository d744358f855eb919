// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Speed of the throw model: one drawing's reading, results and texts, the
// stepping of the reference curves, and the worst inputs the program bounds.
// Built once per arithmetic path (model_bench on the build's path, and on x86
// model_bench_soft beside it); the context line names the path.
#include "throw/format.h"
#include "throw/frame.h"
#include "throw/reading.h"
#include "throw/throw.h"
#include "throw/trajectory.h"

#include <benchmark/benchmark.h>

using namespace vrh;

namespace {

constexpr PlotGeometry kStandard{485, 421};

struct Row {
    const char *v0;
    const char *k;
};
constexpr Row kReference[] = {{"10", "0.008"}, {"10", "0"}, {"20", "0.008"}, {"10", "0.1"}};

// Stops where the drawing stops on the picture.
bool KeepWithinPicture(const CurveStep &s)
{
    benchmark::DoNotOptimize(s.point);
    return CurveCanStillBeSeen(s.point.x, kPictureWidth);
}

void ReadComputeFormat(benchmark::State &state)
{
    for (auto _ : state) {
        const Real v0 = *ReadReal("10");
        const Real k = *ReadReal("0.008");
        const ThrowResults r = ComputeThrow(v0);
        benchmark::DoNotOptimize(k);
        benchmark::DoNotOptimize(FormatResult(r.t_v));
        benchmark::DoNotOptimize(FormatResult(r.h_max));
    }
}
BENCHMARK(ReadComputeFormat);

// Per step: items_per_second is steps per second.
void TraceReference(benchmark::State &state)
{
    const Row row = kReference[state.range(0)];
    const Real v0 = *ReadReal(row.v0);
    const Real k = *ReadReal(row.k);
    const ThrowResults r = ComputeThrow(v0);
    std::int64_t steps = 0;
    for (auto _ : state) {
        TraceCurve(v0, k, r, kStandard, [&](const CurveStep &s) {
            ++steps;
            return KeepWithinPicture(s);
        });
    }
    state.SetItemsProcessed(steps);
    state.SetLabel(std::string("v0 ") + row.v0 + ", k " + row.k);
}
BENCHMARK(TraceReference)->DenseRange(0, 3);

// Everything the model does for one drawing of the first reference row.
void WholeReferenceDrawing(benchmark::State &state)
{
    for (auto _ : state) {
        const Real v0 = *ReadReal("10");
        const Real k = *ReadReal("0.008");
        const ThrowResults r = ComputeThrow(v0);
        benchmark::DoNotOptimize(FormatResult(r.t_v));
        benchmark::DoNotOptimize(FormatResult(r.h_max));
        TraceCurve(v0, k, r, kStandard, KeepWithinPicture);
        benchmark::DoNotOptimize(TimeTicks(r, kStandard));
    }
}
BENCHMARK(WholeReferenceDrawing);

// The worst bounded inputs: a curve that never lands (stopped at the right
// edge, and without a receiver's stop at the model's own step limit), and a
// flight of about 2^62 seconds (one tick per column, each found by search).
void NeverLandsStoppedAtEdge(benchmark::State &state)
{
    const Real v0 = *ReadReal("2");
    const Real k = *ReadReal("-0.25");
    const ThrowResults r = ComputeThrow(v0);
    for (auto _ : state)
        TraceCurve(v0, k, r, kStandard, KeepWithinPicture);
}
BENCHMARK(NeverLandsStoppedAtEdge);

void NeverLandsStepLimit(benchmark::State &state)
{
    const Real v0 = *ReadReal("2");
    const Real k = *ReadReal("-0.25");
    const ThrowResults r = ComputeThrow(v0);
    for (auto _ : state)
        TraceCurve(v0, k, r, kStandard, [](const CurveStep &) { return true; });
    state.SetItemsProcessed(state.iterations() * kMaxCurveSteps);
}
BENCHMARK(NeverLandsStepLimit)->Unit(benchmark::kMillisecond);

void TicksOfAHugeFlight(benchmark::State &state)
{
    const ThrowResults r = ComputeThrow(*ReadReal("2.2e19")); // t_flight about 4.5e18 s
    for (auto _ : state)
        benchmark::DoNotOptimize(TimeTicks(r, kStandard));
}
BENCHMARK(TicksOfAHugeFlight)->Unit(benchmark::kMicrosecond);

// Which arithmetic path these figures belong to.
const bool kPathNamed = (benchmark::AddCustomContext("arithmetic", ArithmeticPathName()), true);

} // namespace
