// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The exact decimal text of an extended real, for the numbers that vrh-data
// lists: the same characters on every processor and either arithmetic path.
#pragma once

#include "numbers/extended.h"

#include <string>

VRH_PATH_BEGIN

// DecimalText writes x with `digits` significant digits (1 .. 40; others are
// taken as the nearest of these), exactly as C's printf("%.<digits>Lg") does
// on the x87 with glibc: the exact binary
// value rounded once to `digits` significant decimal digits, halves to even;
// plain notation when the decimal exponent X of the rounded value satisfies
// -4 <= X < digits, else "d.ddde+XX" (at least two exponent digits); trailing
// zeros and a trailing point removed. "-" for a set sign bit (also "-0").
// Infinities and NaNs give "inf", "-inf", "nan", "-nan".
//
// Examples (21 digits): 10 -> "10"; 0.008 (the extended value nearest to it,
// as reading gives it) -> "0.00799999999999999999967";
// 2^-16445 -> "3.64519953188247460253e-4951".
//
// The work grows with the magnitude of the binary exponent: well under a
// microsecond for ordinary values, about 10 microseconds at the ends of the
// range (near 10^-4950 and 10^4932).
std::string DecimalText(Real x, int digits = 21);

VRH_PATH_END
