// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Square root by Newton's method with the last bit settled in integers,
// arc tangent by a table of atan(j/16) and a short series, ln(1 + y) as
// 2 atanh(s) after a reduction by powers of two. Only the library's quiet
// operations and the bits of its reals take part, in a fixed order, so both
// arithmetic paths give the same bits.
#include "numbers/elementary.h"

#include "numbers/arithmetic.h"
#include "numbers/constants.h"
#include "numbers/uint128.h"

#include <bit>

VRH_PATH_BEGIN
namespace {

using constants::kHalf;
using constants::kMinusHalf;
using constants::kMinusOne;
using constants::kNaN;
using constants::kOne;
using constants::kTwo;
using constants::kZero;

constexpr Real kOneAndHalf = FromBits({0x3FFF, 0xC000000000000000});
constexpr Real kSixteenth = FromBits({0x3FFB, 0x8000000000000000});
constexpr Real kSixteen = FromBits({0x4003, 0x8000000000000000});
// Below this, ln(1 + y) rounds to y.
constexpr Real kTiny = FromBits({0x3FFF - 64, 0x8000000000000000});

// pi/2 as a sum of two reals, for the arc tangent of arguments above 1.
constexpr Real kHalfPiHigh = FromBits({0x3FFF, 0xC90FDAA22168C235});
constexpr Real kHalfPiLow = FromBits({0xBFBD, 0xECE675D1FC8F8CBB});
// ln 2 in two parts: the high one has 48 bits, so n * high is exact for
// every binary exponent n of an extended real.
constexpr Real kLn2High = FromBits({0x3FFE, 0xB17217F7D1CF0000});
constexpr Real kLn2Low = FromBits({0x3FCD, 0xF35793C7673007E6});

// atan(j/16), j = 0 .. 16, each the nearest extended value.
constexpr Real kAtanOfSixteenths[17] = {
    FromBits({0x0000, 0x0000000000000000}), FromBits({0x3FFA, 0xFFAADDB967EF4E37}),
    FromBits({0x3FFB, 0xFEADD4D5617B6E33}), FromBits({0x3FFC, 0xBDCBDA5E72D81134}),
    FromBits({0x3FFC, 0xFADBAFC96406EB15}), FromBits({0x3FFD, 0x9B13B9B83F5E5E6A}),
    FromBits({0x3FFD, 0xB7B0CA0F26F78474}), FromBits({0x3FFD, 0xD327761E611FE5B6}),
    FromBits({0x3FFD, 0xED63382B0DDA7B45}), FromBits({0x3FFE, 0x832BF4A6D9867E2A}),
    FromBits({0x3FFE, 0x8F005D5EF7F59F9B}), FromBits({0x3FFE, 0x9A2F80E671BDDA20}),
    FromBits({0x3FFE, 0xA4BC7D1934F70924}), FromBits({0x3FFE, 0xAEAC4C38B4D8C080}),
    FromBits({0x3FFE, 0xB8053E2BC2319E74}), FromBits({0x3FFE, 0xC0CE85B8AC526641}),
    FromBits({0x3FFE, 0xC90FDAA22168C235}),
};

using detail::QuietAdd;
using detail::QuietDiv;
using detail::QuietMul;
using detail::QuietSub;

// x * 2^n for a normal x whose result is normal too: only the exponent moves.
Real Scale(Real x, int n)
{
    RealBits b = BitsOf(x);
    b.signExponent = static_cast<std::uint16_t>(b.signExponent + n);
    return FromBits(b);
}

// The integer part of 0 <= x < 2^63, from the bits.
std::int64_t Floor(Real x)
{
    const RealBits b = BitsOf(x);
    const int e = (b.signExponent & detail::kExponentMask) - extended_format::kExponentBias;
    if (e < 0)
        return 0;
    return static_cast<std::int64_t>(b.mantissa >> (63 - e));
}

// 1/3, 1/5, 1/7, ...: the coefficients of the odd series, each rounded once.
Real OddReciprocal(int n)
{
    return QuietDiv(kOne, detail::FromInt(2 * n + 1));
}

// atanh(s) = s + s^3/3 + s^5/5 + ..., for |s| <= 1/3: 22 terms take the
// remainder below 2^-67 of s.
Real AtanhSeries(Real s)
{
    constexpr int kTerms = 22;
    const Real z = QuietMul(s, s);
    Real p = OddReciprocal(kTerms);
    for (int n = kTerms - 1; n >= 1; --n)
        p = QuietAdd(QuietMul(p, z), OddReciprocal(n));
    return QuietAdd(s, QuietMul(QuietMul(s, z), p));
}

// atan(u) = u - u^3/3 + u^5/5 - ..., for |u| <= 1/32: 8 terms take the
// remainder below 2^-80 of u.
Real AtanSeries(Real u)
{
    constexpr int kTerms = 8;
    const Real z = QuietMul(u, u);
    const auto coefficient = [](int n) {
        const Real c = OddReciprocal(n);
        return n % 2 == 1 ? detail::Negate(c) : c;
    };
    Real p = coefficient(kTerms);
    for (int n = kTerms - 1; n >= 1; --n)
        p = QuietAdd(QuietMul(p, z), coefficient(n));
    return QuietAdd(u, QuietMul(QuietMul(u, z), p));
}

} // namespace

namespace elementary {

Real Sqrt(Real x)
{
    using namespace detail;
    if (IsNan(x) || detail::Equal(x, kZero))
        return x;
    if (SignBit(x))
        return kNaN;
    if (!IsFinite(x))
        return x;
    // x = f * 2^(2j) with f in [1, 4), from the bits (subnormals normalized).
    const RealBits b = BitsOf(x);
    const int e = ILogb(x);
    const std::uint64_t mantissa = b.mantissa << std::countl_zero(b.mantissa);
    const int odd = e & 1;
    const Real f = FromBits({static_cast<std::uint16_t>(0x3FFF + odd), mantissa});
    const int j = (e - odd) / 2;
    // (1 + f)/2 is at or above sqrt(f) and within 25% of it; each step
    // squares the relative error (halved), so five reach the last bit. A
    // last step as a small correction lands within an ulp.
    Real y = QuietMul(QuietAdd(kOne, f), kHalf);
    for (int i = 0; i < 5; ++i)
        y = QuietMul(QuietAdd(y, QuietDiv(f, y)), kHalf);
    y = QuietAdd(y, QuietMul(QuietSub(QuietDiv(f, y), y), kHalf));
    // The last bit from the integers: with F = f * 2^126 and y = Y * 2^-63,
    // Y is the nearest integer to sqrt(F) exactly when Y^2 - Y < F <= Y^2 + Y
    // (sqrt(F) is never halfway between two integers).
    const UInt128 big = odd ? UInt128::FromHalves(mantissa, 0) : UInt128::FromHalves(mantissa >> 1, mantissa << 63);
    const int yExponent = BitsOf(y).signExponent;
    std::uint64_t root = yExponent < 0x3FFF ? std::uint64_t{1} << 63
                         : yExponent > 0x3FFF ? ~std::uint64_t{0}
                                              : BitsOf(y).mantissa;
    for (;;) {
        const UInt128 square = UInt128::Product(root, root);
        if (square + root < big) {
            if (root == ~std::uint64_t{0})
                return Scale(kTwo, j);
            ++root;
        } else if (square - root >= big) {
            --root;
        } else {
            break;
        }
    }
    return Scale(FromBits({0x3FFF, root}), j);
}

Real Atan(Real x)
{
    using namespace detail;
    if (IsNan(x))
        return x;
    const bool negative = SignBit(x);
    Real a = Abs(x);
    Real result;
    if (!IsFinite(a)) {
        result = kHalfPiHigh;
    } else {
        // atan(a) = pi/2 - atan(1/a) beyond 1.
        const bool inverted = detail::Less(kOne, a);
        if (inverted)
            a = QuietDiv(kOne, a);
        // atan(a) = atan(c) + atan((a - c)/(1 + a c)) for the nearest
        // c = j/16, which leaves |u| <= 1/32; a - c is exact.
        const std::int64_t j = Floor(QuietAdd(QuietMul(a, kSixteen), kHalf));
        if (j == 0) {
            result = AtanSeries(a);
        } else {
            const Real c = QuietMul(FromInt(j), kSixteenth);
            const Real u = QuietDiv(QuietSub(a, c), QuietAdd(kOne, QuietMul(a, c)));
            result = QuietAdd(kAtanOfSixteenths[j], AtanSeries(u));
        }
        if (inverted)
            result = QuietAdd(QuietSub(kHalfPiHigh, result), kHalfPiLow);
    }
    return negative ? Negate(result) : result;
}

Real Log1p(Real y)
{
    using namespace detail;
    if (IsNan(y))
        return y;
    if (!IsFinite(y))
        return SignBit(y) ? kNaN : y;
    if (detail::Less(y, kMinusOne))
        return kNaN;
    if (detail::Equal(y, kMinusOne))
        return Negate(constants::kInfinity);
    // So close to 0 that ln(1 + y) = y (1 - y/2 + ...) rounds to y itself.
    if (detail::Less(Abs(y), kTiny))
        return y;
    // Near 0: ln(1 + y) = 2 atanh(y / (2 + y)), |s| <= 1/3.
    if (detail::Less(kMinusHalf, y) && detail::Less(y, kHalf))
        return QuietMul(AtanhSeries(QuietDiv(y, QuietAdd(kTwo, y))), kTwo);
    // Else w = 1 + y (exact below -1/2, and above 1/2 its rounding moves
    // ln w by less than an ulp of ln w), w = f * 2^n with f in [3/4, 3/2),
    // ln w = n ln 2 + 2 atanh((f - 1)/(f + 1)), and f - 1 is exact.
    const Real w = QuietAdd(kOne, y);
    int n = ILogb(w);
    Real f = Scale(w, -n);
    if (!detail::Less(f, kOneAndHalf)) {
        f = Scale(f, -1);
        ++n;
    }
    const Real lnF = QuietMul(AtanhSeries(QuietDiv(QuietSub(f, kOne), QuietAdd(f, kOne))), kTwo);
    const Real count = FromInt(n);
    return QuietAdd(QuietMul(count, kLn2High), QuietAdd(QuietMul(count, kLn2Low), lnF));
}

Real Atanh(Real x, Real oneMinusSquare)
{
    using namespace detail;
    // Odd: below 0 the ratio would come near -1, where ln(1 + ratio) would
    // magnify its rounding.
    if (SignBit(x))
        return Negate(Atanh(Negate(x), oneMinusSquare));
    const Real ratio = QuietDiv(QuietMul(QuietMul(x, kTwo), QuietAdd(kOne, x)), oneMinusSquare);
    return QuietMul(Log1p(ratio), kHalf);
}

} // namespace elementary
VRH_PATH_END
