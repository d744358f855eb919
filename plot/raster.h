// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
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

// A point in half pixels: the centre of pixel (column j, row i) is (2j, 2i),
// and odd values lie on the edges between pixels. A line of an even width
// runs along edges, one of an odd width through centres.
struct HalfPoint {
    std::int64_t x;
    std::int64_t y;
};

// The line rules take any coordinates within this reach (pixels for the thin
// line, half pixels for the wide one): the 32-bit points of the picture at
// any render scale (render_scale.cpp checks it at compile time). Their
// arithmetic is exact in 64-bit integers within it.
inline constexpr std::int64_t kLineCoordinateReach = std::int64_t{1} << 41;

// The widest pen the wide line rule takes, in pixels.
inline constexpr std::int32_t kMaxLineWidth = 4096;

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

    // A line from pixel (x0, y0) towards pixel (x1, y1), the end point itself
    // not painted, so consecutive lines meet without overlap. Along its
    // longer axis it paints every pixel from the start up to the one before
    // the end; across, the pixel nearest to the exact line (halves towards
    // the end point's side) and the next thickness - 1 pixels after it (to
    // the right or downwards). Thickness 1 is the classic 1-pixel line. Only
    // the part in the picture is walked.
    //
    // Example: (2, 5) to (6, 5), thickness 2, paints columns 2 to 5 of rows
    // 5 and 6.
    void ThinLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, std::int32_t thickness,
                  Rgb colour);

    // A line of the given width (1 to kMaxLineWidth pixels) as a disc of that
    // diameter swept from a to b: every pixel whose centre lies within
    // width / 2 of the segment, ends and joins round, so a curve of such lines
    // has an even thickness. Exact integer arithmetic.
    //
    // Example: width 3 from (10, 20) to (30, 20) in half pixels (pixels (5,
    // 10) to (15, 10)) paints rows 9 to 11 of columns 4 to 16: the ends reach
    // one pixel further (corners at sqrt(2) <= 1.5 pixels), no further.
    void WideLine(HalfPoint a, HalfPoint b, std::int32_t width, Rgb colour);

private:
    std::size_t Index(std::int32_t x, std::int32_t y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    // Paints columns [left, right] of row y, clipped to the picture.
    void Span(std::int64_t y, std::int64_t left, std::int64_t right, Rgb colour);

    std::int32_t width_;
    std::int32_t height_;
    std::vector<Rgb> pixels_;
};

} // namespace vrh
