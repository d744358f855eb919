// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The stepped height-against-time curve in pixels, and the whole-second marks.
#pragma once

#include "numbers/extended.h"
#include "throw/frame.h"
#include "throw/throw.h"

#include <cstdint>
#include <functional>
#include <vector>

VRH_PATH_BEGIN

struct CurvePoint {
    std::int32_t x;
    std::int32_t y;
    friend bool operator==(CurvePoint, CurvePoint) = default;
};

// The start point (40, H - 39) and then one point per step.
using CurvePath = std::vector<CurvePoint>;

// What one step computed: its pixel point and the motion behind it.
struct CurveStep {
    CurvePoint point;
    std::int64_t step; // 1 for the first step
    Real dt;           // time step, s
    Real v;            // speed after the step, m/s
    Real y;            // height after the step, m
};

// The time at the end of the step, s: step * dt (unchecked; a curve's step
// count and time step are finite). vrh-data lists it, and the picture's
// description tells it.
Real StepTime(const CurveStep &step);

// The receiver gets each step the moment it is computed and answers whether
// the stepping should go on (false: stop here, e.g. the curve has left the
// picture on the right and nothing more of it can be seen).
using StepReceiver = std::function<bool(const CurveStep &)>;

enum class TraceEnd {
    Landed,   // the height came back to zero or below
    Stopped,  // the receiver asked to stop
    StepLimit // kMaxCurveSteps steps were made without landing
};

// A backstop for receivers that never stop: a million columns is over a
// thousand picture widths, and still only a few milliseconds of stepping.
inline constexpr std::int64_t kMaxCurveSteps = 1'000'000;

// TraceCurve steps the throw with speed v0 against the resistance k, one
// pixel column per step, until the height is no longer above zero (that
// step's point is the last). Each step, in extended precision and in exactly
// this grouping:
//   dt = t_flight / (W - 40)
//   f  = ((k * v) * v + 1) * (-0.006)
//   a  = f / 0.0006                  (the acceleration -10 * (1 + k v^2))
//   v  = a * dt + v;  y = v * dt + y (speed first, then height)
//   x  = x + 1;  point (x, R((1 - y / h_scale) * (H - 40)))
// where R rounds to nearest, halves to even. A row inside the signed 64-bit
// range is taken modulo 2^32 as the 32-bit pixel row (so a curve that runs
// away upwards wraps); outside it, R is an invalid operation.
//
// Any arithmetic error throws ArithmeticError at the failing operation; the
// steps handed over before it stay handed over. v0 = 0 fails in the first
// step (0 / 0) before any point.
//
// Example (W 485, H 421, v0 10, k 0.008): (41, 378), (42, 374), (43, 371), ...,
// 355 points, the highest at row 109, the last (395, 382).
TraceEnd TraceCurve(Real v0, Real k, const ThrowResults &results, PlotGeometry geometry,
                    const StepReceiver &receive, std::int64_t maxSteps = kMaxCurveSteps);

// One curve as the picture shows it, told in numbers: the highest of its
// steps (the start, height 0 at time 0, counts) and how the stepping ended.
// The steps are TraceCurve's, stopped where the drawing stops (once the curve
// has passed the picture's right edge, CurveCanStillBeSeen).
struct CurveSummary {
    Real topHeight; // m
    Real topTime;   // s
    bool topAbovePicture; // higher than h_scale, the picture's top edge
    TraceEnd end;   // Landed; Stopped: it left the picture on the right
    Real endTime;   // the time of the last step made, s
    std::int64_t steps; // steps made
    bool failed;    // an arithmetic error ended the stepping (end is then meaningless)
};

// Never throws: an arithmetic error ends the summary where it happened.
CurveSummary SummarizeCurve(Real v0, Real k, const ThrowResults &results, PlotGeometry geometry,
                            std::int32_t pictureWidth);

// A whole second i of the time axis and its offset in pixels from column 40.
struct TimeTick {
    std::int64_t i;
    std::int64_t px;
    friend bool operator==(TimeTick, TimeTick) = default;
};

// TimeTicks gives the marks of the whole seconds 0 .. Trunc(t_flight), each at
//   px = Trunc(((W - 40) * i) / t_flight)
// computed in extended precision (so no second lands at a wrong place), in
// order of i. When several seconds fall on one pixel column only the last of
// them is listed: its mark is the same line and its number, drawn last on an
// opaque box at least as wide, is the only one that could be seen. So a flight
// of years still gives at most one tick per column.
//
// Nothing for a negative Trunc(t_flight). t_flight of 2^63 s or more cannot be
// counted in seconds: invalid operation. t_flight = 0 divides 0 by 0: invalid.
//
// Example (W 485): t_flight 2.0387... gives (0, 0), (1, 218), (2, 436).
std::vector<TimeTick> TimeTicks(const ThrowResults &results, PlotGeometry geometry);

VRH_PATH_END
