// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The shortest digits by Steele and White's free-format method as Burger
// and Dybvig give it ("Printing Floating-Point Numbers Quickly and
// Accurately", 1996): the double's value and the half-way points to its
// neighbours as exact big-integer fractions, scaled to the first digit, and
// digits taken until one of them lands inside the rounding interval.
#include "numbers/shortest_double.h"

#include "numbers/nearest_double.h"
#include "numbers/uint128.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

VRH_PATH_BEGIN
namespace {

// A non-negative integer in base 2^32, least significant limb first. The
// largest number the method meets is 2^54 * 10^324 * 10 (the smallest
// subnormal's numerator scaled to its first digit, times ten for a digit):
// under 1140 bits.
class BigBinary {
public:
    explicit BigBinary(std::uint64_t n)
    {
        limbs_[0] = static_cast<std::uint32_t>(n);
        limbs_[1] = static_cast<std::uint32_t>(n >> 32);
        size_ = limbs_[1] != 0 ? 2 : (limbs_[0] != 0 ? 1 : 0);
    }

    void Multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            const std::uint64_t p = std::uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(p);
            carry = p >> 32;
        }
        if (carry != 0)
            limbs_[size_++] = static_cast<std::uint32_t>(carry);
    }

    // Times 10^n, nine decimal digits at a time.
    void MultiplyByPow10(int n)
    {
        for (; n >= 9; n -= 9)
            Multiply(1'000'000'000u);
        static constexpr std::array<std::uint32_t, 9> kSmall = {1,      10,      100,      1000,     10000,
                                                                100000, 1000000, 10000000, 100000000};
        if (n > 0)
            Multiply(kSmall[static_cast<std::size_t>(n)]);
    }

    void ShiftLeft(int bits)
    {
        if (size_ == 0)
            return;
        const int words = bits / 32, rest = bits % 32;
        if (rest != 0) {
            limbs_[size_] = 0;
            for (int i = size_; i > 0; --i)
                limbs_[i] = (limbs_[i] << rest) | (limbs_[i - 1] >> (32 - rest));
            limbs_[0] <<= rest;
            if (limbs_[size_] != 0)
                ++size_;
        }
        if (words != 0) {
            for (int i = size_ - 1; i >= 0; --i)
                limbs_[i + words] = limbs_[i];
            std::fill(limbs_.begin(), limbs_.begin() + words, 0u);
            size_ += words;
        }
    }

    friend BigBinary operator+(const BigBinary &a, const BigBinary &b)
    {
        BigBinary sum(0);
        const int n = std::max(a.size_, b.size_);
        std::uint64_t carry = 0;
        for (int i = 0; i < n; ++i) {
            carry += std::uint64_t{a.Limb(i)} + b.Limb(i);
            sum.limbs_[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        sum.size_ = n;
        if (carry != 0)
            sum.limbs_[sum.size_++] = static_cast<std::uint32_t>(carry);
        return sum;
    }

    // *this -= b, where b <= *this.
    void Subtract(const BigBinary &b)
    {
        std::int64_t borrow = 0;
        for (int i = 0; i < size_; ++i) {
            std::int64_t d = std::int64_t{limbs_[i]} - b.Limb(i) - borrow;
            borrow = d < 0 ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(d + (borrow << 32));
        }
        while (size_ > 0 && limbs_[size_ - 1] == 0)
            --size_;
    }

    friend int Compare(const BigBinary &a, const BigBinary &b)
    {
        if (a.size_ != b.size_)
            return a.size_ < b.size_ ? -1 : 1;
        for (int i = a.size_ - 1; i >= 0; --i)
            if (a.limbs_[i] != b.limbs_[i])
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        return 0;
    }

private:
    std::uint32_t Limb(int i) const { return i < size_ ? limbs_[i] : 0u; }

    std::array<std::uint32_t, 40> limbs_{};
    int size_ = 0;
};

// The digits of a positive finite double and its decimal exponent: the
// value is 0.d1 d2 d3 ... times 10^exponent.
struct Digits {
    std::string digits;
    int exponent;
};

Digits ShortestDigits(std::uint64_t bits)
{
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t f = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int e = (biased == 0 ? 1 : biased) - 1075; // the value is f * 2^e
    // A reader rounding to nearest, ties to even, takes the half-way points
    // back to x when f is even.
    const bool inclusive = (f & 1) == 0;
    // The gap below a power of two is half the one above, except at the
    // bottom of the normal range, where the subnormals go on in its step.
    const bool narrowBelow = fraction == 0 && biased > 1;

    // value = r / s, the interval's ends (r - mMinus) / s and (r + mPlus) / s.
    BigBinary r(f), s(1), mPlus(1), mMinus(1);
    if (e >= 0) {
        r.ShiftLeft(e + (narrowBelow ? 2 : 1));
        s = BigBinary(narrowBelow ? 4 : 2);
        mPlus.ShiftLeft(e + (narrowBelow ? 1 : 0));
        mMinus.ShiftLeft(e);
    } else {
        r.ShiftLeft(narrowBelow ? 2 : 1);
        s.ShiftLeft(-e + (narrowBelow ? 2 : 1));
        if (narrowBelow)
            mPlus = BigBinary(2);
    }

    // The first digit's place: start from floor(log10(2) * the top bit's
    // exponent) + 1, 78913 / 2^18 being log10(2) to within 2^-20, and set
    // it right with a step or two.
    const int top = 63 - std::countl_zero(f) + e;
    int exponent = ((top * 78913) >> 18) + 1;
    if (exponent >= 0) {
        s.MultiplyByPow10(exponent);
    } else {
        r.MultiplyByPow10(-exponent);
        mPlus.MultiplyByPow10(-exponent);
        mMinus.MultiplyByPow10(-exponent);
    }
    // The upper end must lie below 10^exponent (or at it, when it does not
    // read back as x), and not below 10^(exponent - 1).
    const auto highReaches = [&](const BigBinary &limit) {
        const int c = Compare(r + mPlus, limit);
        return inclusive ? c >= 0 : c > 0;
    };
    while (highReaches(s)) {
        s.Multiply(10);
        ++exponent;
    }
    for (;;) {
        BigBinary tenth = r + mPlus;
        tenth.Multiply(10);
        const int c = Compare(tenth, s);
        if (inclusive ? c >= 0 : c > 0)
            break;
        r.Multiply(10);
        mPlus.Multiply(10);
        mMinus.Multiply(10);
        --exponent;
    }

    Digits out{{}, exponent};
    for (;;) {
        r.Multiply(10);
        mPlus.Multiply(10);
        mMinus.Multiply(10);
        int digit = 0;
        while (Compare(r, s) >= 0) {
            r.Subtract(s);
            ++digit;
        }
        const int low = Compare(r, mMinus);
        const bool lowDone = inclusive ? low <= 0 : low < 0;
        const bool highDone = highReaches(s);
        if (!lowDone && !highDone) {
            out.digits += static_cast<char>('0' + digit);
            continue;
        }
        if (lowDone && highDone) {
            // Both digit and digit + 1 read back: the nearer, the even on a tie.
            BigBinary twice = r;
            twice.ShiftLeft(1);
            const int c = Compare(twice, s);
            if (c > 0 || (c == 0 && (digit & 1) != 0))
                ++digit;
        } else if (highDone) {
            ++digit;
        }
        out.digits += static_cast<char>('0' + digit);
        return out;
    }
}

// The exact digits of a double that is an integer below 2^128.
std::string IntegerText(std::uint64_t bits)
{
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t f = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int e = biased - 1075;
    UInt128 n = e >= 0 ? UInt128(f) << e : UInt128(f >> -e);
    std::string text;
    do {
        const auto qr = DivideBy(n, 10);
        text.insert(text.begin(), static_cast<char>('0' + qr.remainder));
        n = qr.quotient;
    } while (n != UInt128(0));
    return text;
}

std::string ExponentText(int exponent)
{
    std::string text = exponent < 0 ? "-" : "+";
    const std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (digits.size() < 2)
        text += '0';
    return text + digits;
}

} // namespace

std::string ShortestDoubleText(double x)
{
    const std::uint64_t bits = BitsOfDouble(x);
    const std::string sign = (bits >> 63) != 0 ? "-" : "";
    const std::uint64_t magnitude = bits & ~(std::uint64_t{1} << 63);
    if (magnitude >= 0x7FF0000000000000u)
        return sign + (magnitude == 0x7FF0000000000000u ? "inf" : "nan");
    if (magnitude == 0)
        return sign + "0";

    const Digits d = ShortestDigits(magnitude);
    const int n = static_cast<int>(d.digits.size());
    const int k = d.exponent;
    std::string fixed;
    if (k <= 0)
        fixed = "0." + std::string(static_cast<std::size_t>(-k), '0') + d.digits;
    else if (k < n)
        fixed = d.digits.substr(0, static_cast<std::size_t>(k)) + '.' + d.digits.substr(static_cast<std::size_t>(k));
    else
        fixed = d.digits + std::string(static_cast<std::size_t>(k - n), '0');
    // Padded with zeros, the plain form is an integer's: printf's %f writes
    // its exact digits, and so does std::to_chars (2^60 is
    // "1152921504606846976"). It is the shorter form only below 10^24.
    const bool exactInteger = k > n;
    std::string scientific = d.digits.substr(0, 1);
    if (n > 1)
        scientific += '.' + d.digits.substr(1);
    scientific += 'e' + ExponentText(k - 1);
    if (scientific.size() < fixed.size())
        return sign + scientific;
    return sign + (exactInteger ? IntegerText(magnitude) : fixed);
}

VRH_PATH_END
