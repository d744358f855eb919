// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// What is shown over the picture, as a stack of layers (form/overlay_layer.h)
// on one transparent raster of the picture's device size: the picture's own
// raster is never touched. Each change tells the device rectangle that
// differs, so that a front end that keeps the overlay apart (the page's
// canvas above the picture) copies only that, and one that composites it
// (the desktop) mends only that part of its copy.
//
// Example, the probe's marker at scale 1 on a 585 x 441 picture:
//   stack.Add(&marker);
//   stack.Update(585, 441, scale);   // the whole overlay: it is new
//   // the marker moves one step on
//   stack.Update(585, 441, scale);   // a box around the old place and the new
//   // the marker goes
//   stack.Update(585, 441, scale);   // the old place; raster() transparent
#pragma once

#include "form/overlay_layer.h"
#include "plot/raster.h"
#include "plot/render_scale.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vrh {

class OverlayStack {
public:
    // A layer on top of those before; the caller keeps it alive for the
    // stack's life.
    void Add(const OverlayLayer *layer);

    // Draws the layers as they are now onto the overlay, of width x height
    // device pixels at `scale`, and answers the device rectangle that changed
    // since the last Update, or nothing. Another size makes a new,
    // transparent overlay, and the whole of it has changed.
    std::optional<PixelRect> Update(std::int32_t width, std::int32_t height, RenderScale scale);
    // The same change in parts, together covering every pixel that
    // changed: each layer's old and new extent (or the whole overlay when
    // it is new). Two balls far apart are two small boxes, not the strip
    // between them.
    const std::vector<PixelRect> &changedParts() const { return parts_; }

    // The overlay as last updated; null before the first Update.
    const Raster *raster() const { return raster_ ? &*raster_ : nullptr; }

    // Whether a layer shows something now (as last updated).
    bool shows() const { return shown_.has_value(); }

    // The overlay's opaque pixels over `picture` (of the overlay's size)
    // inside `rect`; the rest of `picture` as it is. The desktop's way of
    // showing it.
    void CompositeOnto(Raster &picture, PixelRect rect) const;

private:
    std::vector<const OverlayLayer *> layers_;
    std::optional<Raster> raster_;
    // The union of the layers' extents as last drawn, and each one's.
    std::optional<PixelRect> shown_;
    std::vector<std::optional<PixelRect>> extents_;
    std::vector<PixelRect> parts_;
};

// The smallest rectangle holding both; an empty one counts as none.
PixelRect UnionOf(PixelRect a, PixelRect b);
bool IsEmpty(PixelRect rect);

} // namespace vrh
