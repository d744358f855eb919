// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The probe's marker as a layer over the picture (form/overlay_layer.h):
// kProbeMarker's discs (form/probe_overlay.h) on the marked step's pixel,
// the core in its curve's colour; nothing without a marker.
//
// Example: the marker on the step at pixel (100, 200), scale 1: the discs
// of 13, 11 and 7 pixels centred on pixel (100, 200), inside the extent
// {92, 192, 108, 208}.
#pragma once

#include "form/overlay_layer.h"
#include "form/probe.h"

namespace vrh {

class ProbeMarkerLayer : public OverlayLayer {
public:
    // Follows `probe`, which outlives the layer.
    explicit ProbeMarkerLayer(const Probe &probe) : probe_(probe) {}

    std::optional<PixelRect> Extent(RenderScale scale) const override;
    void Draw(Raster &overlay, RenderScale scale) const override;

private:
    const Probe &probe_;
};

} // namespace vrh
