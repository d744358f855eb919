// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// UInt128: an unsigned 128-bit integer with the few operations that the
// number library's integer arithmetic needs (the portable extended reals, the exact
// decimal digits, the last bit of the square root). Every operation is
// exact or, for + and -, modulo 2^128.
//
//   UInt128(n)                  from a 64-bit integer
//   UInt128::FromHalves(h, l)   h * 2^64 + l
//   UInt128::Product(a, b)      the full product of two 64-bit integers
//   x.High(), x.Low()           the upper and the lower 64 bits
//   x + y, x - y                modulo 2^128 (also +=, -=)
//   x << n, x >> n              0 <= n < 128 (also <<=)
//   ==, <, <=, >, >=            as integers
//   CountLeadingZeros(x)        0..128 (128 for zero)
//   DivideBy(x, d)              quotient (128 bits) and remainder of x / d, d > 0
//
// Example: UInt128::Product(~0ull, ~0ull) is FromHalves(0xFFFFFFFFFFFFFFFE, 1),
// and (that >> 64).Low() is 0xFFFFFFFFFFFFFFFE.
//
// Two implementations give the same results: UInt128Native, the compiler's
// unsigned __int128 (GCC and clang on 64-bit processors: a multiplication is
// one instruction), and UInt128Halves, two 64-bit halves for processors
// without it (32-bit ARM, 32-bit x86). UInt128 is the native one where it
// exists; defining VRH_UINT128_HALVES picks the halves everywhere. The tests
// run both side by side.
#pragma once

#include <bit>
#include <compare>
#include <cstdint>

namespace vrh {

// A division's two results; the remainder is below the divisor.
template <class Quotient>
struct QuotientAndRemainder {
    Quotient quotient;
    std::uint64_t remainder;
};

class UInt128Halves {
public:
    constexpr UInt128Halves() = default;
    constexpr UInt128Halves(std::uint64_t n) : high_(0), low_(n) {}

    static constexpr UInt128Halves FromHalves(std::uint64_t high, std::uint64_t low)
    {
        UInt128Halves r;
        r.high_ = high;
        r.low_ = low;
        return r;
    }

    // Schoolbook on 32-bit pieces: each partial product fits 64 bits, and
    // the middle column's sum of two 32-bit halves and a carry fits too.
    static constexpr UInt128Halves Product(std::uint64_t a, std::uint64_t b)
    {
        const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32;
        const std::uint64_t b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
        const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
        return FromHalves(p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xFFFFFFFFu));
    }

    constexpr std::uint64_t High() const { return high_; }
    constexpr std::uint64_t Low() const { return low_; }

    friend constexpr UInt128Halves operator+(UInt128Halves a, UInt128Halves b)
    {
        const std::uint64_t low = a.low_ + b.low_;
        return FromHalves(a.high_ + b.high_ + (low < a.low_), low);
    }
    friend constexpr UInt128Halves operator-(UInt128Halves a, UInt128Halves b)
    {
        return FromHalves(a.high_ - b.high_ - (a.low_ < b.low_), a.low_ - b.low_);
    }
    friend constexpr UInt128Halves operator<<(UInt128Halves a, int n)
    {
        if (n == 0)
            return a;
        if (n < 64)
            return FromHalves((a.high_ << n) | (a.low_ >> (64 - n)), a.low_ << n);
        return FromHalves(a.low_ << (n - 64), 0);
    }
    friend constexpr UInt128Halves operator>>(UInt128Halves a, int n)
    {
        if (n == 0)
            return a;
        if (n < 64)
            return FromHalves(a.high_ >> n, (a.low_ >> n) | (a.high_ << (64 - n)));
        return FromHalves(0, a.high_ >> (n - 64));
    }
    constexpr UInt128Halves &operator+=(UInt128Halves b) { return *this = *this + b; }
    constexpr UInt128Halves &operator-=(UInt128Halves b) { return *this = *this - b; }
    constexpr UInt128Halves &operator<<=(int n) { return *this = *this << n; }

    // Twice: the high half by d, then (its remainder, the low half) by d one
    // bit at a time; the running remainder stays below d, a 65th bit shifted
    // out of it meaning "at least d" too.
    friend constexpr QuotientAndRemainder<UInt128Halves> DivideBy(UInt128Halves x, std::uint64_t d)
    {
        std::uint64_t remainder = x.high_ % d;
        std::uint64_t lowQuotient = 0;
        for (int bit = 63; bit >= 0; --bit) {
            const bool carry = (remainder >> 63) != 0;
            remainder = (remainder << 1) | ((x.low_ >> bit) & 1);
            lowQuotient <<= 1;
            if (carry || remainder >= d) {
                remainder -= d;
                lowQuotient |= 1;
            }
        }
        return {FromHalves(x.high_ / d, lowQuotient), remainder};
    }

    friend constexpr int CountLeadingZeros(UInt128Halves x)
    {
        return x.High() != 0 ? std::countl_zero(x.High()) : 64 + std::countl_zero(x.Low());
    }

    friend constexpr bool operator==(UInt128Halves a, UInt128Halves b) = default;
    friend constexpr std::strong_ordering operator<=>(UInt128Halves a, UInt128Halves b)
    {
        if (a.high_ != b.high_)
            return a.high_ <=> b.high_;
        return a.low_ <=> b.low_;
    }

private:
    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

#ifdef __SIZEOF_INT128__
class UInt128Native {
public:
    constexpr UInt128Native() = default;
    constexpr UInt128Native(std::uint64_t n) : value_(n) {}

    static constexpr UInt128Native FromHalves(std::uint64_t high, std::uint64_t low)
    {
        return Wrap(Wide{high} << 64 | low);
    }
    static constexpr UInt128Native Product(std::uint64_t a, std::uint64_t b) { return Wrap(Wide{a} * b); }

    constexpr std::uint64_t High() const { return static_cast<std::uint64_t>(value_ >> 64); }
    constexpr std::uint64_t Low() const { return static_cast<std::uint64_t>(value_); }

    friend constexpr UInt128Native operator+(UInt128Native a, UInt128Native b) { return Wrap(a.value_ + b.value_); }
    friend constexpr UInt128Native operator-(UInt128Native a, UInt128Native b) { return Wrap(a.value_ - b.value_); }
    friend constexpr UInt128Native operator<<(UInt128Native a, int n) { return Wrap(a.value_ << n); }
    friend constexpr UInt128Native operator>>(UInt128Native a, int n) { return Wrap(a.value_ >> n); }
    constexpr UInt128Native &operator+=(UInt128Native b) { return *this = *this + b; }
    constexpr UInt128Native &operator-=(UInt128Native b) { return *this = *this - b; }
    constexpr UInt128Native &operator<<=(int n) { return *this = *this << n; }

    friend constexpr int CountLeadingZeros(UInt128Native x)
    {
        return x.High() != 0 ? std::countl_zero(x.High()) : 64 + std::countl_zero(x.Low());
    }

    friend constexpr bool operator==(UInt128Native a, UInt128Native b) = default;
    friend constexpr std::strong_ordering operator<=>(UInt128Native a, UInt128Native b)
    {
        return a.value_ <=> b.value_;
    }

    friend constexpr QuotientAndRemainder<UInt128Native> DivideBy(UInt128Native x, std::uint64_t d)
    {
        return {Wrap(x.value_ / d), static_cast<std::uint64_t>(x.value_ % d)};
    }

private:
    __extension__ typedef unsigned __int128 Wide;
    static constexpr UInt128Native Wrap(Wide w)
    {
        UInt128Native r;
        r.value_ = w;
        return r;
    }
    Wide value_ = 0;
};
#endif

#if defined(__SIZEOF_INT128__) && !defined(VRH_UINT128_HALVES)
using UInt128 = UInt128Native;
#else
using UInt128 = UInt128Halves;
#endif

} // namespace vrh
