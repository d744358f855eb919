// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The scale's rounding rules. Picture positions are 32-bit and the scale at
// most 8 with a denominator below 2^16, so every product below stays under
// 2^53.
#include "plot/render_scale.h"

#include "plot/raster.h"

#include <cmath>
#include <limits>
#include <numeric>

namespace vrh {
namespace {

// floor(a / b) for b > 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if (a % b != 0 && a < 0)
        --q;
    return q;
}

constexpr std::int64_t kRatioDenominator = 1920;

} // namespace

RenderScale ClampedScale(std::int64_t numerator, std::int64_t denominator)
{
    if (numerator <= 0 || denominator <= 0)
        return {};
    if (numerator * kMinScale.denominator < denominator * kMinScale.numerator)
        return kMinScale;
    if (numerator * kMaxScale.denominator > denominator * kMaxScale.numerator)
        return kMaxScale;
    const std::int64_t common = std::gcd(numerator, denominator);
    numerator /= common;
    denominator /= common;
    // Within the bounds a denominator beyond 2^16 only comes from a page far
    // wider than any screen: keep 16 bits, rounding the numerator.
    while (denominator >= (std::int64_t{1} << 16)) {
        numerator = (numerator + 1) / 2;
        denominator /= 2;
    }
    return {static_cast<std::int32_t>(numerator), static_cast<std::int32_t>(denominator)};
}

RenderScale ScaleForRatio(double ratio)
{
    if (!(ratio > 0))
        return {};
    const double scaled = std::round(ratio * kRatioDenominator);
    if (scaled > 1e9)
        return kMaxScale;
    return ClampedScale(static_cast<std::int64_t>(scaled), kRatioDenominator);
}

std::int64_t ScaledEdge(std::int64_t v, RenderScale s)
{
    return FloorDiv(2 * s.numerator * v + s.denominator, 2 * std::int64_t{s.denominator});
}

std::int32_t ScaledWidth(std::int32_t length, RenderScale s)
{
    const std::int64_t scaled = ScaledEdge(length, s);
    return scaled < 1 ? 1 : static_cast<std::int32_t>(scaled);
}

// The line rules' reach holds for every 32-bit picture coordinate at every
// scale: in half pixels, with the widest pen beside it, a device coordinate
// stays far inside kLineCoordinateReach.
static_assert(2 * (std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) * kMaxScale.numerator /
                      kMaxScale.denominator +
                  2 * std::int64_t{kMaxLineWidth} <
              kLineCoordinateReach);

std::int64_t ThinLineStart(std::int64_t v, std::int32_t thickness, RenderScale s)
{
    // round(s (2v + 1) / 2 - t / 2) = floor((s (2v + 1) - t + 1) / 2)
    const std::int64_t n = s.numerator, d = s.denominator;
    return FloorDiv(n * (2 * v + 1) - thickness * d + d, 2 * d);
}

std::int64_t WideLineCentre(std::int64_t v, std::int32_t width, RenderScale s)
{
    const std::int64_t n = s.numerator, d = s.denominator;
    if (width % 2 == 1)
        return 2 * FloorDiv(n * (2 * v + 1), 2 * d);
    return 2 * FloorDiv(n * (2 * v + 1) + d, 2 * d) - 1;
}

std::int64_t DevicePixelOf(std::int64_t v, RenderScale s)
{
    return FloorDiv(std::int64_t{s.numerator} * (2 * v + 1), 2 * std::int64_t{s.denominator});
}

} // namespace vrh
