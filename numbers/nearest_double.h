// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// An extended real rounded to the nearest double (IEEE 754 binary64), for
// the number cells of the saved workbook: worked out from the 80 bits with
// integers alone, so the result is the same on every processor and either
// arithmetic path (a platform's own conversion may depend on the x87's
// precision control, or be done in software another way).
#pragma once

#include "numbers/extended.h"

#include <cstdint>
#include <cstring>

VRH_PATH_BEGIN

// A double from its bits and back (std::bit_cast, which the page's C++
// library lacks).
inline double DoubleFromBits(std::uint64_t bits)
{
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

inline std::uint64_t BitsOfDouble(double d)
{
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

// The bits of the double nearest to x, ties to the even double, as IEEE 754
// rounds: a value beyond the largest double by half its unit in the last
// place or more becomes an infinity; one below the smallest subnormal's half
// becomes a zero of x's sign (exactly half of it rounds to zero, the even
// one). Infinities stay infinities; a NaN becomes a quiet NaN of its sign
// with the top 51 bits of its payload, as the x87 stores it. An unnormal or pseudo-denormal
// encoding is taken by its value, mantissa times 2^(exponent - 16446).
//
// Examples: 10 -> 0x4024000000000000 (10.0); 0.008 as read, the extended
// value 0.00799999999999999999967, -> 0x3F80624DD2F1A9FC, the double
// 0.008; 1 + 2^-53 (half way) -> 0x3FF0000000000000 (1.0, the even one);
// 2^1024 -> 0x7FF0000000000000 (infinity).
std::uint64_t NearestDoubleBits(Real x);

// The same as a double.
double NearestDouble(Real x);

VRH_PATH_END
