// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The page's copies of the picture and of its overlay, in the canvas's byte
// order (R, G, B, A), and their transfer to the two canvases (web/picture.js):
// the picture's canvas takes only the surface's damage, the overlay's canvas
// above it only the overlay's, so that a moving marker never uploads the
// picture again.
//
// Example: the first drawing on a prepared canvas converts and puts only its
// damage rectangles; a marker that moves then puts a box of some 15 x 15
// device pixels (at scale 1) onto the overlay's canvas, the picture's canvas
// untouched.
#pragma once

#include "plot/plot_surface.h"
#include "plot/raster.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vrh {

class PictureCanvas {
public:
    // The surface's picture on the canvas: only what changed since it was
    // last shown, or all of it where the canvas's copy cannot tell (a new
    // size, a fresh raster on a canvas that is not blank); none: the canvas
    // is cleared. `visible` is the control's flag.
    void ShowPicture(PlotSurface &surface);

    // Before the first picture: the canvas takes the size of the raster to
    // come, all transparent (nothing changes on the screen), and the copy
    // the white of that raster, so that the first picture copies only what
    // it draws.
    void Prepare(std::int32_t width, std::int32_t height);

    // The overlay changed inside `damage`: the overlay's canvas takes that
    // part (and the overlay's size, where it has another one).
    void ShowOverlay(const Raster &overlay, PixelRect damage);

    // The picture's raster as R, G, B, A bytes, without the overlays;
    // empty before the first drawing or erase.
    const std::vector<std::uint32_t> &PlainPicture(PlotSurface &surface, std::int32_t &width, std::int32_t &height);

    // The raster's pixels inside `rect` into `bytes` (of the raster's size):
    // 0xffRRGGBB words become R, G, B, A, red and blue changing places, two
    // pixels at a time; a transparent 0 stays 0.
    static void ToCanvasBytes(const Raster &raster, PixelRect rect, std::vector<std::uint32_t> &bytes);

private:
    static std::size_t PixelCount(const Raster &raster);
    // The rectangles the canvas takes one by one, or their box.
    static std::vector<PixelRect> CanvasPuts(const std::vector<PixelRect> &rects);

    // The picture as the canvas takes it, kept between refreshes.
    std::vector<std::uint32_t> shown_;
    // shown_ is the white of the raster to come, made ahead.
    bool shownBlank_ = false;
    // The overlay as its canvas takes it.
    std::vector<std::uint32_t> overlay_;
    // The picture for a file or the clipboard.
    std::vector<std::uint32_t> plain_;
};

} // namespace vrh
