// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Closed-form results of a vertical upward throw without air resistance.
#pragma once

#include "numbers/extended.h"

VRH_PATH_BEGIN

struct ThrowResults {
    Real t_v;      // time to the top, s:                 v0 / g
    Real h_max;    // height of the top, m:               (v0 * v0) / (g * 2)
    Real t_flight; // time until back at the ground, s:   (v0 * 2) / g
    Real h_scale;  // height at the top edge of the plot: (v0 * v0) / 19.62
};

// ComputeThrow evaluates the four formulas in this order and grouping, each
// operation rounded to extended precision, with g = 9.81 and 19.62 (which
// equals g * 2 exactly in extended precision). h_max and h_scale come out
// equal. Zero and negative v0 are fine (a negative v0 gives negative t_v and
// t_flight). Throws ArithmeticError(Overflow) when v0 * v0 overflows; nothing
// else fails.
//
// Example: v0 = 10 gives t_v = 1.0193679918..., h_max = 5.0968399592...
ThrowResults ComputeThrow(Real v0);

VRH_PATH_END
