// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Scaling by the three tables of powers of ten behind reading and formatting.
#include "numbers/pow10.h"

#include "numbers/arithmetic.h"
#include "numbers/constants.h"

VRH_PATH_BEGIN
namespace detail {

Real ScalePow10(Real x, std::int64_t n)
{
    using namespace constants;
    if (n == 0)
        return x;
    const std::uint64_t magnitude =
        n < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    const std::uint64_t big = magnitude / 512;
    const Real factors[3] = {
        kPow10Units[magnitude % 32],
        kPow10ThirtyTwos[(magnitude / 32) % 16],
        big < 10 ? kPow10FiveTwelves[big] : kInfinity,
    };
    for (Real f : factors)
        x = n > 0 ? QuietMul(x, f) : QuietDiv(x, f);
    return x;
}

} // namespace detail
VRH_PATH_END
