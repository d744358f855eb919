// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The colour of each curve: a fixed sequence picked by the curve counter, in
// one of two palettes: the usual one, and one for a projector.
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

// The palette a picture is drawn in. The form owns the choice; the usual
// palette is the one a fresh form draws in.
enum class Palette : std::uint8_t { Usual, Projector };

// Black, red, green, blue, yellow, gray, purple, maroon, fuchsia.
inline constexpr std::array<Rgb, 9> CurveColorTable = {
    0xff000000, 0xffff0000, 0xff008000, 0xff0000ff, 0xffffff00,
    0xff808080, 0xff800080, 0xff800000, 0xffff00ff,
};

// The projector's palette: the usual sequence of hues, each at least 3 : 1
// against the white picture (a projector washes out the light colours; the
// usual yellow is 1.07 : 1, the usual fuchsia 3.14 : 1, barely), and each
// colour apart from the next and the one after it (a "Nové zadání" between
// two drawings skips one) also for a red-green colour-blind pupil. Black,
// red, bluish green, blue, orange (in yellow's place), dark gray, purple,
// maroon, magenta. The axes and marks take the curve's colour, so they meet
// the same contrast.
inline constexpr std::array<Rgb, 9> ProjectorColorTable = {
    0xff000000, 0xffe00000, 0xff00806b, 0xff0000ff, 0xffc05000,
    0xff707070, 0xff800080, 0xff800000, 0xffe000e0,
};

// The palette's table.
constexpr const std::array<Rgb, 9> &CurveColors(Palette palette)
{
    return palette == Palette::Projector ? ProjectorColorTable : CurveColorTable;
}

// The pen colour for a counter value: the palette's row, black from 9 on
// (and for a counter that has wrapped below 0), in both palettes.
//   PenColorFor(4) == 0xffffff00, PenColorFor(Palette::Projector, 4) == 0xffc05000,
//   PenColorFor(Palette::Projector, 9) == kBlackRgb.
Rgb PenColorFor(Palette palette, std::int32_t index);

// The same in the usual palette.
Rgb PenColorFor(std::int32_t index);

} // namespace vrh
