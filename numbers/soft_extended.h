// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The x87 extended real in portable C++: the same bits as the x87 gives at
// 64-bit precision control, rounding to nearest with ties to even, on any
// processor (aarch64, wasm32, ...).
//
// Format, exactly the x87 register format stored to memory:
//   signExponent: bit 15 the sign, bits 0..14 the biased exponent (bias 16383)
//   mantissa:     64 bits with the explicit integer bit (bit 63)
// Normal values have exponent 1..32766 and the integer bit set; subnormals
// (and zeros) have exponent 0 and the integer bit clear; exponent 32767 is an
// infinity (mantissa 0x8000000000000000) or a NaN (integer bit set, any other
// fraction; quiet when bit 62 is set). The operations produce only these
// canonical encodings, but they take every 80-bit pattern as the x87 does:
//   unnormals (exponent 1..32766, integer bit clear; the pseudo-zeros among
//   them), pseudo-infinities and pseudo-NaNs (exponent 32767, integer bit
//   clear) are unsupported: as operands they make every operation and every
//   comparison invalid (kInvalid, the default NaN, the integer indefinite,
//   unordered), whatever the other operand, a NaN included;
//   pseudo-denormals (exponent 0, integer bit set) are read as if their
//   exponent were 1, which is the value they spell: Add(pseudo-denormal
//   {0x8000000000000000, 0x0000}, +0) gives {0x8000000000000000, 0x0001}.
//
// Every operation rounds its exact result once to the 64-bit mantissa, to
// nearest with ties to even, and gradual underflow keeps subnormals exactly
// as the x87 does with underflow masked (the exact result is rounded on the
// subnormal grid of 2^-16445). Underflow and inexact are not reported.
//
// Errors are reported, never thrown: each operation ORs into `flags` the
// x87 status bits it raises among
//   kInvalid      0x01  invalid operation: 0/0, inf-inf, 0*inf, inf/inf,
//                       a signalling NaN operand, an unsupported operand,
//                       an integer conversion out of range or of a NaN or
//                       an infinity, an ordered comparison with a NaN
//   kDivideByZero 0x04  a finite non-zero value divided by zero
//   kOverflow     0x08  a finite result too large for the format
// and returns the x87's masked response as the value: the default NaN
// ("real indefinite": sign set, exponent 32767, mantissa 0xC000000000000000)
// for an invalid operation, a correctly signed infinity for a division by
// zero or an overflow (nearest rounding), and for NaN operands the NaN that
// the x87 delivers (a quiet NaN operand is returned as it is; a signalling
// one quietened; of two NaNs the one with the larger significand, compared
// as stored, so a quiet NaN beats a signalling one; of two NaNs with the same
// significand the positive one, whichever operand it is).
//
// Example: Div(FromInt64(1), FromInt64(3), flags) gives
//   {mantissa 0xAAAAAAAAAAAAAAAB, signExponent 0x3FFD} and leaves flags alone;
//   Div(FromInt64(1), FromInt64(0), flags) gives +infinity and sets kDivideByZero.
//
// Add, Sub, Mul and Div are inline, for hot loops: they finish
// the common case (normal operands, a normal result) here and hand every
// other case to the general paths in numbers/soft_extended.cpp, where one
// reading of the operands at the entry deals with the encodings above.
#pragma once

#include "numbers/extended_format.h"
#include "numbers/uint128.h"

#include <bit>
#include <cstdint>

namespace vrh::soft {

struct Extended {
    std::uint64_t mantissa;
    std::uint16_t signExponent;
};

inline constexpr unsigned kInvalid = extended_format::kInvalidFlag;
inline constexpr unsigned kDivideByZero = extended_format::kDivideByZeroFlag;
inline constexpr unsigned kOverflow = extended_format::kOverflowFlag;

namespace detail {

using U64 = std::uint64_t;

using extended_format::kIntegerBit;
inline constexpr int kBias = extended_format::kExponentBias;

// The general paths, out of line (numbers/soft_extended.cpp): every encoding
// and every result range. The inline operations below take the common case
// (normal operands, a normal result) themselves and hand the rest on.
Extended AddGeneral(Extended a, Extended b, unsigned negateB, unsigned &flags);
Extended MulGeneral(Extended a, Extended b, unsigned &flags);
Extended DivGeneral(Extended a, Extended b, unsigned &flags);

// An exponent field of a normal value: 1..32766.
inline bool IsNormalField(unsigned field) { return field - 1u < 0x7FFEu; }

// Both operands normal: exponent fields 1..32766 and both integer bits set
// (an unnormal goes to the general path), tested with few branches.
inline bool BothNormal(unsigned fieldA, unsigned fieldB, U64 mantissaA, U64 mantissaB)
{
    const auto fieldsNormal = static_cast<unsigned>(IsNormalField(fieldA) && IsNormalField(fieldB));
    return (fieldsNormal & static_cast<unsigned>((mantissaA & mantissaB) >> 63)) != 0;
}

inline int LeadingZeros(U64 x) { return std::countl_zero(x); }

// mantissa.rest * 2^(exponent - kBias - 63), with the integer bit of the
// mantissa set and rest the bits below its last one, rounded to nearest
// with ties to even into `out`, when the exponent leaves room for a carry
// (1..32765). False otherwise, for the general path.
inline bool RoundNormal(unsigned sign, int exponent, U64 mantissa, U64 rest, Extended &out)
{
    if (static_cast<unsigned>(exponent - 1) >= 0x7FFDu)
        return false;
    // Up when above half a unit, or at half with an odd mantissa.
    mantissa += (rest >> 63) & (static_cast<U64>((rest << 1) != 0) | (mantissa & 1));
    if (mantissa == 0) { // carried out of the top: the next power of two
        mantissa = kIntegerBit;
        ++exponent;
    }
    out = {mantissa, static_cast<std::uint16_t>((sign << 15) | static_cast<unsigned>(exponent))};
    return true;
}

// a + b with b's sign flipped by negateB (0 or 1). Normal operands less
// than 64 binades apart: the smaller one's mantissa splits into the part
// that lines up with the larger one's and the bits below (exact, 128 bits
// in all); the rest goes to the general path.
inline Extended AddOrSub(Extended a, Extended b, unsigned negateB, unsigned &flags)
{
    const unsigned fieldA = a.signExponent & extended_format::kExponentMask;
    const unsigned fieldB = b.signExponent & extended_format::kExponentMask;
    if (BothNormal(fieldA, fieldB, a.mantissa, b.mantissa)) [[likely]] {
        const bool subtract = (((a.signExponent ^ b.signExponent) >> 15) ^ negateB) != 0;
        // The larger magnitude first; it gives the sign.
        U64 big = a.mantissa, small = b.mantissa;
        unsigned exponent = fieldA, distance = fieldA - fieldB;
        unsigned sign = a.signExponent >> 15;
        if (fieldA < fieldB || (fieldA == fieldB && a.mantissa < b.mantissa)) {
            big = b.mantissa;
            small = a.mantissa;
            exponent = fieldB;
            distance = fieldB - fieldA;
            sign = (b.signExponent >> 15) ^ negateB;
        }
        if (distance < 64) {
            const U64 high = small >> distance;
            const U64 low = (small << 1) << (63 - distance);
            Extended r;
            if (!subtract) {
                U64 sum = big + high;
                U64 rest = low;
                if (sum < high) { // carry: one bit to the right (low's last bit is 0)
                    rest = (sum << 63) | (low >> 1);
                    sum = (sum >> 1) | kIntegerBit;
                    ++exponent;
                }
                if (RoundNormal(sign, static_cast<int>(exponent), sum, rest, r))
                    return r;
            } else {
                // big:0 - high:low, then the leading one back to bit 63.
                const U64 rest = U64{0} - low;
                const U64 top = big - high - (low != 0);
                if (top != 0) {
                    const int shift = LeadingZeros(top);
                    const U64 mantissa = (top << shift) | ((rest >> 1) >> (63 - shift));
                    if (RoundNormal(sign, static_cast<int>(exponent) - shift, mantissa, rest << shift, r))
                        return r;
                } else if (rest == 0) {
                    return {0, 0}; // exact cancellation: +0
                }
            }
        }
    }
    return AddGeneral(a, b, negateB, flags);
}

// The 64-bit quotient and the remainder of (high:low) / divisor, where the
// divisor has bit 63 set and high < divisor, without a 128-bit division.
//
// R, from one double division, is within 2^13 below 2^125 / divisor (the
// double's rounding and the cut-off divisor bits are less than 2^10 of it,
// and 4096 more are taken off). high * R then gives the quotient less at
// most 2^16 + 3; the exact remainder, under 2^81, times R gives the missing
// part less at most one; a last comparison adds that one. The bounds hold
// whatever way the double division rounds, so only integers decide the bits.
inline QuotientAndRemainder<U64> DivideNormalised(U64 high, U64 low, U64 divisor)
{
    const double top = static_cast<double>(static_cast<std::int64_t>(divisor >> 11)); // 2^52..2^53
    const U64 reciprocal = static_cast<U64>(static_cast<std::int64_t>(0x1p114 / top)) - 4096;
    U64 quotient = (UInt128::Product(high, reciprocal) >> 61).Low();
    UInt128 remainder = UInt128::FromHalves(high, low) - UInt128::Product(quotient, divisor);
    const U64 more = UInt128::Product((remainder >> 17).Low(), reciprocal).High() >> 44;
    quotient += more;
    remainder -= UInt128::Product(more, divisor);
    if (remainder >= divisor) {
        ++quotient;
        remainder -= divisor;
    }
    return {quotient, remainder.Low()};
}

} // namespace detail

// The four operations, each rounded once as described above.
inline Extended Add(Extended a, Extended b, unsigned &flags) { return detail::AddOrSub(a, b, 0, flags); }
inline Extended Sub(Extended a, Extended b, unsigned &flags) { return detail::AddOrSub(a, b, 1, flags); }

inline Extended Mul(Extended a, Extended b, unsigned &flags)
{
    const unsigned fieldA = a.signExponent & extended_format::kExponentMask;
    const unsigned fieldB = b.signExponent & extended_format::kExponentMask;
    if (detail::BothNormal(fieldA, fieldB, a.mantissa, b.mantissa)) [[likely]] {
        UInt128 product = UInt128::Product(a.mantissa, b.mantissa);
        // Both integer bits set: the product is in [2^126, 2^128).
        const int shift = static_cast<int>(product.High() >> 63) ^ 1;
        product <<= shift;
        Extended r;
        if (detail::RoundNormal((a.signExponent ^ b.signExponent) >> 15u,
                                static_cast<int>(fieldA + fieldB) - detail::kBias + 1 - shift,
                                product.High(), product.Low(), r))
            return r;
    }
    return detail::MulGeneral(a, b, flags);
}

inline Extended Div(Extended a, Extended b, unsigned &flags)
{
    const unsigned fieldA = a.signExponent & extended_format::kExponentMask;
    const unsigned fieldB = b.signExponent & extended_format::kExponentMask;
    if (detail::BothNormal(fieldA, fieldB, a.mantissa, b.mantissa)) [[likely]] {
        // The dividend shifted so that the quotient has exactly 64 bits.
        const bool atLeast = a.mantissa >= b.mantissa;
        const QuotientAndRemainder<detail::U64> qr = detail::DivideNormalised(
            a.mantissa >> atLeast, atLeast ? a.mantissa << 63 : 0, b.mantissa);
        // Up when the remainder is at least half the divisor (never exactly
        // half: that would need a 65-bit odd quotient of 64-bit mantissas).
        const bool up = qr.remainder >= b.mantissa - qr.remainder;
        const detail::U64 rest = (static_cast<detail::U64>(up) << 63) | (qr.remainder != 0);
        Extended r;
        if (detail::RoundNormal((a.signExponent ^ b.signExponent) >> 15u,
                                static_cast<int>(fieldA) - static_cast<int>(fieldB) + detail::kBias - !atLeast,
                                qr.quotient, rest, r))
            return r;
    }
    return detail::DivGeneral(a, b, flags);
}

// The x87's fistp in the nearest mode: the nearest integer, halves to the
// even one. A NaN, an infinity, an unsupported encoding or a value that
// rounds outside [-2^63, 2^63) sets kInvalid and gives INT64_MIN (the
// integer indefinite).
std::int64_t RoundToInt64(Extended a, unsigned &flags);
// The x87's fisttp: cut towards zero, with the same invalid cases.
std::int64_t TruncToInt64(Extended a, unsigned &flags);

// Exact: every 64-bit integer fits the 64-bit mantissa. 0 gives +0.
Extended FromInt64(std::int64_t n);

// The comparisons of the x87 path (numbers/arithmetic_x87.h), with the flags
// of its instructions; -0 equals +0, and unordered operands make each of
// them false.
//   Equal            fucomi, quiet: kInvalid only for a signalling NaN
//   Less, LessEqual  fcomi, ordered: kInvalid for any NaN
// and kInvalid for an unsupported operand in all three.
bool Equal(Extended a, Extended b, unsigned &flags);
bool Less(Extended a, Extended b, unsigned &flags);
bool LessEqual(Extended a, Extended b, unsigned &flags);

} // namespace vrh::soft
