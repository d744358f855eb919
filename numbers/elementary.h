// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Square root, arc tangent, inverse hyperbolic tangent and ln(1 + y) of the
// extended reals, built from the library's own operations (each rounded
// once, to nearest) in a fixed order, so that both arithmetic paths, on every
// processor, give the very same bits; a platform's libm would not.
//
// Accuracy, as relative error against the true value at the argument, in
// units of 2^-64 (one unit is half an ulp to one ulp, by where the value lies
// in its binade), for normal results (a subnormal result is within an ulp):
//   Sqrt   correctly rounded (the nearest extended value, as the x87's fsqrt)
//   Atan   within 3.5 units  (the worst of a million random arguments: 3.15)
//   Log1p  within 4 units    (the worst found: 3.38)
//   Atanh  within 5.5 units  (the worst found: 4.89)
// The bounds are those found, with a margin, not proven; the tests hold each
// function to its bound at named arguments and at the worst ones found.
// Quiet: a NaN argument comes back as it is, an argument outside the domain
// gives the x87's default NaN, and nothing is raised.
//
// Examples: Sqrt(2) = {0x3FFF, 0xB504F333F9DE6484} (1.41421356237309504876);
// Atan(1) = {0x3FFE, 0xC90FDAA22168C235} (pi/4, rounded to nearest);
// Log1p(1) = {0x3FFE, 0xB17217F7D1CF79AC} (ln 2).
#pragma once

#include "numbers/extended.h"

VRH_PATH_BEGIN
namespace elementary {

// +-0 keep their sign; +inf -> +inf; x < 0 -> NaN.
Real Sqrt(Real x);

// Odd; +-inf -> +-pi/2 (rounded); tiny x -> x.
Real Atan(Real x);

// ln(1 + y), also for y near 0 (Log1p(-0) is -0, tiny y -> y); -1 -> -inf;
// y < -1 -> NaN; +inf -> +inf.
Real Log1p(Real y);

// atanh(x) for -1 < x < 1, given 1 - x^2 as well (rounded to nearest, or
// known better: the exact top knows 1 + k v0^2 where its x = |v0| sqrt(-k)
// carries roundings). Taken as ln(1 + 2x(1 + x)/(1 - x^2)) / 2, since
// 1 - x itself would lose the digits that count near 1.
Real Atanh(Real x, Real oneMinusSquare);

} // namespace elementary
VRH_PATH_END
