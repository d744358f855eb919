// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// TraceCurve and TimeTicks with the arithmetic checks after every operation.
#include "throw/trajectory.h"

#include "numbers/arithmetic.h"
#include "throw/throw_constants.h"

#include <algorithm>
#include <limits>

VRH_PATH_BEGIN

namespace {

struct Motion {
    Real v;
    Real y;
};

struct StepInputs {
    Real k;
    Real tFlight;
    Real hScale;
    Real columns; // W - 40, an exact integer
    Real rows;    // H - 40, an exact integer
};

// The step, written once, in exactly this order and grouping. Arithmetic
// decides whether every operation is tested on its own (Checked) or the
// caller tests the flags once at the end (detail::DeferredChecks). The
// quotient of the two factors is the acceleration per unit of (1 + k v^2):
// -10 m/s^2.
template <class Arithmetic>
void Step(const StepInputs &in, Real tFlight, Motion &m, Real &dt, Real &row)
{
    using A = Arithmetic;
    using namespace constants;
    dt = A::Div(tFlight, in.columns);
    const Real f = A::Mul(A::Add(A::Mul(A::Mul(in.k, m.v), m.v), kOne), kForceFactor);
    const Real a = A::Div(f, kMassFactor);
    m.v = A::Add(A::Mul(a, dt), m.v);
    m.y = A::Add(A::Mul(m.v, dt), m.y);
    row = A::Mul(A::Sub(kOne, A::Div(m.y, in.hScale)), in.rows);
}

struct Checked {
    static Real Add(Real a, Real b) { return detail::Add(a, b); }
    static Real Sub(Real a, Real b) { return detail::Sub(a, b); }
    static Real Mul(Real a, Real b) { return detail::Mul(a, b); }
    static Real Div(Real a, Real b) { return detail::Div(a, b); }
};

// Repeats a step whose fast run raised a flag, testing after every
// operation, so that the error names the first one that failed.
[[noreturn]] void FailStepAtFirstError(const StepInputs &in, Motion m)
{
    detail::ClearFlags();
    Real dt, row;
    Step<Checked>(in, in.tFlight, m, dt, row);
    detail::RoundToInt64(row);
    // The fast step saw a flag, so the checked one has thrown; this line
    // only keeps the promise of [[noreturn]].
    throw ArithmeticError(ArithmeticErrorKind::InvalidOperation);
}

} // namespace

TraceEnd TraceCurve(Real v0, Real k, const ThrowResults &results, PlotGeometry geometry,
                    const StepReceiver &receive, std::int64_t maxSteps)
{
    using namespace detail;
    const StepInputs in{
        k,
        results.t_flight,
        results.h_scale,
        FromInt(FlightColumns(geometry)),
        FromInt(HeightRows(geometry)),
    };
    Motion m{v0, constants::kZero};
    std::int32_t x = kTimeOriginColumn;
    // The column is a 32-bit pixel coordinate.
    maxSteps = std::min<std::int64_t>(maxSteps, std::numeric_limits<std::int32_t>::max() - kTimeOriginColumn);
    ClearFlags();
    for (std::int64_t step = 1; step <= maxSteps; ++step) {
        // The fast step tests the sticky flags once, at its end. Pinning its
        // inputs keeps all of its operations after the previous step's test
        // (no hoisting of dt out of the loop); every operation feeds the row
        // that the test consumes, so none can slip past it.
        Motion next{Pin(m.v), Pin(m.y)};
        Real dt, rowReal;
        Step<DeferredChecks>(in, Pin(in.tFlight), next, dt, rowReal);
        std::int64_t row;
        if (!DeferredChecks::RoundAndTest(rowReal, row))
            FailStepAtFirstError(in, m);
        m = next;
        x = x + 1;
        const CurvePoint point{x, static_cast<std::int32_t>(static_cast<std::uint32_t>(row))};
        const bool goOn = receive(CurveStep{point, step, dt, m.v, m.y});
        // Whatever the receiver did must not count against the next step.
        ClearFlags();
        if (!detail::Less(constants::kZero, m.y))
            return TraceEnd::Landed;
        if (!goOn)
            return TraceEnd::Stopped;
    }
    return TraceEnd::StepLimit;
}

std::vector<TimeTick> TimeTicks(const ThrowResults &results, PlotGeometry geometry)
{
    using namespace detail;
    ClearFlags();
    const std::int64_t last = TruncToInt64(results.t_flight);
    std::vector<TimeTick> ticks;
    if (last < 0)
        return ticks;
    const Real columns = FromInt(FlightColumns(geometry));
    const auto offset = [&](std::int64_t i) {
        return TruncToInt64(Div(Mul(columns, FromInt(i)), results.t_flight));
    };

    // The offset never decreases with i (or never increases, for a picture
    // narrower than 40 columns), so the seconds of one column form a run; a
    // galloping search finds each run's last second in a few evaluations.
    std::int64_t first = 0;
    for (;;) {
        const std::int64_t px = offset(first);
        std::int64_t same = first;   // known to have this offset
        std::int64_t differs = last + 1; // first known otherwise (or past the end)
        for (std::uint64_t stride = 1;; stride *= 2) {
            if (stride > static_cast<std::uint64_t>(last - same))
                break;
            const std::int64_t probe = same + static_cast<std::int64_t>(stride);
            if (offset(probe) != px) {
                differs = probe;
                break;
            }
            same = probe;
        }
        while (differs - same > 1) {
            const std::int64_t middle = same + (differs - same) / 2;
            if (offset(middle) == px)
                same = middle;
            else
                differs = middle;
        }
        ticks.push_back({same, px});
        if (same == last)
            return ticks;
        first = same + 1;
    }
}

Real StepTime(const CurveStep &step)
{
    return detail::QuietMul(detail::FromInt(step.step), step.dt);
}

CurveSummary SummarizeCurve(Real v0, Real k, const ThrowResults &results, PlotGeometry geometry,
                            std::int32_t pictureWidth)
{
    CurveSummary summary{detail::FromInt(0), detail::FromInt(0), false, TraceEnd::Landed, detail::FromInt(0), 0, false};
    try {
        summary.end = TraceCurve(v0, k, results, geometry, [&](const CurveStep &step) {
            const Real t = StepTime(step);
            if (detail::Less(summary.topHeight, step.y)) {
                summary.topHeight = step.y;
                summary.topTime = t;
                summary.topAbovePicture = detail::Less(results.h_scale, step.y);
            }
            summary.endTime = t;
            summary.steps = step.step;
            return CurveCanStillBeSeen(step.point.x, pictureWidth);
        });
    } catch (const ArithmeticError &) {
        summary.failed = true;
    }
    return summary;
}

VRH_PATH_END
