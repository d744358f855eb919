// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The shortest decimal text that reads back as the very same double, for
// the number cells of the saved workbook: worked out with integers alone,
// so every processor writes the same characters (the page's C++ library
// has no floating-point std::to_chars to do it).
#pragma once

#include "numbers/extended.h"

#include <string>

VRH_PATH_BEGIN

// The text of x as C++'s std::to_chars(first, last, x) writes it (the
// plain form, no precision): the fewest significant digits that a reader
// rounding to nearest takes back to x exactly, of those the nearest to x
// (an exact tie to the even digit), in the "C" locale; written as printf's
// %f or its %e form ("d.ddde+XX", at least two exponent digits), whichever
// is shorter, %f on a tie; an integer in the %f form has its exact digits,
// as %f writes it. "-" for a set sign bit (also "-0"); "inf", "-inf",
// "nan", "-nan".
//
// Examples: 0.1 -> "0.1"; 0.008 -> "0.008"; 0.0001 -> "1e-04"; 123456.0 ->
// "123456"; 2^60 -> "1152921504606846976" (16 digits would tell it, but the
// plain form is the shorter and exact); 1e21 -> "1e+21"; 5e-324 (the
// smallest subnormal) -> "5e-324".
std::string ShortestDoubleText(double x);

VRH_PATH_END
