// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The text of a result as the red labels and the plot show it.
#pragma once

#include "numbers/extended.h"

#include <string>

VRH_PATH_BEGIN

// FormatResult writes a finite value with exactly two decimals and a "."
// (never a comma), without thousands separators, e.g. 1.02, 5.10, 0.00, -1.02.
//
// The digits come from two roundings:
//  1. The magnitude is brought below 16 by dividing by powers of ten
//     (d = floor(e * 19728 / 65536) for its binary exponent e, repeated while
//     d > 0, each division done with the three factors of reading), then
//     multiplied by 10^17 and rounded to an integer, ties to even: an 18-digit
//     string (19 digits, the leading one a 1, when the scaled value is 10..16).
//  2. That string is cut after the second decimal and rounded up when the
//     first dropped digit is 5 or more. Positions past the string print as 0.
// So a value just below a half hundredth, closer to it than half a unit of the
// 17th decimal, is rounded up where a direct rounding would round it down.
//
// "-" comes first whenever the sign bit is set: -0 and tiny negative values
// give "-0.00".
//
// From 2^120 (about 1.33E+0036) on, the exponent form of ten characters:
// " " or "-", digit, ".", digit, "E", sign, four digits, e.g. " 1.3E+0036".
// Its two digits are the first two of the string of step 1 rounded at the
// second digit; a 19-digit string prints its leading 1 and the next digit,
// cut, with the exponent one higher.
//
// Precondition: the value is finite (the model never makes anything else);
// NaN and infinities give "NAN", "INF" and "-INF".
std::string FormatResult(Real value);

VRH_PATH_END
