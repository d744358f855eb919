// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The flight's balls on a raster.
#include "form/flight_balls.h"

#include "plot/curve_colors.h"

namespace vrh {

namespace {

// Half of v rounded down, below zero too, where plain division would round towards zero: -3 gives
// -2, not -1.
std::int64_t FloorHalf(std::int64_t v)
{
    return v >= 0 ? v / 2 : -((-v + 1) / 2);
}

// The pixels whose centres lie within the outer disc (as Raster::WideLine
// paints it), clamped to 32 bits.
PixelRect BallBounds(RenderScale scale, CurvePoint at)
{
    // The box is measured from the first disc alone, so kFlightBall must keep its outermost disc
    // first.
    const std::int32_t w = ScaledWidth(kFlightBall[0].diameter, scale);
    const std::int64_t cx = WideLineCentre(at.x, w, scale), cy = WideLineCentre(at.y, w, scale);
    auto clamp = [](std::int64_t v) {
        return static_cast<std::int32_t>(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v);
    };
    // Centres count half pixels. The double negation rounds the left and top edges up; the right
    // and bottom round down, plus one because they are excluded. With w 15 and cx 200, left is 93
    // and right 108.
    return {clamp(-FloorHalf(w - cx)), clamp(-FloorHalf(w - cy)), clamp(FloorHalf(cx + w) + 1),
            clamp(FloorHalf(cy + w) + 1)};
}

} // namespace

void DrawFlightBall(Raster &onto, RenderScale scale, CurvePoint at, Rgb colour)
{
    // The centre is worked out anew for each disc because it depends on the scaled width. A line
    // from a point to itself paints a disc.
    for (const MarkerDisc &disc : kFlightBall) {
        const std::int32_t width = ScaledWidth(disc.diameter, scale);
        const HalfPoint centre{WideLineCentre(at.x, width, scale), WideLineCentre(at.y, width, scale)};
        onto.WideLine(centre, centre, width, disc.curveColour ? colour : disc.colour);
    }
}

void DrawFlightBalls(Raster &onto, RenderScale scale, CurvePoint step, Rgb colour)
{
    DrawFlightBall(onto, scale, {kBodyBallColumn, step.y}, colour);
    DrawFlightBall(onto, scale, step, colour);
}

std::array<PixelRect, 2> FlightBallBounds(RenderScale scale, CurvePoint step)
{
    return {BallBounds(scale, step), BallBounds(scale, {kBodyBallColumn, step.y})};
}

Raster PictureWithFlight(const Raster &picture, RenderScale scale, const FlightPlayer &player)
{
    // The balls go onto a copy, so the caller's picture stays without them.
    Raster shown = picture;
    if (player.HasBall())
        DrawFlightBalls(shown, scale, player.CurrentRow().point,
                        PenColorFor(player.curve().palette, player.curve().colourIndex));
    return shown;
}

} // namespace vrh
