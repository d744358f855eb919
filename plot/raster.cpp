// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Filling and the two line rules, in integers only: no floating point decides
// a pixel, so every platform paints the same.
//
// The numbers stay within 64 bits on every target (also 32-bit ones). With
// coordinates within kLineCoordinateReach (2^41), differences stay below
// 2^43 and a pixel's offset from a point below 2^44. Products of two such
// numbers could reach 2^87, so no rule forms one: FloorMulDiv divides a
// product while it builds it, bit by bit, and the one square root that needs
// more (the wide line's reach across its own length) is taken on 128-bit
// integers (UInt128).
#include "plot/raster.h"

#include "numbers/uint128.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace vrh {
namespace {

// Far beyond any picture: a quotient past it only says "outside".
constexpr std::int64_t kFar = std::int64_t{1} << 52;

// floor(a / b) for b > 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if (a % b != 0 && a < 0)
        --q;
    return q;
}

std::uint64_t Magnitude(std::int64_t v)
{
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// floor(m * n / k) and the remainder, for k > 0 and |m|, |n|, k below 2^47.
// Exact while the quotient's size is below kFar; beyond it the quotient is
// +-kFar (and the remainder 0). Small factors multiply directly; otherwise the
// product is built from m's bits, halving nothing: after each bit
// q * k + r = (the bits so far) * n, with r < k < 2^47, so 2r + (n mod k) and
// 2q + n / k stay far below 2^63.
QuotientAndRemainder<std::int64_t> FloorMulDiv(std::int64_t m, std::int64_t n, std::int64_t k)
{
    const bool negative = (m < 0) != (n < 0);
    const std::uint64_t um = Magnitude(m), un = Magnitude(n), uk = static_cast<std::uint64_t>(k);
    std::uint64_t q = 0, r = 0;
    constexpr std::uint64_t kSmall = std::uint64_t{1} << 31;
    if (um < kSmall && un < kSmall) {
        const std::uint64_t product = um * un; // < 2^62
        q = product / uk;
        r = product % uk;
    } else {
        const std::uint64_t nq = un / uk, nr = un % uk;
        for (int bit = std::bit_width(um) - 1; bit >= 0; --bit) {
            q <<= 1;
            r <<= 1;
            if (r >= uk) {
                r -= uk;
                ++q;
            }
            if ((um >> bit) & 1u) {
                q += nq;
                r += nr;
                if (r >= uk) {
                    r -= uk;
                    ++q;
                }
            }
            if (q >= static_cast<std::uint64_t>(kFar)) {
                q = static_cast<std::uint64_t>(kFar);
                r = 0;
                break;
            }
        }
    }
    const auto sq = static_cast<std::int64_t>(q);
    if (!negative)
        return {sq, r};
    if (r == 0)
        return {-sq, 0};
    return {-sq - 1, uk - r};
}

// floor((a * k + m * n + e) / (2k)) for k > 0: a below 2^43, |m|, |n|, k
// below 2^47, 0 <= e below 2^58 (then every sum below stays under 2^60).
std::int64_t FloorHalfRatio(std::int64_t a, std::int64_t k, std::int64_t m, std::int64_t n, std::int64_t e)
{
    const QuotientAndRemainder<std::int64_t> mn = FloorMulDiv(m, n, 2 * k);
    const std::int64_t halfA = FloorDiv(a, 2);
    const std::int64_t oddA = a - 2 * halfA; // 0 or 1
    // a k + m n + e = 2k (halfA + mn.quotient) + (oddA k + mn.remainder + e)
    return halfA + mn.quotient + FloorDiv(oddA * k + static_cast<std::int64_t>(mn.remainder) + e, 2 * k);
}

// The largest r >= 0 with r * r <= v, for v below 2^62.
std::int64_t FloorSqrt(std::int64_t v)
{
    auto r = static_cast<std::int64_t>(std::sqrt(static_cast<double>(v))); // a guess, made exact below
    while (r > 0 && r * r > v)
        --r;
    while ((r + 1) * (r + 1) <= v)
        ++r;
    return r;
}

// The largest t >= 0 with t^2 <= width^2 (dx^2 + dy^2): how far (in half
// pixels, times the segment's length) a pixel centre may lie off the line.
// |dx|, |dy| below 2^44 and width up to 2^12 give t below 2^57.
std::int64_t CrossReach(std::int32_t width, std::int64_t dx, std::int64_t dy)
{
    const std::uint64_t ux = Magnitude(dx), uy = Magnitude(dy), w = static_cast<std::uint64_t>(width);
    constexpr std::uint64_t kSmall = std::uint64_t{1} << 18;
    if (ux < kSmall && uy < kSmall) // width^2 (dx^2 + dy^2) below 2^24 * 2^37
        return FloorSqrt(static_cast<std::int64_t>(w * w * (ux * ux + uy * uy)));
    const UInt128 length2 = UInt128::Product(ux, ux) + UInt128::Product(uy, uy);
    // width^2 * length2, with width^2 below 2^25 and the whole below 2^113.
    const UInt128 lowPart = UInt128::Product(length2.Low(), w * w);
    const UInt128 limit = UInt128::FromHalves(length2.High() * w * w + lowPart.High(), lowPart.Low());
    std::int64_t t = 0;
    for (int bit = 57; bit >= 0; --bit) {
        const std::int64_t candidate = t | (std::int64_t{1} << bit);
        const auto c = static_cast<std::uint64_t>(candidate);
        if (UInt128::Product(c, c) <= limit)
            t = candidate;
    }
    return t;
}

} // namespace

Raster::Raster(std::int32_t width, std::int32_t height, Rgb fill)
    : width_(std::max<std::int32_t>(width, 0)),
      height_(std::max<std::int32_t>(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill)
{
}

void Raster::Fill(PixelRect rect, Rgb colour)
{
    const std::int32_t left = std::max<std::int32_t>(rect.left, 0);
    const std::int32_t top = std::max<std::int32_t>(rect.top, 0);
    const std::int32_t right = std::min(rect.right, width_);
    const std::int32_t bottom = std::min(rect.bottom, height_);
    for (std::int32_t y = top; y < bottom; ++y)
        std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(Index(left, y)),
                  pixels_.begin() + static_cast<std::ptrdiff_t>(Index(left, y)) + std::max(0, right - left), colour);
}

void Raster::Span(std::int64_t y, std::int64_t left, std::int64_t right, Rgb colour)
{
    if (y < 0 || y >= height_)
        return;
    left = std::max<std::int64_t>(left, 0);
    right = std::min<std::int64_t>(right, width_ - 1);
    if (left > right)
        return;
    Rgb *row = pixels_.data() + Index(0, static_cast<std::int32_t>(y));
    std::fill(row + left, row + right + 1, colour);
}

void Raster::ThinLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, std::int32_t thickness,
                      Rgb colour)
{
    const std::int64_t dx = x1 - x0;
    const std::int64_t dy = y1 - y0;
    if ((dx == 0 && dy == 0) || width_ == 0 || height_ == 0)
        return;
    const bool alongX = Magnitude(dx) >= Magnitude(dy);
    // Walk the major axis as u from u0 towards u1 (excluded); the minor axis
    // follows the exact line, rounded to the nearest pixel, halves towards
    // the end.
    const std::int64_t u0 = alongX ? x0 : y0, v0 = alongX ? y0 : x0;
    const std::int64_t du = alongX ? dx : dy, dv = alongX ? dy : dx;
    const std::int64_t step = du > 0 ? 1 : -1;
    const std::int64_t span = du > 0 ? du : -du;
    const std::int64_t rise = dv < 0 ? -dv : dv; // <= span
    const std::int64_t uLimit = alongX ? width_ - 1 : height_ - 1;
    const std::int64_t vLimit = alongX ? height_ - 1 : width_ - 1;
    // Only the steps whose u lies in the picture: i in [first, last].
    std::int64_t first = 0, last = span - 1;
    if (step > 0) {
        first = std::max<std::int64_t>(first, 0 - u0);
        last = std::min<std::int64_t>(last, uLimit - u0);
    } else {
        first = std::max<std::int64_t>(first, u0 - uLimit);
        last = std::min<std::int64_t>(last, u0);
    }
    if (first > last)
        return;
    const std::int64_t signV = dv < 0 ? -1 : 1;
    // Step i lies i * rise / span off v0 across: q whole pixels and r / span.
    // Rounded with halves going towards v1, that is q, or q + 1 from r / span
    // = 1/2 on. first < span < 2^44 and rise <= span, so FloorMulDiv is exact.
    const QuotientAndRemainder<std::int64_t> at = FloorMulDiv(first, rise, span);
    std::int64_t q = at.quotient;
    auto r = static_cast<std::int64_t>(at.remainder);
    for (std::int64_t i = first; i <= last; ++i) {
        const std::int64_t offset = q + (2 * r >= span ? 1 : 0);
        const std::int64_t v = v0 + signV * offset;
        const std::int64_t u = u0 + step * i;
        const std::int64_t from = std::max<std::int64_t>(v, 0);
        const std::int64_t to = std::min<std::int64_t>(v + thickness - 1, vLimit);
        if (alongX) {
            for (std::int64_t y = from; y <= to; ++y)
                pixels_[Index(static_cast<std::int32_t>(u), static_cast<std::int32_t>(y))] = colour;
        } else if (from <= to) {
            Span(u, from, to, colour);
        }
        r += rise;
        if (r >= span) {
            r -= span;
            ++q;
        }
    }
}

void Raster::WideLine(HalfPoint a, HalfPoint b, std::int32_t width, Rgb colour)
{
    if (width_ == 0 || height_ == 0 || width < 1)
        return;
    width = std::min(width, kMaxLineWidth);
    const std::int64_t w = width;
    // The rows whose centres (2 * row) lie within w half pixels of the
    // segment's rows.
    const std::int64_t firstRow = std::max<std::int64_t>(-FloorDiv(-(std::min(a.y, b.y) - w), 2), 0);
    const std::int64_t lastRow = std::min<std::int64_t>(FloorDiv(std::max(a.y, b.y) + w, 2), height_ - 1);
    if (firstRow > lastRow)
        return;
    const std::int64_t dx = b.x - a.x, dy = b.y - a.y;
    const bool point = dx == 0 && dy == 0;

    // A pixel's centre P lies within w / 2 pixels (w half pixels) of the
    // segment exactly when it does of an end (a disc), or when its
    // projection falls strictly between the ends and |cross(P - a, b - a)|
    // <= reach. Each of the three is one span of columns in a row.
    const std::int64_t reach = point ? 0 : CrossReach(width, dx, dy);
    // The cross product of a row's pixels is 2 dy * column - (a.x dy + (Y -
    // a.y) dx); with dy made positive (both signs flipped, |cross| stays).
    const std::int64_t crossDy = dy < 0 ? -dy : dy;
    const std::int64_t crossDx = dy < 0 ? -dx : dx;
    const std::int64_t flat = dx < 0 ? -dx : dx;

    for (std::int64_t row = firstRow; row <= lastRow; ++row) {
        const std::int64_t Y = 2 * row;
        // The discs at both ends: |2 column - x|^2 + |Y - y|^2 <= w^2.
        for (const HalfPoint &end : {a, b}) {
            const std::int64_t off = Y - end.y;
            if (off < -w || off > w)
                continue;
            const std::int64_t half = FloorSqrt(w * w - off * off);
            Span(row, -FloorDiv(-(end.x - half), 2), FloorDiv(end.x + half, 2), colour);
        }
        if (point)
            continue;

        std::int64_t left = -kFar, right = kFar;
        const std::int64_t fromA = Y - a.y, fromB = Y - b.y;
        // Within reach of the line.
        if (crossDy != 0) {
            right = FloorHalfRatio(a.x, crossDy, fromA, crossDx, reach);
            left = -FloorHalfRatio(-a.x, crossDy, -fromA, crossDx, reach);
        } else if (Magnitude(fromA) > static_cast<std::uint64_t>(reach / flat)) {
            continue; // a level line, and this row too far from it
        }
        // Past a: (2 column - a.x) dx + (Y - a.y) dy > 0.
        // Before b: (2 column - b.x) dx + (Y - b.y) dy < 0.
        if (dx > 0) {
            left = std::max(left, FloorHalfRatio(a.x, flat, -fromA, dy, 0) + 1);
            right = std::min(right, -FloorHalfRatio(-b.x, flat, fromB, dy, 0) - 1);
        } else if (dx < 0) {
            right = std::min(right, -FloorHalfRatio(-a.x, flat, -fromA, dy, 0) - 1);
            left = std::max(left, FloorHalfRatio(b.x, flat, fromB, dy, 0) + 1);
        } else if (!((fromA > 0) == (dy > 0) && fromA != 0 && (fromB < 0) == (dy > 0) && fromB != 0)) {
            continue; // an upright line, and this row not strictly between its ends
        }
        Span(row, left, right, colour);
    }
}

} // namespace vrh
