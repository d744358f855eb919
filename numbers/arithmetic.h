// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The operations that every formula is written with, the same on
// both arithmetic paths (see numbers/extended.h):
//
//   Add, Sub, Mul, Div        one rounding to nearest (ties to even); an
//                             invalid operation, a division by zero or an
//                             overflow throws ArithmeticError right there
//   QuietAdd, QuietMul, ...   the same without the test: infinity and NaN
//                             come back as values (reading numbers uses them)
//   RoundToInt64              nearest integer, halves to even; invalid
//                             outside [-2^63, 2^63)
//   TruncToInt64              towards zero; invalid outside [-2^63, 2^63)
//   FromInt                   exact for every 64-bit integer
//   Equal, Less, LessEqual    -0 equals +0; checked too: Less and LessEqual
//                             with a NaN operand (IEEE 754's < and <=),
//                             Equal only with a signalling NaN, any of them
//                             with an encoding the x87 does not support,
//                             throw the invalid operation
//   ClearFlags                call before a checked computation (the x87's
//                             flags are sticky)
//   DeferredChecks            the operations for a run that tests once at
//                             its end (the curve's step)
// and, computed from the bits alike on both paths, SignBit, IsFinite, Abs,
// Negate and ILogb.
//
// For the numbers and the throw model above them; the windows never compute.
#pragma once

#include "numbers/extended.h"
#include "numbers/extended_format.h"

#include <bit>

#if VRH_SOFT_ARITHMETIC
#include "numbers/arithmetic_soft.h"
#else
#include "numbers/arithmetic_x87.h"
#endif

VRH_PATH_BEGIN
namespace detail {

using extended_format::kExponentMask;
using extended_format::kSignBit;

inline bool SignBit(Real x) { return (BitsOf(x).signExponent & kSignBit) != 0; }
inline bool IsFinite(Real x) { return (BitsOf(x).signExponent & kExponentMask) != kExponentMask; }
inline bool IsNan(Real x)
{
    const RealBits b = BitsOf(x);
    return (b.signExponent & kExponentMask) == kExponentMask && (b.mantissa << 1) != 0;
}
inline Real Abs(Real x)
{
    RealBits b = BitsOf(x);
    b.signExponent &= kExponentMask;
    return FromBits(b);
}
inline Real Negate(Real x)
{
    RealBits b = BitsOf(x);
    b.signExponent ^= kSignBit;
    return FromBits(b);
}

// a - b without the test, as a + (-b): the same rounding on both paths.
inline Real QuietSub(Real a, Real b) { return QuietAdd(a, Negate(b)); }

// The exponent of two of a finite non-zero value: 2^e <= |x| < 2^(e+1),
// subnormals included.
inline int ILogb(Real x)
{
    const RealBits b = BitsOf(x);
    const int biased = b.signExponent & kExponentMask;
    if (biased != 0)
        return biased - extended_format::kExponentBias;
    // A subnormal's value is mantissa * 2^(1 - kExponentBias - 63).
    return (63 - std::countl_zero(b.mantissa)) + 1 - extended_format::kExponentBias - 63;
}

} // namespace detail
VRH_PATH_END
