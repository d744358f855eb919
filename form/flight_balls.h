// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The flight's two balls, drawn over the picture, never into it: one on the
// curve at the step's pixel, and the thrown body itself beside the height
// axis, left of it at the same row, rising and falling as the curve only
// records. Both are the curve's colour in a white rim and a black ring, as
// the probe's marker (form/probe_overlay.h), and larger, so that the ball
// shows as the body and the marker as a reading. They are drawn at a
// RenderScale onto any raster: a copy of the picture, or a transparent
// overlay of its size.
//
// Example (scale 1, step (100, 200), black curve): the ball on the curve
// covers (93, 193) to (107, 207), the body (17, 193) to (31, 207), both
// inclusive: white outermost, then black, then a black core of 11 pixels.
#pragma once

#include "form/flight_player.h"
#include "form/probe_overlay.h"
#include "plot/raster.h"
#include "plot/render_scale.h"

#include <array>
#include <cstdint>

namespace vrh {

// The balls' discs, outermost first, diameters in picture pixels.
inline constexpr MarkerDisc kFlightBall[] = {
    {15, false, kWhiteRgb},
    {13, false, kBlackRgb},
    {11, true, 0},
};

// The body's column: left of the height axis (column 40) by a ball and a
// gap, clear of the axis and of the curve's start.
inline constexpr std::int32_t kBodyBallColumn = 24;

// One ball centred on picture pixel `at`.
void DrawFlightBall(Raster &onto, RenderScale scale, CurvePoint at, Rgb colour);

// The two balls for the step at `step` (picture pixels) in `colour`, the
// ball on the curve drawn last. What lies outside the raster is left out.
void DrawFlightBalls(Raster &onto, RenderScale scale, CurvePoint step, Rgb colour);

// The device pixels each ball may paint at that scale (right and bottom
// excluded), the ball on the curve first: what an overlay must bring up to
// date when the balls move.
std::array<PixelRect, 2> FlightBallBounds(RenderScale scale, CurvePoint step);

// The picture at its render scale with the player's balls on it; without a
// ball, the picture as it is.
Raster PictureWithFlight(const Raster &picture, RenderScale scale, const FlightPlayer &player);

} // namespace vrh
