// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Scaling by a power of ten the way the program's readers and writers of
// numbers do it: as up to three factors, each the extended value of its power.
//
// For n > 0 the value is multiplied, for n < 0 divided, in this order, by
//   10^(|n| mod 32), 10^(32 * ((|n| div 32) mod 16)), 10^(512 * (|n| div 512)),
// each step rounded to extended precision, without the error tests: powers of
// 10^5120 and beyond do not exist as extended values and act as infinity (so
// dividing by one gives zero, multiplying gives infinity).
//
// Example: ScalePow10(1, -600) divides by 10^24, then by 10^64, then by 10^512.
//
// Internal to the number library.
#pragma once

#include "numbers/extended.h"

#include <cstdint>

VRH_PATH_BEGIN
namespace detail {

Real ScalePow10(Real x, std::int64_t n);

} // namespace detail
VRH_PATH_END
