// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Speed of the portable extended arithmetic (numbers/soft_extended): each
// operation on independent operands of the throw's usual sizes (1e-3..1e3),
// each one as a chain where every result feeds the next operation, and a
// step of the curve's hot loop (4 divisions, 6 multiplications, 4 additions
// or subtractions, one rounding to an integer), one step depending on the
// one before.
#include "numbers/soft_extended.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using vrh::soft::Extended;
namespace soft = vrh::soft;

constexpr int kBias = 16383;
constexpr std::size_t kCount = 1024; // a power of two

std::uint64_t Next(std::uint64_t &state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// Values of magnitude 2^-10..2^10 (about 1e-3..1e3) with full mantissas,
// either sign when `signs`.
std::vector<Extended> Operands(std::uint64_t seed, bool signs)
{
    std::vector<Extended> values(kCount);
    for (Extended &v : values) {
        const std::uint64_t r = Next(seed);
        const auto exponent = static_cast<std::uint16_t>(kBias - 10 + static_cast<int>(r % 21));
        const auto sign = static_cast<std::uint16_t>(signs && (r >> 63) ? 0x8000 : 0);
        v = {Next(seed) | (std::uint64_t{1} << 63), static_cast<std::uint16_t>(sign | exponent)};
    }
    return values;
}

using Binary = Extended (*)(Extended, Extended, unsigned &);

// Independent operations: how many the processor gets through.
template <Binary F>
void Independent(benchmark::State &state)
{
    const std::vector<Extended> a = Operands(1, true), b = Operands(2, true);
    unsigned flags = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        Extended r = F(a[i], b[i], flags);
        benchmark::DoNotOptimize(r);
        i = (i + 1) & (kCount - 1);
    }
    benchmark::DoNotOptimize(flags);
    state.SetItemsProcessed(state.iterations());
}

// Each result is the next left operand: the time of one operation from its
// operands to its result. The left operand drifts (the right ones are
// 2^-10..2^10) and goes back to 3 every kCount operations, far from any
// overflow or underflow.
template <Binary F>
void Chained(benchmark::State &state)
{
    const std::vector<Extended> b = Operands(3, false);
    unsigned flags = 0;
    Extended x = soft::FromInt64(3);
    std::size_t i = 0;
    for (auto _ : state) {
        x = F(x, b[i], flags);
        i = (i + 1) & (kCount - 1);
        if (i == 0) // back to a plain value now and then, never far off
            x = soft::FromInt64(3);
    }
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(flags);
    state.SetItemsProcessed(state.iterations());
}

void RoundToInt64Independent(benchmark::State &state)
{
    std::vector<Extended> a = Operands(4, true);
    for (Extended &v : a) // pixel-like magnitudes, up to about 1e6
        v.signExponent = static_cast<std::uint16_t>((v.signExponent & 0x8000) | ((v.signExponent & 0x7FFF) + 10));
    unsigned flags = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(soft::RoundToInt64(a[i], flags));
        i = (i + 1) & (kCount - 1);
    }
    benchmark::DoNotOptimize(flags);
    state.SetItemsProcessed(state.iterations());
}

void FromInt64Independent(benchmark::State &state)
{
    std::uint64_t seed = 5;
    std::vector<std::int64_t> n(kCount);
    for (std::int64_t &v : n)
        v = static_cast<std::int64_t>(Next(seed) >> 40) - (std::int64_t{1} << 23);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(soft::FromInt64(n[i]));
        i = (i + 1) & (kCount - 1);
    }
    state.SetItemsProcessed(state.iterations());
}

void LessIndependent(benchmark::State &state)
{
    const std::vector<Extended> a = Operands(6, true), b = Operands(7, true);
    unsigned flags = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(soft::Less(a[i], b[i], flags));
        i = (i + 1) & (kCount - 1);
    }
    benchmark::DoNotOptimize(flags);
    state.SetItemsProcessed(state.iterations());
}

// One step of a throw with air resistance and its point on the drawing:
// time, velocity and height advance; the drag k*v*|v|/m, the new height and
// the drawing's coordinates take 4 divisions, 6 multiplications, 4 additions
// or subtractions and one rounding. Every step starts from the last one.
void StepChain(benchmark::State &state)
{
    unsigned flags = 0;
    const Extended dt = soft::Div(soft::FromInt64(1), soft::FromInt64(1000), flags);
    const Extended g = soft::Div(soft::FromInt64(981), soft::FromInt64(100), flags);
    const Extended k = soft::Div(soft::FromInt64(3), soft::FromInt64(1000), flags);
    const Extended mass = soft::FromInt64(2);
    const Extended metresPerPixel = soft::Div(soft::FromInt64(1), soft::FromInt64(37), flags);
    const Extended secondsPerPixel = soft::Div(soft::FromInt64(1), soft::FromInt64(91), flags);
    const Extended start = soft::FromInt64(25);
    Extended t = soft::FromInt64(0), v = start, y = soft::FromInt64(0);
    std::int64_t sink = 0;
    long steps = 0;
    for (auto _ : state) {
        t = soft::Add(t, dt, flags);                                  // add 1
        const Extended drag = soft::Div(soft::Mul(soft::Mul(k, v, flags), v, flags), mass, flags);
        const Extended deceleration = soft::Add(g, drag, flags);      // add 2
        v = soft::Sub(v, soft::Mul(deceleration, dt, flags), flags);  // sub 3
        y = soft::Add(y, soft::Mul(v, dt, flags), flags);             // add 4
        const Extended row = soft::Div(y, metresPerPixel, flags);
        const Extended column = soft::Div(t, secondsPerPixel, flags);
        const Extended slope = soft::Div(soft::Mul(row, dt, flags), column, flags);
        sink += soft::RoundToInt64(soft::Mul(slope, row, flags), flags);
        if (++steps == 4000) { // the throw has landed: a new one
            steps = 0;
            t = soft::FromInt64(0);
            v = start;
            y = soft::FromInt64(0);
        }
    }
    benchmark::DoNotOptimize(sink);
    benchmark::DoNotOptimize(flags);
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(Independent<soft::Add>)->Name("Add/independent");
BENCHMARK(Independent<soft::Sub>)->Name("Sub/independent");
BENCHMARK(Independent<soft::Mul>)->Name("Mul/independent");
BENCHMARK(Independent<soft::Div>)->Name("Div/independent");
BENCHMARK(Chained<soft::Add>)->Name("Add/chained");
BENCHMARK(Chained<soft::Sub>)->Name("Sub/chained");
BENCHMARK(Chained<soft::Mul>)->Name("Mul/chained");
BENCHMARK(Chained<soft::Div>)->Name("Div/chained");
BENCHMARK(RoundToInt64Independent)->Name("RoundToInt64/independent");
BENCHMARK(FromInt64Independent)->Name("FromInt64/independent");
BENCHMARK(LessIndependent)->Name("Less/independent");
BENCHMARK(StepChain)->Name("Step14/chained");

} // namespace
