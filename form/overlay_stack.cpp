// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The overlay's layers on their transparent raster, and their damage.
#include "form/overlay_stack.h"

#include <algorithm>

namespace vrh {

// The right and bottom edges are exclusive: {3, 4, 4, 5} holds one pixel, {3, 4, 3, 5} none.
// Reversed edges count as empty too.
bool IsEmpty(PixelRect rect)
{
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

PixelRect UnionOf(PixelRect a, PixelRect b)
{
    // Without these checks the {0, 0, 0, 0} that stands for no rectangle would stretch a union
    // with {10, 10, 12, 12} to {0, 0, 12, 12}.
    if (IsEmpty(a))
        return b;
    if (IsEmpty(b))
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

namespace {

// A rectangle wholly outside collapses to an empty one: at width 100, left 120 and right 130 both
// become 100.
PixelRect Clipped(PixelRect rect, std::int32_t width, std::int32_t height)
{
    return {std::clamp(rect.left, 0, width), std::clamp(rect.top, 0, height), std::clamp(rect.right, 0, width),
            std::clamp(rect.bottom, 0, height)};
}

} // namespace

void OverlayStack::Add(const OverlayLayer *layer)
{
    layers_.push_back(layer);
}

std::optional<PixelRect> OverlayStack::Update(std::int32_t width, std::int32_t height, RenderScale scale)
{
    PixelRect changed{0, 0, 0, 0};
    parts_.clear();
    // Layers added since the last call start with no old extent; the others keep theirs for the
    // clearing below.
    extents_.resize(layers_.size());
    bool whole = false;
    if (!raster_ || raster_->width() != width || raster_->height() != height) {
        raster_.emplace(width, height, 0);
        shown_.reset();
        changed = {0, 0, width, height};
        whole = true;
        // The old extents describe the replaced raster, so they must not reach the parts below.
        std::fill(extents_.begin(), extents_.end(), std::nullopt);
    } else if (shown_) {
        // What each layer drew goes; the layers then draw afresh.
        for (const std::optional<PixelRect> &old : extents_)
            if (old)
                raster_->Fill(*old, 0);
        changed = *shown_;
    }
    shown_.reset();
    // The old extents are all cleared before this loop; clearing each one inside it would wipe
    // what a lower layer has just drawn where two overlap.
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const std::optional<PixelRect> old = extents_[i];
        extents_[i].reset();
        const std::optional<PixelRect> extent = layers_[i]->Extent(scale);
        if (extent) {
            const PixelRect inside = Clipped(*extent, width, height);
            if (!IsEmpty(inside)) {
                layers_[i]->Draw(*raster_, scale);
                shown_ = UnionOf(shown_.value_or(PixelRect{0, 0, 0, 0}), inside);
                // Kept clipped, so that the next clearing stays inside the raster.
                extents_[i] = inside;
            }
        }
        // A layer that has gone still reports its old place, and one that stood still its box
        // again.
        const PixelRect part = UnionOf(old.value_or(PixelRect{0, 0, 0, 0}),
                                       extents_[i].value_or(PixelRect{0, 0, 0, 0}));
        if (!whole && !IsEmpty(part))
            parts_.push_back(part);
    }
    if (whole)
        parts_.push_back(changed);
    if (shown_)
        changed = UnionOf(changed, *shown_);
    if (IsEmpty(changed))
        return std::nullopt;
    return changed;
}

void OverlayStack::CompositeOnto(Raster &picture, PixelRect rect) const
{
    // One row offset serves both rasters below, which holds only for equal sizes.
    if (!raster_ || picture.width() != raster_->width() || picture.height() != raster_->height())
        return;
    const PixelRect inside = Clipped(rect, picture.width(), picture.height());
    if (IsEmpty(inside))
        return;
    const std::size_t width = static_cast<std::size_t>(picture.width());
    for (std::int32_t y = inside.top; y < inside.bottom; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * width;
        const Rgb *from = raster_->pixels() + row;
        Rgb *to = picture.pixels() + row;
        // A nonzero top byte replaces the picture's pixel outright; nothing is blended.
        for (std::int32_t x = inside.left; x < inside.right; ++x)
            if (from[x] >> 24)
                to[x] = from[x];
    }
}

} // namespace vrh
