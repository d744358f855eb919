// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The exact top of the stepped motion, for vrh-data: computed with the model's
// own operations and elementary functions (numbers/elementary.h), so that both
// arithmetic paths give the very same bits.
#pragma once

#include "numbers/extended.h"

#include <optional>

VRH_PATH_BEGIN

// The top of the motion that the drawing steps, v' = -10 (1 + k v^2) on the
// way up, in closed form:
//   t = atan(v0 sqrt(k)) / (10 sqrt(k))     (k > 0)
//   t = atanh(v0 sqrt(-k)) / (10 sqrt(-k))  (k < 0)
//   h = ln(1 + k v0^2) / (20 k)
//   k = 0: t = v0 / 10, h = v0^2 / 20
// Nothing when the body never turns (k v0^2 <= -1). Where a value on the way
// leaves the extended range (v0^2 or k v0^2 overflowing, say), the top comes
// out infinite or NaN. Otherwise the relative error stays within a few units
// of 2^-64 (below 1e-18), also as k v0^2 approaches -1: atanh is taken as
// ln(1 + 2x(1 + x)/(1 + k v0^2))/2, and the rounding error of k v0^2 is
// carried along where 1 + k v0^2 is small.
//
// Leaves the x87's sticky flags clear.
struct Top {
    Real t;
    Real h;
};
std::optional<Top> ExactTop(Real v0, Real k);

VRH_PATH_END
