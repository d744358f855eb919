// Filling and the two line rules, in integers only: no floating point decides
// a pixel, so every platform paints the same.
#include "plot/raster.h"

#include <algorithm>

namespace vrh {
namespace {

using Wide = __int128;

std::int64_t Clamp(std::int64_t v, std::int64_t lo, std::int64_t hi) { return std::min(std::max(v, lo), hi); }

// floor(a / b) for b > 0.
Wide FloorDiv(Wide a, Wide b)
{
    Wide q = a / b;
    if ((a % b != 0) && (a < 0))
        --q;
    return q;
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

void Raster::ThinLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, Rgb colour)
{
    const std::int64_t dx = std::int64_t{x1} - x0;
    const std::int64_t dy = std::int64_t{y1} - y0;
    if (dx == 0 && dy == 0)
        return;
    const bool alongX = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    // Walk the major axis as u from u0 towards u1 (excluded); the minor axis
    // follows the exact line, rounded to the nearest pixel, halves towards
    // the end.
    const std::int64_t u0 = alongX ? x0 : y0, v0 = alongX ? y0 : x0;
    const std::int64_t du = alongX ? dx : dy, dv = alongX ? dy : dx;
    const std::int64_t step = du > 0 ? 1 : -1;
    const std::int64_t span = du > 0 ? du : -du;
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
    const std::int64_t signV = dv < 0 ? -1 : 1;
    for (std::int64_t i = first; i <= last; ++i) {
        // v = v0 + i * dv / span, rounded with halves going towards v1.
        const Wide num = Wide{i} * (dv < 0 ? -dv : dv) * 2 + span;
        const Wide offset = FloorDiv(num, Wide{span} * 2);
        const std::int64_t v = v0 + signV * static_cast<std::int64_t>(offset);
        if (v < 0 || v > vLimit)
            continue;
        const std::int64_t u = u0 + step * i;
        const std::int64_t x = alongX ? u : v, y = alongX ? v : u;
        pixels_[Index(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y))] = colour;
    }
}

void Raster::WideLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::int32_t width,
                      Rgb colour)
{
    if (width_ == 0 || height_ == 0)
        return;
    const std::int64_t reach = (width + 1) / 2; // whole pixels a centre can be off the line
    const std::int64_t left = Clamp(std::min<std::int64_t>(x0, x1) - reach, 0, width_ - 1);
    const std::int64_t right = Clamp(std::max<std::int64_t>(x0, x1) + reach, 0, width_ - 1);
    const std::int64_t top = Clamp(std::min<std::int64_t>(y0, y1) - reach, 0, height_ - 1);
    const std::int64_t bottom = Clamp(std::max<std::int64_t>(y0, y1) + reach, 0, height_ - 1);
    if (std::max<std::int64_t>(x0, x1) + reach < 0 || std::min<std::int64_t>(x0, x1) - reach >= width_ ||
        std::max<std::int64_t>(y0, y1) + reach < 0 || std::min<std::int64_t>(y0, y1) - reach >= height_)
        return;

    // Distance d from a pixel centre P to the segment A..B within width / 2:
    // 4 d^2 <= width^2, all in exact integers (coordinates are 32-bit, so
    // the products fit 128 bits; a cross product too large to square is far
    // outside anyway).
    const Wide limit = Wide{width} * width;
    const Wide dx = Wide{x1} - x0, dy = Wide{y1} - y0;
    const Wide length2 = dx * dx + dy * dy;
    const Wide crossCap = Wide{1} << 40;
    for (std::int64_t py = top; py <= bottom; ++py) {
        for (std::int64_t px = left; px <= right; ++px) {
            const Wide wx = Wide{px} - x0, wy = Wide{py} - y0;
            const Wide along = wx * dx + wy * dy;
            bool inside;
            if (along <= 0 || length2 == 0) {
                inside = 4 * (wx * wx + wy * wy) <= limit;
            } else if (along >= length2) {
                const Wide ex = Wide{px} - x1, ey = Wide{py} - y1;
                inside = 4 * (ex * ex + ey * ey) <= limit;
            } else {
                const Wide cross = wx * dy - wy * dx;
                const Wide magnitude = cross < 0 ? -cross : cross;
                inside = magnitude < crossCap && 4 * magnitude * magnitude <= limit * length2;
            }
            if (inside)
                pixels_[Index(static_cast<std::int32_t>(px), static_cast<std::int32_t>(py))] = colour;
        }
    }
}

} // namespace vrh
