// The colour of each curve: a fixed sequence picked by the curve counter.
#pragma once

#include "plot/raster.h"

#include <array>
#include <cstdint>

namespace vrh {

// The counter + 1, wrapping like the 32-bit counter it is.
inline std::int32_t NextCurveIndex(std::int32_t index)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(index) + 1u);
}

// Black, red, green, blue, yellow, gray, purple, maroon, fuchsia.
inline constexpr std::array<Rgb, 9> CurveColorTable = {
    0xff000000, 0xffff0000, 0xff008000, 0xff0000ff, 0xffffff00,
    0xff808080, 0xff800080, 0xff800000, 0xffff00ff,
};

// The pen colour for a counter value: the table's row, black from 9 on (and
// for a counter that has wrapped below 0).
Rgb PenColorFor(std::int32_t index);

} // namespace vrh
