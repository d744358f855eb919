// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The one thing the picture leaves to its front end: the font. A front end
// measures texts in Liberation Sans and rasterises their glyphs as coverage;
// the picture places the opaque box, scales it and blends the glyphs in
// (PlotSurface::TextOut), the same on the desktop (Qt) and on the page (the
// browser's canvas).
#pragma once

#include "plot/raster.h"

#include <cstdint>
#include <span>
#include <string>

namespace vrh {

// A text's measures at one pixel size, in whole pixels: its advance, the
// font's ascent (top of the cell to the baseline) and its full cell height.
struct TextMeasures {
    int advance = 0;
    int ascent = 0;
    int height = 0;
};

class TextPainter {
public:
    virtual ~TextPainter() = default;

    // `text` (UTF-8) in Liberation Sans of the given pixel size.
    virtual TextMeasures Measure(const std::string &text, int pixelSize) = 0;

    // One text whose glyphs are wanted: `text` at `pixelSize` with the pen at
    // (0, baseline), and the window of that plane that is wanted of it.
    struct GlyphWindow {
        std::string text;
        int pixelSize = 0;
        int baseline = 0;
        PixelRect window{};
        // window width x height bytes, row by row, filled with 0.
        std::uint8_t *mask = nullptr;
    };

    // The glyphs of each text as greyscale coverage (0 none … 255 full),
    // smoothed, into its mask: the pixels of its window, glyphs outside it
    // cut off. A pixel's coverage is the same in every window that holds it,
    // so a text may be asked for only the part of it that will be seen.
    // Asking for many texts at once lets a front end rasterise them
    // together.
    //
    // Example: "12" at 16 pixels measures an advance of 18, an ascent of 14
    // and a cell 17 high. Asked with baseline 14 and the window
    // {0, 0, 18, 17}, its 18 x 17 mask is the whole text; the window
    // {0, 0, 2, 17} gives a 2 x 17 mask, the same bytes as the first two
    // columns of the whole, and {16, 0, 18, 17} the last two.
    virtual void Coverage(std::span<const GlyphWindow> texts) = 0;
};

// A font size in points as pixels on a 96-dpi screen, halves away from zero:
// 12 points are 16 pixels, 8 points 11 (10.67).
constexpr int PixelsForPoints(int points)
{
    const int scaled = points * 96;
    return scaled >= 0 ? (scaled + 36) / 72 : -((-scaled + 36) / 72);
}

} // namespace vrh
