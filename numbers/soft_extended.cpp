// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The x87 extended real in portable C++, the general paths: the reading of
// an operand's encoding, unpacking, one rounding to the 64-bit mantissa (or
// to the subnormal grid), the four operations for every encoding and result
// range, the integer conversions and the comparisons, with the x87's masked
// responses and NaN rules.
#include "numbers/soft_extended.h"

#include <optional>

namespace vrh::soft {
namespace {

using detail::DivideNormalised;
using detail::kBias;
using detail::LeadingZeros;
using detail::U64;

constexpr unsigned kExpMask = extended_format::kExponentMask;
constexpr unsigned kSignBit = extended_format::kSignBit;
using extended_format::kIntegerBit;
using extended_format::kQuietBit;
constexpr U64 kHalf = U64{1} << 63;

// The masked response to an invalid operation ("real indefinite").
constexpr Extended kDefaultNaN{0xC000000000000000u, 0xFFFFu};

constexpr Extended Pack(unsigned sign, unsigned exponent, U64 mantissa)
{
    return {mantissa, static_cast<std::uint16_t>((sign << 15) | exponent)};
}

constexpr Extended Infinity(unsigned sign) { return Pack(sign, kExpMask, kIntegerBit); }
constexpr Extended Zero(unsigned sign) { return Pack(sign, 0, 0); }

constexpr bool IsNaN(Extended a)
{
    return (a.signExponent & kExpMask) == kExpMask && (a.mantissa << 1) != 0;
}

constexpr bool IsSignalling(Extended a) { return IsNaN(a) && (a.mantissa & kQuietBit) == 0; }

constexpr bool IsZero(Extended a) { return (a.signExponent & kExpMask) == 0 && a.mantissa == 0; }

// The x87's reading of an operand, the one place for the encodings that the
// operations never produce. False for an unsupported one: an unnormal, a
// pseudo-infinity or a pseudo-NaN, all with the integer bit clear above
// exponent 0. A pseudo-denormal (exponent 0, integer bit set) becomes the
// same mantissa with exponent 1, the value it spells. Every other encoding
// is canonical and stays as it is.
inline bool ReadOperand(Extended &a)
{
    if ((a.mantissa & kIntegerBit) == 0)
        return (a.signExponent & kExpMask) == 0;
    if ((a.signExponent & kExpMask) == 0)
        a.signExponent |= 1;
    return true;
}

inline bool ReadOperands(Extended &a, Extended &b)
{
    const bool supportedA = ReadOperand(a);
    const bool supportedB = ReadOperand(b);
    return supportedA && supportedB;
}

// A finite non-zero operand with its integer bit at bit 63: value =
// mantissa * 2^(exponent - kBias - 63). A subnormal gets an exponent below 1.
struct Unpacked {
    U64 mantissa;
    int exponent;
};

inline Unpacked Normalise(Extended a)
{
    const int exponent = a.signExponent & kExpMask;
    if (exponent != 0) [[likely]]
        return {a.mantissa, exponent};
    const int shift = LeadingZeros(a.mantissa);
    return {a.mantissa << shift, 1 - shift};
}

// Rounds mantissa.rest * 2^(exponent - kBias - 63) once, to nearest with ties
// to even, where the mantissa has its integer bit set and `rest` is the part
// below its last bit (bit 63 of `rest` is worth half a unit; only whether rest
// is below, at or above that half matters). A result too small for a normal
// is rounded on the subnormal grid, as the x87 does with underflow masked.
inline Extended RoundAndPack(unsigned sign, int exponent, U64 mantissa, U64 rest, unsigned &flags)
{
    if (exponent >= 1) [[likely]] {
        if (rest > kHalf || (rest == kHalf && (mantissa & 1))) {
            if (++mantissa == 0) {
                mantissa = kIntegerBit;
                ++exponent;
            }
        }
        if (exponent >= static_cast<int>(kExpMask)) [[unlikely]] {
            flags |= kOverflow;
            return Infinity(sign);
        }
        return Pack(sign, static_cast<unsigned>(exponent), mantissa);
    }
    // Below the smallest normal: move onto the grid of 2^-16445; every bit
    // pushed out below the new half-unit position only counts as "some".
    const int shift = 1 - exponent;
    const U64 sticky = rest != 0;
    if (shift < 64) {
        rest = (mantissa << (64 - shift)) | sticky;
        mantissa >>= shift;
    } else if (shift == 64) {
        rest = mantissa | sticky;
        mantissa = 0;
    } else {
        rest = 1;
        mantissa = 0;
    }
    if (rest > kHalf || (rest == kHalf && (mantissa & 1)))
        ++mantissa;
    // Rounding up to 2^-16382 sets the integer bit: the smallest normal.
    return Pack(sign, static_cast<unsigned>(mantissa >> 63), mantissa);
}

// At least one operand is a NaN. A signalling one raises kInvalid. Of two
// NaNs the x87 delivers the one with the larger significand (compared as
// stored, so a quiet NaN beats a signalling one); with equal significands,
// the positive one, whatever the order of the operands. The result is quiet.
inline Extended PropagateNaN(Extended a, Extended b, unsigned &flags)
{
    if (IsSignalling(a) || IsSignalling(b))
        flags |= kInvalid;
    Extended r;
    if (!IsNaN(b))
        r = a;
    else if (!IsNaN(a))
        r = b;
    else if (a.mantissa != b.mantissa)
        r = a.mantissa > b.mantissa ? a : b;
    else
        r = (a.signExponent & kSignBit) ? b : a;
    r.mantissa |= kQuietBit;
    return r;
}

// a + b with b's sign flipped by `negateB` (0 or 1), after the NaN test.
inline Extended AddSigned(Extended a, Extended b, unsigned negateB, unsigned &flags)
{
    const unsigned expA = a.signExponent & kExpMask;
    const unsigned expB = b.signExponent & kExpMask;
    unsigned signA = a.signExponent >> 15;
    unsigned signB = (b.signExponent >> 15) ^ negateB;

    if (expA == kExpMask || expB == kExpMask) [[unlikely]] {
        if (IsNaN(a) || IsNaN(b))
            return PropagateNaN(a, b, flags);
        if (expA == kExpMask && expB == kExpMask && signA != signB) {
            flags |= kInvalid;
            return kDefaultNaN;
        }
        return Infinity(expA == kExpMask ? signA : signB);
    }
    if (IsZero(b)) [[unlikely]] {
        // x + 0 is x; (-0) + (-0) is -0 and any other sum of zeros +0.
        if (IsZero(a))
            return Zero(signA & signB);
        return a;
    }
    if (IsZero(a)) [[unlikely]]
        return Pack(signB, expB, b.mantissa);

    Unpacked x = Normalise(a);
    Unpacked y = Normalise(b);
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.mantissa < y.mantissa)) {
        const Unpacked t = x;
        x = y;
        y = t;
        const unsigned s = signA;
        signA = signB;
        signB = s;
    }
    // The larger magnitude with its integer bit at bit 126: one bit of room
    // for a carry and 63 guard bits; the smaller one aligned to it, whatever
    // falls off the bottom kept as a sticky last bit. Bits fall off only 64
    // or more binades apart, where a difference moves the leading bit by one
    // place at most: the sticky bit stays far below the rounding position,
    // and the big part's zero low bits keep it from faking an exact result.
    const UInt128 big = UInt128(x.mantissa) << 63;
    const int distance = x.exponent - y.exponent;
    UInt128 small;
    if (distance < 64) {
        small = (UInt128(y.mantissa) << 63) >> distance;
    } else if (distance < 127) {
        const int down = distance - 63;
        small = (y.mantissa >> down) | ((y.mantissa << (64 - down)) != 0);
    } else {
        small = 1;
    }
    UInt128 sum;
    if (signA == signB) {
        sum = big + small;
    } else {
        sum = big - small;
        if (sum == 0)
            return Zero(0);
    }
    const int shift = CountLeadingZeros(sum);
    sum <<= shift;
    return RoundAndPack(signA, x.exponent + 1 - shift, sum.High(), sum.Low(), flags);
}

} // namespace

namespace detail {

// An unsupported operand beats everything, NaNs included.
Extended AddGeneral(Extended a, Extended b, unsigned negateB, unsigned &flags)
{
    if (!ReadOperands(a, b)) [[unlikely]] {
        flags |= kInvalid;
        return kDefaultNaN;
    }
    return AddSigned(a, b, negateB, flags);
}

Extended MulGeneral(Extended a, Extended b, unsigned &flags)
{
    if (!ReadOperands(a, b)) [[unlikely]] {
        flags |= kInvalid;
        return kDefaultNaN;
    }
    const unsigned expA = a.signExponent & kExpMask;
    const unsigned expB = b.signExponent & kExpMask;
    const unsigned sign = (a.signExponent ^ b.signExponent) >> 15;

    if (expA == kExpMask || expB == kExpMask) [[unlikely]] {
        if (IsNaN(a) || IsNaN(b))
            return PropagateNaN(a, b, flags);
        if (IsZero(a) || IsZero(b)) {
            flags |= kInvalid;
            return kDefaultNaN;
        }
        return Infinity(sign);
    }
    if (IsZero(a) || IsZero(b)) [[unlikely]]
        return Zero(sign);

    const Unpacked x = Normalise(a);
    const Unpacked y = Normalise(b);
    UInt128 product = UInt128::Product(x.mantissa, y.mantissa);
    // Both integer bits set: the product is in [2^126, 2^128).
    const int shift = static_cast<int>(product.High() >> 63) ^ 1;
    product <<= shift;
    return RoundAndPack(sign, x.exponent + y.exponent - kBias + 1 - shift, product.High(), product.Low(), flags);
}

Extended DivGeneral(Extended a, Extended b, unsigned &flags)
{
    if (!ReadOperands(a, b)) [[unlikely]] {
        flags |= kInvalid;
        return kDefaultNaN;
    }
    const unsigned expA = a.signExponent & kExpMask;
    const unsigned expB = b.signExponent & kExpMask;
    const unsigned sign = (a.signExponent ^ b.signExponent) >> 15;

    if (expA == kExpMask || expB == kExpMask) [[unlikely]] {
        if (IsNaN(a) || IsNaN(b))
            return PropagateNaN(a, b, flags);
        if (expA == kExpMask && expB == kExpMask) {
            flags |= kInvalid;
            return kDefaultNaN;
        }
        return expA == kExpMask ? Infinity(sign) : Zero(sign);
    }
    if (IsZero(b)) [[unlikely]] {
        if (IsZero(a)) {
            flags |= kInvalid;
            return kDefaultNaN;
        }
        flags |= kDivideByZero;
        return Infinity(sign);
    }
    if (IsZero(a)) [[unlikely]]
        return Zero(sign);

    const Unpacked x = Normalise(a);
    const Unpacked y = Normalise(b);
    // The dividend shifted so that the quotient has exactly 64 bits.
    int exponent = x.exponent - y.exponent + kBias;
    U64 high = x.mantissa;
    U64 low = 0;
    if (x.mantissa >= y.mantissa) {
        low = high << 63;
        high >>= 1;
    } else {
        --exponent;
    }
    const QuotientAndRemainder<U64> qr = DivideNormalised(high, low, y.mantissa);
    // What is left, as a fraction of one unit: zero, below or above a half
    // (never exactly a half, see Div).
    U64 rest = 0;
    if (qr.remainder != 0)
        rest = qr.remainder >= y.mantissa - qr.remainder ? kHalf | 1 : 1;
    return RoundAndPack(sign, exponent, qr.quotient, rest, flags);
}

} // namespace detail

namespace {

// What both conversions to a 64-bit integer read first: the sign and the
// power of an operand, value = mantissa * 2^(power - 63). Nothing for an
// operand whose answer is INT64_MIN: an unsupported one, a NaN, an infinity
// or a magnitude of 2^63 or more, each invalid, and -2^63 itself, which fits.
struct IntegerOperand {
    bool negative;
    int power;
};

std::optional<IntegerOperand> ReadIntegerOperand(Extended &a, unsigned &flags)
{
    if (!ReadOperand(a)) [[unlikely]] {
        flags |= kInvalid;
        return std::nullopt;
    }
    const bool negative = (a.signExponent & kSignBit) != 0;
    const int power = (a.signExponent & kExpMask) - kBias;
    if (power >= 63) {
        if (!(negative && power == 63 && a.mantissa == kIntegerBit))
            flags |= kInvalid;
        return std::nullopt;
    }
    return IntegerOperand{negative, power};
}

} // namespace

std::int64_t RoundToInt64(Extended a, unsigned &flags)
{
    const std::optional<IntegerOperand> operand = ReadIntegerOperand(a, flags);
    if (!operand)
        return INT64_MIN;
    const auto [negative, power] = *operand;
    if (power < -1) // below a half (subnormals and zeros too)
        return 0;
    const int shift = 63 - power; // 1..64
    U64 magnitude = shift == 64 ? 0 : a.mantissa >> shift;
    const U64 rest = a.mantissa << (64 - shift);
    if (rest > kHalf || (rest == kHalf && (magnitude & 1)))
        ++magnitude;
    if (magnitude >= kIntegerBit) {
        if (!(negative && magnitude == kIntegerBit))
            flags |= kInvalid;
        return INT64_MIN;
    }
    const auto value = static_cast<std::int64_t>(magnitude);
    return negative ? -value : value;
}

std::int64_t TruncToInt64(Extended a, unsigned &flags)
{
    const std::optional<IntegerOperand> operand = ReadIntegerOperand(a, flags);
    if (!operand)
        return INT64_MIN;
    const auto [negative, power] = *operand;
    if (power < 0)
        return 0;
    const auto value = static_cast<std::int64_t>(a.mantissa >> (63 - power));
    return negative ? -value : value;
}

Extended FromInt64(std::int64_t n)
{
    if (n == 0)
        return Zero(0);
    const unsigned sign = n < 0;
    const U64 magnitude = sign ? U64{0} - static_cast<U64>(n) : static_cast<U64>(n);
    const int shift = LeadingZeros(magnitude);
    return Pack(sign, static_cast<unsigned>(kBias + 63 - shift), magnitude << shift);
}

namespace {

// a < b, a == b, or unordered (a NaN or an unsupported operand), as the
// x87's compare instructions find it.
enum class Order { Less, Equal, Greater, Unordered };

Order Compare(Extended a, Extended b)
{
    if (!ReadOperands(a, b)) [[unlikely]]
        return Order::Unordered;
    const unsigned expA = a.signExponent & kExpMask;
    const unsigned expB = b.signExponent & kExpMask;
    // Once read, a NaN is exponent 32767 with more than the integer bit,
    if ((expA == kExpMask && a.mantissa != kIntegerBit) || (expB == kExpMask && b.mantissa != kIntegerBit)) [[unlikely]]
        return Order::Unordered;
    // only a zero has a zero mantissa (-0 equals +0), and the encodings
    // order as (exponent, mantissa) within one sign.
    if ((a.mantissa | b.mantissa) == 0)
        return Order::Equal;
    const unsigned negA = a.signExponent >> 15;
    if (negA != (b.signExponent >> 15u))
        return negA ? Order::Less : Order::Greater;
    if (expA == expB && a.mantissa == b.mantissa)
        return Order::Equal;
    const bool magnitudeLess = expA < expB || (expA == expB && a.mantissa < b.mantissa);
    return magnitudeLess != (negA != 0) ? Order::Less : Order::Greater;
}

// Whether an operand makes the quiet comparison invalid: a signalling NaN or
// an unsupported encoding.
bool SpoilsQuietComparison(Extended a)
{
    return !ReadOperand(a) || IsSignalling(a);
}

} // namespace

bool Equal(Extended a, Extended b, unsigned &flags)
{
    const Order order = Compare(a, b);
    if (order == Order::Unordered && (SpoilsQuietComparison(a) || SpoilsQuietComparison(b)))
        flags |= kInvalid;
    return order == Order::Equal;
}

bool Less(Extended a, Extended b, unsigned &flags)
{
    const Order order = Compare(a, b);
    if (order == Order::Unordered)
        flags |= kInvalid;
    return order == Order::Less;
}

bool LessEqual(Extended a, Extended b, unsigned &flags)
{
    const Order order = Compare(a, b);
    if (order == Order::Unordered)
        flags |= kInvalid;
    return order == Order::Less || order == Order::Equal;
}

} // namespace vrh::soft
