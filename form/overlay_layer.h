// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// One layer of what is shown over the picture (the probe's marker; a ball
// that flies): it draws onto a transparent raster of the picture's device
// size at the render scale, never onto the picture. The layers lie in the
// order of their OverlayStack (form/overlay_stack.h), later ones on top.
//
// Example, a layer of one red device pixel at (3, 4):
//   std::optional<PixelRect> Extent(...) const override { return PixelRect{3, 4, 4, 5}; }
//   void Draw(Raster &overlay, RenderScale) const override { overlay.Fill({3, 4, 4, 5}, 0xffff0000); }
#pragma once

#include "plot/raster.h"
#include "plot/render_scale.h"

#include <optional>

namespace vrh {

class OverlayLayer {
public:
    virtual ~OverlayLayer() = default;

    // The device pixels the layer paints now at `scale` (more is allowed,
    // never less), or nothing when it shows nothing.
    virtual std::optional<PixelRect> Extent(RenderScale scale) const = 0;

    // Paints the layer's pixels, opaque (0xffRRGGBB), inside its Extent onto
    // the overlay; what it leaves is seen through (0, transparent).
    virtual void Draw(Raster &overlay, RenderScale scale) const = 0;
};

} // namespace vrh
