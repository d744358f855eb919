// The overlay's layers on their transparent raster, and their damage.
#include "form/overlay_stack.h"

#include <algorithm>

namespace vrh {

bool IsEmpty(PixelRect rect)
{
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

PixelRect UnionOf(PixelRect a, PixelRect b)
{
    if (IsEmpty(a))
        return b;
    if (IsEmpty(b))
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

namespace {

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
    if (!raster_ || raster_->width() != width || raster_->height() != height) {
        raster_.emplace(width, height, 0);
        shown_.reset();
        changed = {0, 0, width, height};
    } else if (shown_) {
        // What was drawn goes; the layers then draw afresh.
        raster_->Fill(*shown_, 0);
        changed = *shown_;
    }
    shown_.reset();
    for (const OverlayLayer *layer : layers_) {
        const std::optional<PixelRect> extent = layer->Extent(scale);
        if (!extent)
            continue;
        const PixelRect inside = Clipped(*extent, width, height);
        if (IsEmpty(inside))
            continue;
        layer->Draw(*raster_, scale);
        shown_ = UnionOf(shown_.value_or(PixelRect{0, 0, 0, 0}), inside);
    }
    if (shown_)
        changed = UnionOf(changed, *shown_);
    if (IsEmpty(changed))
        return std::nullopt;
    return changed;
}

void OverlayStack::CompositeOnto(Raster &picture, PixelRect rect) const
{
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
        for (std::int32_t x = inside.left; x < inside.right; ++x)
            if (from[x] >> 24)
                to[x] = from[x];
    }
}

} // namespace vrh
