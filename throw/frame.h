// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The picture's frame in pixels: where time 0, the time axis and the edges
// are, for the model that maps the curve into it and for everything that
// draws or lists it. Plain integers, the same on both arithmetic paths.
#pragma once

#include <cstdint>

namespace vrh {

// The picture's own size in pixels, as the window lays it out: the curve of
// one input is computed for it, on every screen and in vrh-data.
inline constexpr std::int32_t kPictureWidth = 585;
inline constexpr std::int32_t kPictureHeight = 441;

// Taken from the picture's control each time a drawing starts:
// W = width - 100, H = height - 20 (485 and 421 for the 585 x 441 picture).
// Time 0 is column 40 (also the height axis), t_flight is column W; the time
// axis is row H - 39, height 0 maps to row H - 40 and h_scale to row 0.
struct PlotGeometry {
    std::int32_t W;
    std::int32_t H;
};

constexpr PlotGeometry GeometryForControl(std::int32_t width, std::int32_t height)
{
    return {width - 100, height - 20};
}

// The column of time 0, where the height axis stands and the curve starts.
inline constexpr std::int32_t kTimeOriginColumn = 40;

// The row of the time axis and of the curve's start.
constexpr std::int32_t TimeAxisRow(PlotGeometry g) { return g.H - 39; }

// The columns of one flight without resistance and the rows from height 0 to
// the top edge, as the model maps time and height.
constexpr std::int64_t FlightColumns(PlotGeometry g) { return std::int64_t{g.W} - kTimeOriginColumn; }
constexpr std::int64_t HeightRows(PlotGeometry g) { return std::int64_t{g.H} - 40; }

// The curve is drawn with a 3-pixel pen, which reaches 1.5 pixels beside its
// line: a step that starts at column pictureWidth still paints the picture's
// last column. The stepping goes on while a point lies at most this many
// columns past the picture's width, two columns more in hand than the pen
// needs; after that nothing more of the curve can be seen.
inline constexpr std::int32_t kCurvePenReach = 2;

constexpr bool CurveCanStillBeSeen(std::int32_t column, std::int32_t pictureWidth)
{
    return column <= pictureWidth + kCurvePenReach;
}

} // namespace vrh
