// The one thing the picture leaves to its front end: painting a text with a
// font. The desktop paints with Qt, the page with the browser; both put the
// glyphs on the same kind of opaque box.
#pragma once

#include "plot/raster.h"

#include <string>

namespace vrh {

class TextPainter {
public:
    virtual ~TextPainter() = default;

    // Paints `text` (UTF-8) with its top-left corner at (x, y) in Liberation
    // Sans of the given pixel size, unsmoothed, in `colour`, on an opaque box
    // of `brush` as wide as the text's advance and as high as the font's full
    // cell. Returns the advance in pixels.
    virtual int PaintText(Raster &raster, int x, int y, const std::string &text, int pixelSize, Rgb colour,
                          Rgb brush) = 0;
};

// A font size in points as pixels on a 96-dpi screen: 12 points are 16 pixels.
int PixelsForPoints(int points);

} // namespace vrh
