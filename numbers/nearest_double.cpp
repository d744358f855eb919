// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Rounding the 64-bit mantissa to the double's 53 bits (fewer for a
// subnormal), with the bits dropped deciding the direction.
#include "numbers/nearest_double.h"

#include "numbers/extended_format.h"

#include <bit>

VRH_PATH_BEGIN
namespace {

constexpr std::uint64_t kDoubleSign = 0x8000000000000000u;
constexpr std::uint64_t kDoubleInfinity = 0x7FF0000000000000u;
constexpr std::uint64_t kDoubleQuietBit = 0x0008000000000000u;
constexpr int kDoubleBias = 1023;
constexpr int kDoubleFractionBits = 52;

} // namespace

std::uint64_t NearestDoubleBits(Real x)
{
    const RealBits b = BitsOf(x);
    const std::uint64_t sign = (b.signExponent & extended_format::kSignBit) != 0 ? kDoubleSign : 0;
    const int biased = b.signExponent & extended_format::kExponentMask;
    std::uint64_t m = b.mantissa;
    if (biased == extended_format::kExponentMask) {
        const std::uint64_t fraction = m << 1; // without the integer bit
        if (fraction == 0)
            return sign | kDoubleInfinity;
        return sign | kDoubleInfinity | kDoubleQuietBit | (fraction >> 12); // the x87's own store
    }
    if (m == 0)
        return sign;
    // x = m * 2^q; normalised so that m has its top bit set, x's binary
    // exponent is q + 63.
    int q = (biased == 0 ? 1 : biased) - 16383 - 63;
    const int leading = std::countl_zero(m);
    m <<= leading;
    q -= leading;
    const int exponent = q + 63;
    // Bits of m to drop: 11 for a normal double, more below its range.
    int drop = 63 - kDoubleFractionBits;
    if (exponent < 1 - kDoubleBias)
        drop += (1 - kDoubleBias) - exponent;
    if (drop > 64)
        return sign; // below half the smallest subnormal
    std::uint64_t kept = drop == 64 ? 0 : m >> drop;
    const std::uint64_t rest = drop == 64 ? m : m & ((std::uint64_t{1} << drop) - 1);
    const std::uint64_t half = std::uint64_t{1} << (drop - 1);
    if (rest > half || (rest == half && (kept & 1) != 0))
        ++kept; // may carry into the next binade, which the sum below takes
    if (exponent > kDoubleBias)
        return sign | kDoubleInfinity;
    if (exponent < 1 - kDoubleBias)
        return sign | kept; // a subnormal, or the smallest normal after a carry
    // kept has its integer bit at 2^52; adding it to the exponent field's
    // (biased - 1) makes the field right, a carry to 2^53 included.
    const std::uint64_t field = static_cast<std::uint64_t>(exponent + kDoubleBias - 1);
    const std::uint64_t bits = (field << kDoubleFractionBits) + kept;
    if (bits >= kDoubleInfinity)
        return sign | kDoubleInfinity;
    return sign | bits;
}

double NearestDouble(Real x)
{
    return DoubleFromBits(NearestDoubleBits(x));
}

VRH_PATH_END
