// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The probe's marker, drawn as concentric wide-line discs.
#include "form/probe_marker_layer.h"

#include "form/probe_overlay.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vrh {

std::optional<PixelRect> ProbeMarkerLayer::Extent(RenderScale scale) const
{
    if (!probe_.mark())
        return std::nullopt;
    const CurvePoint p = probe_.MarkedRow().point;
    // The outermost disc, in half device pixels, and a pixel more on each
    // side for the rounding of its edge.
    const std::int32_t width = ScaledWidth(kProbeMarker[0].diameter, scale);
    const std::int64_t cx = WideLineCentre(p.x, width, scale), cy = WideLineCentre(p.y, width, scale);
    const auto edge = [](std::int64_t pixel) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(pixel, std::numeric_limits<std::int32_t>::min(),
                                                                  std::numeric_limits<std::int32_t>::max()));
    };
    return PixelRect{edge((cx - width) / 2 - 1), edge((cy - width) / 2 - 1), edge((cx + width) / 2 + 2),
                     edge((cy + width) / 2 + 2)};
}

void ProbeMarkerLayer::Draw(Raster &overlay, RenderScale scale) const
{
    if (!probe_.mark())
        return;
    const CurvePoint p = probe_.MarkedRow().point;
    for (const MarkerDisc &disc : kProbeMarker) {
        const std::int32_t width = ScaledWidth(disc.diameter, scale);
        const HalfPoint centre{WideLineCentre(p.x, width, scale), WideLineCentre(p.y, width, scale)};
        overlay.WideLine(centre, centre, width, disc.curveColour ? probe_.MarkedColour() : disc.colour);
    }
}

} // namespace vrh
