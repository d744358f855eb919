// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The numbers behind one drawing as vrh-data writes them: the closed-form
// block and the step rows. Written once here for vrh-data and for the
// window's "Uložit data (CSV)…", so both give the same bytes.
#pragma once

#include "numbers/extended.h"
#include "throw/frame.h"
#include "throw/throw.h"
#include "throw/trajectory.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

VRH_PATH_BEGIN

// One row of the step table: the step's number (0 for the start), its time
// in s, speed in m/s, height in m and its pixel point.
struct StepRow {
    std::int64_t step;
    Real t;
    Real v;
    Real h;
    CurvePoint point;
};

// The header lines of the closed-form block and of the step table, without
// their line ends.
inline constexpr const char *kResultsHeader = "t_v,h_max,t_top,h_top";
inline constexpr const char *kStepTableHeader = "step,t,v,h,x,y";

// The row as vrh-data writes it, without its line end: every real with 21
// significant digits, exactly rounded (an infinity or NaN as an empty field).
// Example: the start of v0 10 on the 585 x 441 picture is "0,0,10,0,40,382".
std::string StepRowText(const StepRow &row);

// The rows of one curve on a picture pictureWidth columns wide: first the
// start (step 0: time 0, speed v0, height 0, the point (40, H - 39)), then a
// row per step of TraceCurve, in order, each handed over before the next
// step begins. Unless `all`, the stepping stops as the drawing does, once
// the curve can no longer be seen (CurveCanStillBeSeen). An ArithmeticError
// leaves at the failing step; the rows before it have been handed over.
TraceEnd TraceRows(Real v0, Real k, const ThrowResults &results, PlotGeometry geometry, std::int32_t pictureWidth,
                   bool all, const std::function<void(const StepRow &)> &receive);

// vrh-data's output for one curve on a picture of width x height: the block
// "t_v,h_max,t_top,h_top" (the red labels' texts and the exact top of the
// stepped motion, empty when it never turns), an empty line, the step table
// (kStepTableHeader and TraceRows' rows). Every line ends in "\n". An
// ArithmeticError leaves after the rows before it have been written.
//
// Example (v0 10, k 0.008, 585 x 441):
//   t_v,h_max,t_top,h_top
//   1.02,5.10,0.81586032219254724649,3.6736666556382438012
//
//   step,t,v,h,x,y
//   0,0,10,0,40,382
//   1,0.00458…,…,41,378
//   … 355 rows more, the last at (395, 382)
TraceEnd WriteCurveData(std::ostream &out, Real v0, Real k, std::int32_t width, std::int32_t height, bool all);

// The same, each piece of text handed to `write` as it is written: for a
// caller with no stream (the page's module carries no stream library).
TraceEnd WriteCurveData(const std::function<void(std::string_view)> &write, Real v0, Real k, std::int32_t width,
                        std::int32_t height, bool all);

VRH_PATH_END
