// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The probe's marker on a copy of the picture, and its readout's place.
#include "form/probe_overlay.h"

#include "form/probe_marker_layer.h"

#include <algorithm>

namespace vrh {

// Draws the marker into a duplicate raster through the same layer class that serves as an overlay,
// and separately works out the readout box's place from plain integers; the two functions share no
// state.
Raster PictureWithProbe(const Raster &picture, RenderScale scale, const Probe &probe)
{
    Raster shown = picture;
    ProbeMarkerLayer(probe).Draw(shown, scale);
    return shown;
}

PixelRect PlaceReadout(CurvePoint step, std::int32_t boxWidth, std::int32_t boxHeight, std::int32_t pictureWidth,
                       std::int32_t pictureHeight)
{
    // The clamp needs a picture at least one pixel wide and high, or its upper bound falls below
    // zero.
    const std::int64_t x = std::clamp<std::int64_t>(step.x, 0, pictureWidth - 1);
    const std::int64_t y = std::clamp<std::int64_t>(step.y, 0, pictureHeight - 1);
    std::int64_t left = x + kReadoutGap;
    // The right edge is exclusive: with width 585 and box 300, x 275 stays right (285 to 585),
    // while x 276 flips to -34, which the later limit raises to 0.
    if (left + boxWidth > pictureWidth)
        left = x - kReadoutGap - boxWidth;
    std::int64_t top = y - kReadoutGap - boxHeight;
    if (top < 0)
        top = y + kReadoutGap;
    // The maximum comes last so that an oversized box, whose limit is negative, still starts at 0.
    left = std::max<std::int64_t>(std::min<std::int64_t>(left, pictureWidth - boxWidth), 0);
    top = std::max<std::int64_t>(std::min<std::int64_t>(top, pictureHeight - boxHeight), 0);
    return {static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
            static_cast<std::int32_t>(left + boxWidth), static_cast<std::int32_t>(top + boxHeight)};
}

} // namespace vrh
