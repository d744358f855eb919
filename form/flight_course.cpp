// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// A curve's rows as doubles for the flight and its sound.
#include "form/flight_course.h"

#include "numbers/arithmetic.h"
#include "numbers/nearest_double.h"
#include "throw/reading.h"
#include "throw/throw.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vrh {

// Turns a curve's rows into parallel lists of times and heights, which RowAtTime then searches by
// time. The times are checked once all rows are converted, and where they cannot be played only
// they are replaced; heights, top and ending still come from the curve. The search needs times in
// rising order, which either the check or the even spacing provides.
FlightCourse CourseOf(const CurveSteps &curve)
{
    FlightCourse course;
    course.top = curve.top;
    course.times.reserve(curve.rows.size());
    course.heights.reserve(curve.rows.size());
    double highest = 0;
    for (const StepRow &row : curve.rows) {
        course.times.push_back(std::fabs(NearestDouble(row.t)));
        course.heights.push_back(NearestDouble(row.h));
        highest = std::max(highest, course.heights.back());
    }
    const std::size_t n = course.times.size();
    bool fits = true;
    for (std::size_t r = 1; r < n; ++r)
        fits = fits && std::isfinite(course.times[r]) && course.times[r] > course.times[r - 1];
    // Written as a negation so that a NaN duration fails too. A single row, with duration 0, stays
    // measured.
    if (n > 1 && !(course.times[n - 1] <= kLongestMeasuredFlight && course.times[n - 1] >= kShortestMeasuredFlight))
        fits = false;
    if (!fits) {
        course.measured = false;
        // Only a curve of two or more rows gets here, so n - 1 is never 0. Five rows get the times
        // 0, 2.5, 5, 7.5 and 10.
        for (std::size_t r = 0; r < n; ++r)
            course.times[r] = kUnmeasuredFlight * static_cast<double>(r) / static_cast<double>(n - 1);
    }

    if (!curve.errorText.empty() || n == 0)
        course.end = FlightEnd::Error;
    else if (course.heights.back() > 0)
        course.end = FlightEnd::LeftPicture;
    else
        course.end = FlightEnd::Landed;

    course.hScale = highest > 0 ? highest : 1;
    const std::optional<Real> v0 = ReadReal(curve.v0Text);
    if (v0) {
        try {
            const double h = NearestDouble(ComputeThrow(*v0).h_scale);
            if (std::isfinite(h) && h > 0)
                course.hScale = h;
        } catch (const ArithmeticError &) {
        }
    }
    return course;
}

std::size_t RowAtTime(const FlightCourse &course, double t)
{
    if (!(t >= 0))
        return 0;
    // The first row later than t, and the one before it.
    const auto later = std::upper_bound(course.times.begin(), course.times.end(), t);
    // With times 0, 0.5 and 1, t 0.7 finds index 2 as the first later row and gives row 1.
    return later == course.times.begin() ? 0 : static_cast<std::size_t>(later - course.times.begin()) - 1;
}

} // namespace vrh
