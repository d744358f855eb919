// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// One of the flight's balls as a layer over the picture
// (form/overlay_layer.h): the ball on the curve, or the body beside the
// height axis (form/flight_balls.h), at the player's row; nothing without a
// play. Two layers, so that each ball's damage is its own small box.
//
// Example: a play of the black curve on the step at pixel (100, 200), scale
// 1: the curve's layer has the extent {93, 193, 108, 208}, the body's
// {17, 193, 32, 208}.
#pragma once

#include "form/flight_player.h"
#include "form/overlay_layer.h"

namespace vrh {

class FlightBallLayer : public OverlayLayer {
public:
    enum class Ball { OnCurve, Body };

    // Follows `player`, which outlives the layer.
    FlightBallLayer(const FlightPlayer &player, Ball ball)
        : player_(player),
          ball_(ball)
    {
    }

    std::optional<PixelRect> Extent(RenderScale scale) const override;
    void Draw(Raster &overlay, RenderScale scale) const override;

private:
    const FlightPlayer &player_;
    Ball ball_;
};

} // namespace vrh
