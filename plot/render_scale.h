// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The scale at which the picture is rendered: device pixels per picture
// pixel, and how picture positions and widths become device pixels. Integers
// only, so every engine and the desktop round alike.
#pragma once

#include <cstdint>

namespace vrh {

// The scale as the exact fraction numerator / denominator, kept between
// kMinScale and kMaxScale. The desktop's device pixel ratios (1.25, 1.5,
// 1.75, 2.625, 4/3 …) are whole multiples of 1/1920, taken exactly; the
// page's scale is its canvas's device width over the picture's 585 columns.
struct RenderScale {
    std::int32_t numerator = 1;
    std::int32_t denominator = 1;

    friend bool operator==(RenderScale a, RenderScale b)
    {
        return std::int64_t{a.numerator} * b.denominator == std::int64_t{b.numerator} * a.denominator;
    }
};

// 1/4 to 8: a quarter-size picture on a small zoomed-out screen up to a
// raster of 4680 x 3528 (66 MB) on the densest screens.
inline constexpr RenderScale kMinScale{1, 4};
inline constexpr RenderScale kMaxScale{8, 1};

// numerator / denominator in lowest terms, clamped to the bounds; a
// non-positive part gives scale 1. Example: 2400 / 1920 becomes 5 / 4.
RenderScale ClampedScale(std::int64_t numerator, std::int64_t denominator);

// A device pixel ratio (or any ratio) as the nearest multiple of 1/1920:
// 1.25 is 5/4, 2.625 is 21/8, 1.3333333 is 4/3; clamped; not a number: 1.
RenderScale ScaleForRatio(double ratio);

// s * v rounded to the nearest integer, halves upwards: the device position
// of picture position v (an edge between pixels). Example: at 5/4, 382
// becomes 478 (477.5 rounded up).
std::int64_t ScaledEdge(std::int64_t v, RenderScale s);

// A picture length as device pixels: s * length rounded, at least 1.
std::int32_t ScaledWidth(std::int32_t length, RenderScale s);

// Where a thin line of device thickness t through picture pixel v starts
// across its run: t pixels centred on the picture pixel's device centre,
// round(s * (v + 1/2) - t / 2). At scale 1 and thickness 1 it is v.
std::int64_t ThinLineStart(std::int64_t v, std::int32_t thickness, RenderScale s);

// The centre of a wide line of device width w through picture pixel v, in
// half device pixels: the device pixel nearest to the picture pixel's device
// centre s * (v + 1/2) for an odd w (an even half-pixel value), the nearest
// edge between two pixels for an even w (odd), so the line covers exactly w
// pixels across. At scale 1 and an odd width it is 2v.
std::int64_t WideLineCentre(std::int64_t v, std::int32_t width, RenderScale s);

// The device pixel that holds the centre of picture pixel v: floor(s * (v +
// 1/2)).
std::int64_t DevicePixelOf(std::int64_t v, RenderScale s);

} // namespace vrh
