// The picture's pixels and the pixel rules of its lines: plain C++, so the
// desktop and the web page paint the very same pixels.
#pragma once

#include <cstdint>
#include <vector>

namespace vrh {

// A colour as 0xffRRGGBB (the byte order of a 32-bit RGB image on the
// desktop; the page converts when it shows the picture).
using Rgb = std::uint32_t;

inline constexpr Rgb kBlackRgb = 0xff000000;
inline constexpr Rgb kWhiteRgb = 0xffffffff;

// A rectangle of pixels: left and top included, right and bottom excluded.
struct PixelRect {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};

class Raster {
public:
    // A width x height picture filled with one colour.
    Raster(std::int32_t width, std::int32_t height, Rgb fill);

    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }
    Rgb pixel(std::int32_t x, std::int32_t y) const { return pixels_[Index(x, y)]; }
    const Rgb *pixels() const { return pixels_.data(); }
    Rgb *pixels() { return pixels_.data(); }

    // Fills the rectangle; what lies outside the picture is ignored.
    void Fill(PixelRect rect, Rgb colour);

    // A 1-pixel line from (x0, y0) towards (x1, y1), the end point itself not
    // painted, so consecutive lines meet without overlap. Along its longer
    // axis it paints every pixel from the start up to the one before the end;
    // across, the pixel nearest to the exact line (halves towards the end
    // point's side). Any coordinates work: only the part in the picture is
    // walked.
    void ThinLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, Rgb colour);

    // A line of the given width as a disc of that diameter swept from
    // (x0, y0) to (x1, y1): every pixel whose centre lies within width / 2 of
    // the segment, ends and joins round, so a curve of such lines has an even
    // thickness. Exact integer arithmetic; any coordinates work.
    void WideLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::int32_t width,
                  Rgb colour);

private:
    std::size_t Index(std::int32_t x, std::int32_t y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    std::int32_t width_;
    std::int32_t height_;
    std::vector<Rgb> pixels_;
};

} // namespace vrh
