// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The colour sequence.
#include "plot/curve_colors.h"

namespace vrh {

Rgb PenColorFor(Palette palette, std::int32_t index)
{
    const std::array<Rgb, 9> &table = CurveColors(palette);
    if (index < 0 || index >= static_cast<std::int32_t>(table.size()))
        return kBlackRgb;
    return table[static_cast<std::size_t>(index)];
}

Rgb PenColorFor(std::int32_t index)
{
    return PenColorFor(Palette::Usual, index);
}

} // namespace vrh
