// The one thing the picture leaves to its front end: the font. A front end
// measures texts in Liberation Sans and rasterises their glyphs as coverage;
// the picture places the opaque box, scales it and blends the glyphs in
// (PlotSurface::TextOut), the same on the desktop (Qt) and on the page (the
// browser's canvas).
#pragma once

#include <cstdint>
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

    // The glyphs of `text` at the given pixel size as greyscale coverage (0
    // none … 255 full), smoothed, the pen starting at (0, baseline) of a
    // width x height mask (row by row). The mask comes filled with 0; glyphs
    // reaching past it are cut off.
    virtual void Coverage(const std::string &text, int pixelSize, int width, int height, int baseline,
                          std::uint8_t *mask) = 0;
};

// A font size in points as pixels on a 96-dpi screen, halves away from zero:
// 12 points are 16 pixels, 8 points 11 (10.67).
constexpr int PixelsForPoints(int points)
{
    const int scaled = points * 96;
    return scaled >= 0 ? (scaled + 36) / 72 : -((-scaled + 36) / 72);
}

} // namespace vrh
