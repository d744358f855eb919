// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The picture's and the overlay's pixels to their canvases, damage only.
#include "web/picture_canvas.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstring>

// The pixels go to the page as R, G, B, A bytes in the module's memory, seen
// by the canvas's image data without a copy, valid for this call only (the
// memory may grow later). The canvas's backing store takes the raster's
// size. Only the `count` rectangles (left, top, right, bottom, one after the
// other in `changed`) of them changed since the picture was last shown at
// this size.
EM_JS(void, vrh_js_show_picture,
      (const std::uint32_t *pixels, int width, int height, int visible, const std::int32_t *changed, int count), {
    const bytes = pixels ? new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4) : null;
    const rects = [];
    for (let i = 0, c = changed >> 2; i < count; i++, c += 4)
        rects.push({left: HEAP32[c], top: HEAP32[c + 1], right: HEAP32[c + 2], bottom: HEAP32[c + 3]});
    Module.page.showPicture(bytes, width, height, visible !== 0, rects);
});

// Before the first picture: the canvas takes the raster's size and these
// pixels (all transparent, so that it looks as it did), valid for this call
// only.
EM_JS(void, vrh_js_prepare_canvas, (const std::uint32_t *pixels, int width, int height), {
    VrhPicture.prepareCanvas(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
});

// The overlay's pixels, as the picture's, of which the rectangle (left,
// top, right, bottom) changed.
EM_JS(void, vrh_js_show_overlay,
      (const std::uint32_t *pixels, int width, int height, int left, int top, int right, int bottom), {
    VrhPicture.showOverlay(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height,
                           {left, top, right, bottom});
});

namespace vrh {

std::size_t PictureCanvas::PixelCount(const Raster &raster)
{
    return static_cast<std::size_t>(raster.width()) * static_cast<std::size_t>(raster.height());
}

void PictureCanvas::ShowPicture(PlotSurface &surface)
{
    const PlotSurface::Damage damage = surface.TakeDamage();
    const Raster *raster = surface.picture();
    const int visible = surface.isVisible() ? 1 : 0;
    if (!raster) {
        vrh_js_show_picture(nullptr, 0, 0, visible, nullptr, 0);
        return;
    }
    const PixelRect whole{0, 0, raster->width(), raster->height()};
    // What the canvas takes of the canvas's copy.
    std::vector<PixelRect> changed{whole};
    const bool sameSize = shown_.size() == PixelCount(*raster);
    if (!sameSize || (damage.fresh && !shownBlank_)) {
        shown_.resize(PixelCount(*raster));
        ToCanvasBytes(*raster, whole, shown_);
    } else {
        // The canvas's copy has the picture as last shown (or, for a fresh
        // raster, its white): only what was painted since changes. The
        // canvas itself may still be blank: a fresh raster is shown whole.
        for (const PixelRect &rect : damage.rects)
            ToCanvasBytes(*raster, rect, shown_);
        if (!damage.fresh)
            changed = CanvasPuts(damage.rects);
    }
    shownBlank_ = false;
    std::vector<std::int32_t> rects;
    for (const PixelRect &r : changed)
        rects.insert(rects.end(), {r.left, r.top, r.right, r.bottom});
    vrh_js_show_picture(shown_.data(), raster->width(), raster->height(), visible, rects.data(),
                        static_cast<int>(changed.size()));
}

void PictureCanvas::Prepare(std::int32_t width, std::int32_t height)
{
    shown_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
    vrh_js_prepare_canvas(shown_.data(), width, height);
    // The canvas's copy then holds the white of the raster to come (white
    // is the same word in either byte order).
    std::fill(shown_.begin(), shown_.end(), kWhiteRgb);
    shownBlank_ = true;
}

void PictureCanvas::ShowOverlay(const Raster &overlay, PixelRect damage)
{
    const PixelRect rect{std::clamp(damage.left, 0, overlay.width()), std::clamp(damage.top, 0, overlay.height()),
                         std::clamp(damage.right, 0, overlay.width()), std::clamp(damage.bottom, 0, overlay.height())};
    if (overlay_.size() != PixelCount(overlay)) {
        // Another size: its canvas starts transparent, and takes it whole.
        overlay_.assign(PixelCount(overlay), 0u);
        ToCanvasBytes(overlay, {0, 0, overlay.width(), overlay.height()}, overlay_);
        vrh_js_show_overlay(overlay_.data(), overlay.width(), overlay.height(), 0, 0, overlay.width(),
                            overlay.height());
        return;
    }
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    ToCanvasBytes(overlay, rect, overlay_);
    vrh_js_show_overlay(overlay_.data(), overlay.width(), overlay.height(), rect.left, rect.top, rect.right,
                        rect.bottom);
}

const std::vector<std::uint32_t> &PictureCanvas::PlainPicture(PlotSurface &surface, std::int32_t &width,
                                                              std::int32_t &height)
{
    plain_.clear();
    width = height = 0;
    if (const Raster *raster = surface.picture()) {
        width = raster->width();
        height = raster->height();
        plain_.resize(PixelCount(*raster));
        ToCanvasBytes(*raster, {0, 0, width, height}, plain_);
    }
    return plain_;
}

// The canvas takes changed rectangles one by one while they are few and
// cover well under their common box (a curve, its axes and a few texts),
// else that box in one go: each put has a cost of its own.
std::vector<PixelRect> PictureCanvas::CanvasPuts(const std::vector<PixelRect> &rects)
{
    constexpr std::size_t kMostPuts = 64;
    if (rects.empty())
        return {};
    PixelRect box = rects.front();
    std::int64_t area = 0;
    for (const PixelRect &r : rects) {
        box = {std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
               std::max(box.bottom, r.bottom)};
        area += std::int64_t{r.right - r.left} * (r.bottom - r.top);
    }
    if (rects.size() <= kMostPuts && 2 * area < std::int64_t{box.right - box.left} * (box.bottom - box.top))
        return rects;
    return {box};
}

void PictureCanvas::ToCanvasBytes(const Raster &raster, PixelRect rect, std::vector<std::uint32_t> &bytes)
{
    const auto swap = [](std::uint64_t pair) {
        return (pair & 0xff00ff00ff00ff00u) | ((pair >> 16) & 0x000000ff000000ffu) |
               ((pair & 0x000000ff000000ffu) << 16);
    };
    // A rectangle as wide as the raster is one run of rows.
    const bool fullRows = rect.left == 0 && rect.right == raster.width();
    const std::size_t width = static_cast<std::size_t>(raster.width());
    const std::size_t runLength = static_cast<std::size_t>(rect.right - rect.left) *
                                  (fullRows ? static_cast<std::size_t>(rect.bottom - rect.top) : 1);
    for (std::int32_t y = rect.top; y < (fullRows ? rect.top + 1 : rect.bottom); ++y) {
        const std::size_t start = static_cast<std::size_t>(y) * width + static_cast<std::size_t>(rect.left);
        const Rgb *from = raster.pixels() + start;
        std::uint32_t *to = bytes.data() + start;
        std::size_t i = 0;
        for (; i + 2 <= runLength; i += 2) {
            std::uint64_t pair;
            std::memcpy(&pair, from + i, sizeof pair);
            pair = swap(pair);
            std::memcpy(to + i, &pair, sizeof pair);
        }
        if (i < runLength)
            to[i] = static_cast<std::uint32_t>(swap(from[i]));
    }
}

} // namespace vrh
