// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The flight's balls on the overlay.
#include "form/flight_ball_layer.h"

#include "form/flight_balls.h"
#include "plot/curve_colors.h"

namespace vrh {

std::optional<PixelRect> FlightBallLayer::Extent(RenderScale scale) const
{
    if (!player_.HasBall())
        return std::nullopt;
    // FlightBallBounds puts the ball on the curve first and the body second, so this index must
    // follow that order; swapped, the layer would report the other ball's box.
    return FlightBallBounds(scale, player_.CurrentRow().point)[ball_ == Ball::OnCurve ? 0 : 1];
}

void FlightBallLayer::Draw(Raster &overlay, RenderScale scale) const
{
    if (!player_.HasBall())
        return;
    // The body keeps the step's row but takes the fixed column, the same centre that Extent
    // measures.
    const CurvePoint step = player_.CurrentRow().point;
    DrawFlightBall(overlay, scale, ball_ == Ball::OnCurve ? step : CurvePoint{kBodyBallColumn, step.y},
                   PenColorFor(player_.curve().palette, player_.curve().colourIndex));
}

} // namespace vrh
