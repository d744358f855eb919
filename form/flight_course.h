// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// A curve's steps as the flight player and the curve's sound take them: the
// rows' times and heights as doubles, where the top and the end are, how the
// curve ended, and the height at the picture's top edge. Sound and motion
// need no 80-bit precision, only the same values everywhere: each double is
// the row's 80-bit value rounded to the nearest double
// (numbers/nearest_double.h, the same on every processor and in
// WebAssembly).
//
// Example: v0 "10", k "0.008" on 585 x 441: 356 rows, times 0, 0.00458…,
// …, 1.62640…; top at row 176; ended Landed; hScale 5.0968… m (v0² / 19.62).
#pragma once

#include "form/curve_steps.h"

#include <cstddef>
#include <vector>

namespace vrh {

// How a curve's rows end: back at zero height, cut off once it has left the
// picture over its right edge, or at an arithmetic error.
enum class FlightEnd { Landed, LeftPicture, Error };

struct FlightCourse {
    // The time of each row, s, as its magnitude: a negative v0 steps back in
    // time along the very same path, and its flight is played forwards.
    // Increasing, from 0. Where a flight is too long or too short to be
    // played at a factor worth reading (kLongestMeasuredFlight,
    // kShortestMeasuredFlight), or its times do not fit a double, the rows
    // are spread evenly over kUnmeasuredFlight seconds and `measured` is
    // false.
    std::vector<double> times;
    std::vector<double> heights; // m
    bool measured = true;
    std::size_t top = 0; // the highest row, as CurveSteps tells it
    FlightEnd end = FlightEnd::Landed;
    // The height at the picture's top edge, m (h_scale of v0); where v0 no
    // longer reads, or its square overflows, the highest row's height (1
    // where that is not positive).
    double hScale = 1;

    double duration() const { return times.empty() ? 0 : times.back(); }
};

// The flights played at their own times, s: beyond these a factor would
// pass 10^12, a number no pupil reads.
inline constexpr double kLongestMeasuredFlight = 1e13;
inline constexpr double kShortestMeasuredFlight = 1e-12;
// The seconds over which the rows of any other flight are spread.
inline constexpr double kUnmeasuredFlight = 10;

// The course of a curve's rows. Never throws.
FlightCourse CourseOf(const CurveSteps &curve);

// The row whose time is t: the last row with times[row] <= t; row 0 for a t
// before the start (or NaN), the last row from the end on. Only for a course
// with rows.
//
// Example (v0 10, k 0.008, dt 0.0045813): t 0.5 gives row 109 (0.49936 s).
std::size_t RowAtTime(const FlightCourse &course, double t);

} // namespace vrh
