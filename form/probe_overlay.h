// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// How the probe is shown over the picture, the same on every front end: its
// marker drawn on a copy of the picture's raster (the picture itself is
// never touched, so it is exactly as before once the probe leaves), and the
// place of its readout's box beside the marker.
#pragma once

#include "form/probe.h"
#include "plot/raster.h"
#include "plot/render_scale.h"

#include <cstdint>

namespace vrh {

// The marker: concentric discs centred on the step's pixel, outermost first,
// diameters in picture pixels; a white rim and a black ring keep it apart
// from every curve colour, the core is the curve's colour.
struct MarkerDisc {
    std::int32_t diameter;
    bool curveColour; // else `colour`
    Rgb colour;
};
inline constexpr MarkerDisc kProbeMarker[] = {
    {13, false, kWhiteRgb},
    {11, false, kBlackRgb},
    {7, true, 0},
};

// The picture at its render scale with the probe's marker on it; without a
// marker, the picture as it is. The front ends show the marker on an
// overlay of its own (form/probe_marker_layer.h), which paints the same
// pixels.
Raster PictureWithProbe(const Raster &picture, RenderScale scale, const Probe &probe);

// The gap between the marker's step and the readout's box, picture pixels.
inline constexpr std::int32_t kReadoutGap = 10;

// Where the readout's box of boxWidth x boxHeight picture pixels goes: its
// lower left corner kReadoutGap up and to the right of the step, moved to
// the left of the step where it would pass the picture's right edge, and
// below it where it would pass the top; then kept inside the picture (a box
// wider than the picture starts at its left edge). A step outside the
// picture counts as the nearest point on its edge.
//
// Example (585 x 441 picture, box 300 x 20): the step (100, 200) gives
// (110, 170) to (410, 190); the step (500, 5) gives (190, 15) to (490, 35).
PixelRect PlaceReadout(CurvePoint step, std::int32_t boxWidth, std::int32_t boxHeight, std::int32_t pictureWidth,
                       std::int32_t pictureHeight);

} // namespace vrh
