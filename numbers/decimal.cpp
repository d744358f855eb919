// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// DecimalText: the exact value m * 2^e of an extended real rounded once to
// decimal. Near 1 its expansion is short and written out in full with a small
// big integer; far from 1 only the leading digits and how the rest compares
// with a half are worked out, with binary big integers. Only the bits and
// plain integers take part, so both arithmetic paths give the same characters.
#include "numbers/decimal.h"

#include "numbers/extended_format.h"
#include "numbers/uint128.h"

#include <algorithm>
#include <bit>
#include <cstdint>

VRH_PATH_BEGIN
namespace {

constexpr std::uint32_t kLimbBase = 1'000'000'000; // nine decimal digits per limb
constexpr int kLimbDigits = 9;

// The longest exact expansion: a 64-bit mantissa times 5^16445 (the smallest
// subnormal is 2^-16445) has 11514 digits; the largest finite value has 4933.
constexpr int kMaxDigits = 11520;
constexpr int kMaxLimbs = kMaxDigits / kLimbDigits + 1;

// A non-negative integer in base 10^9, least significant limb first.
class BigDecimal {
public:
    explicit BigDecimal(std::uint64_t n)
    {
        do {
            limbs_[size_++] = static_cast<std::uint32_t>(n % kLimbBase);
            n /= kLimbBase;
        } while (n != 0);
    }

    // factor <= 2^32: a limb below 10^9 < 2^30 times the factor, plus a carry
    // below 2^33, stays below 2^63.
    void Multiply(std::uint64_t factor)
    {
        std::uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            const std::uint64_t product = limbs_[i] * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(product % kLimbBase);
            carry = product / kLimbBase;
        }
        while (carry != 0) {
            limbs_[size_++] = static_cast<std::uint32_t>(carry % kLimbBase);
            carry /= kLimbBase;
        }
    }

    void MultiplyByPowerOfTwo(int n)
    {
        for (; n >= 32; n -= 32)
            Multiply(std::uint64_t{1} << 32);
        if (n > 0)
            Multiply(std::uint64_t{1} << n);
    }

    void MultiplyByPowerOfFive(int n)
    {
        constexpr std::uint64_t kFiveTo13 = 1'220'703'125; // the largest power of five below 2^31
        for (; n >= 13; n -= 13)
            Multiply(kFiveTo13);
        std::uint64_t rest = 1;
        for (; n > 0; --n)
            rest *= 5;
        if (rest != 1)
            Multiply(rest);
    }

    // Writes the decimal digits, most significant first, without leading
    // zeros; returns their count.
    int WriteDigits(char *out) const
    {
        char *p = out;
        char top[kLimbDigits];
        int topCount = 0;
        for (std::uint32_t v = limbs_[size_ - 1]; v != 0; v /= 10)
            top[topCount++] = static_cast<char>('0' + v % 10);
        while (topCount > 0)
            *p++ = top[--topCount];
        for (int i = size_ - 2; i >= 0; --i) {
            std::uint32_t v = limbs_[i];
            for (int j = kLimbDigits - 1; j >= 0; --j) {
                p[j] = static_cast<char>('0' + v % 10);
                v /= 10;
            }
            p += kLimbDigits;
        }
        return static_cast<int>(p - out);
    }

private:
    std::uint32_t limbs_[kMaxLimbs];
    int size_ = 0;
};

int WriteUnsigned(std::uint64_t n, char *out)
{
    char reversed[20];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    for (int i = 0; i < count; ++i)
        out[i] = reversed[count - 1 - i];
    return count;
}

// m * 5^n when it fits in 64 bits.
bool TimesPowerOfFiveFits(std::uint64_t m, int n, std::uint64_t &result)
{
    for (; n > 0; --n) {
        if (m > UINT64_MAX / 5)
            return false;
        m *= 5;
    }
    result = m;
    return true;
}

// Far from 1 the exact expansion of m * 2^e is long (11514 digits at the
// smallest subnormal, 4933 at the largest value), yet rounding to at most 40
// digits needs only the first 40 or 41 and how the rest compares with a half.
// With s chosen so that value * 10^s has that many digits before the point,
// both come exactly from binary integers: below 1, value * 10^s = m * 5^s /
// 2^(-e - s); far above, value * 10^s = m * 2^(e + s) / 5^-s.

// floor(k * log10(2)) for |k| < 16600, from log10(2) * 2^32 rounded down: in
// that range no multiple of log10(2) comes nearer than 2.7e-5 to an integer,
// and the constant's error stays below 2e-6.
int FloorLog10OfPowerOfTwo(int k)
{
    return static_cast<int>((std::int64_t{k} * 1'292'913'986) >> 32);
}

// The largest powers of five there is call for: s up to 39 + 4951 (precision
// - 1 minus the lowest decimal exponent) and -s up to 4931. m * 5^4990 has at
// most 11651 bits.
constexpr int kMaxPowerOfFive = 4990;
constexpr int kMaxBinaryLimbs = 184;

// A non-negative integer in base 2^64, least significant limb first.
class BinaryInteger {
public:
    explicit BinaryInteger(std::uint64_t n) { limbs_[size_++] = n; }

    int Size() const { return size_; }
    std::uint64_t Limb(int i) const { return limbs_[i]; }

    // factor < 2^63: a limb times the factor, plus a carry below 2^63, stays
    // below 2^127.
    void Multiply(std::uint64_t factor)
    {
        std::uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            const UInt128 product = UInt128::Product(limbs_[i], factor) + carry;
            limbs_[i] = product.Low();
            carry = product.High();
        }
        if (carry != 0)
            limbs_[size_++] = carry;
    }

    void MultiplyByPowerOfFive(int n)
    {
        constexpr std::uint64_t kFiveTo27 = 7'450'580'596'923'828'125; // the largest power of five below 2^63
        for (; n >= 27; n -= 27)
            Multiply(kFiveTo27);
        std::uint64_t rest = 1;
        for (; n > 0; --n)
            rest *= 5;
        if (rest != 1)
            Multiply(rest);
    }

    // The 64 bits from bit `from` (>= 0) up, zeros above the top limb.
    std::uint64_t Bits(int from) const
    {
        const int limb = from / 64;
        const int shift = from % 64;
        const std::uint64_t low = limb < size_ ? limbs_[limb] >> shift : 0;
        if (shift == 0 || limb + 1 >= size_)
            return low;
        return low | limbs_[limb + 1] << (64 - shift);
    }

private:
    std::uint64_t limbs_[kMaxBinaryLimbs];
    int size_ = 0;
};

// How what is cut off a quotient compares with a half of its last unit.
enum class Rest { Zero, BelowHalf, Half, AboveHalf };

// whole = floor(m * 5^s / 2^shift) (s >= 0, shift > 0, whole below 2^192,
// least significant limb first) and the rest.
Rest ShiftedProduct(std::uint64_t m, int s, int shift, std::uint64_t whole[3])
{
    BinaryInteger n(m);
    n.MultiplyByPowerOfFive(s);
    for (int i = 0; i < 3; ++i)
        whole[i] = n.Bits(shift + 64 * i);
    // The rest is (n mod 2^shift) / 2^shift; n's lowest set bit is m's, as
    // 5^s is odd: exactly a half when it is bit shift - 1, nothing when higher.
    const int lowest = __builtin_ctzll(m);
    if (lowest >= shift)
        return Rest::Zero;
    if (lowest == shift - 1)
        return Rest::Half;
    return (n.Bits(shift - 1) & 1) != 0 ? Rest::AboveHalf : Rest::BelowHalf;
}

// Long division in base 2^64 (Knuth's algorithm D): u (`size` limbs, least
// significant first, the top one zero) by v (n >= 2 limbs, the top bit of the
// top limb set). Each quotient limb is estimated from the top two limbs of u
// and the top limb of v (at most two too large, as v's top bit is set), then
// lowered while v's second limb shows it too large and, rarely, once more
// after subtracting. Writes the size - n quotient limbs and leaves the
// remainder in u[0 .. n).
void LongDivision(std::uint64_t *u, int size, const std::uint64_t *v, int n, std::uint64_t *quotient)
{
    for (int j = size - n - 1; j >= 0; --j) {
        if (u[j + n] == 0 && u[j + n - 1] < v[n - 1]) {
            quotient[j] = 0; // also what the estimate would give
            continue;
        }
        const QuotientAndRemainder<UInt128> top = DivideBy(UInt128::FromHalves(u[j + n], u[j + n - 1]), v[n - 1]);
        UInt128 estimate = top.quotient;
        UInt128 remainder = top.remainder;
        while (estimate.High() != 0
               || UInt128::Product(estimate.Low(), v[n - 2]) > UInt128::FromHalves(remainder.Low(), u[j + n - 2])) {
            estimate -= 1;
            remainder += v[n - 1];
            if (remainder.High() != 0)
                break;
        }
        // u -= estimate * v from limb j, one limb wider than v.
        std::uint64_t limb = estimate.Low();
        std::uint64_t carry = 0;
        std::uint64_t borrow = 0;
        for (int i = 0; i <= n; ++i) {
            const UInt128 product = i < n ? UInt128::Product(limb, v[i]) + carry : UInt128(carry);
            carry = product.High();
            const std::uint64_t low = product.Low();
            const std::uint64_t before = u[i + j];
            u[i + j] = before - low - borrow;
            borrow = (before < low || before - low < borrow) ? 1 : 0;
        }
        // Below zero: the estimate was one too large; adding v back undoes
        // that (the carry out of the top limb cancels the borrow).
        if (borrow != 0) {
            --limb;
            std::uint64_t sumCarry = 0;
            for (int i = 0; i < n; ++i) {
                const UInt128 sum = UInt128(u[i + j]) + v[i] + sumCarry;
                u[i + j] = sum.Low();
                sumCarry = sum.High();
            }
            u[j + n] += sumCarry;
        }
        quotient[j] = limb;
    }
}

// whole = floor(m * 2^k / 5^t) (k >= 0, t >= 1, least significant limb
// first) and the rest (never exactly a half, 5^t being odd). Returns false if
// the quotient would not fit in three limbs.
bool DividedByPowerOfFive(std::uint64_t m, int k, int t, std::uint64_t whole[3], Rest &rest)
{
    BinaryInteger five(1);
    five.MultiplyByPowerOfFive(t);
    // Both scaled by 2^(64 + c), which leaves the quotient: the divisor v =
    // 5^t * 2^(64 + c) gets the top bit set and a zero limb below, so that it
    // has the two limbs the estimates need; the dividend u = m * 2^(k + 64 +
    // c) gets a zero limb on top.
    const int n = five.Size() + 1;
    const int c = std::countl_zero(five.Limb(n - 2));
    std::uint64_t v[kMaxBinaryLimbs + 1];
    v[0] = 0;
    for (int i = 1; i < n; ++i) {
        v[i] = five.Limb(i - 1) << c;
        if (c != 0 && i >= 2)
            v[i] |= five.Limb(i - 2) >> (64 - c);
    }
    const int at = k + 64 + c;
    const int size = (at + 63 - std::countl_zero(m)) / 64 + 2;
    constexpr int kMaxQuotientLimbs = 6;
    if (size - n > kMaxQuotientLimbs)
        return false;
    std::uint64_t u[kMaxBinaryLimbs + 1 + kMaxQuotientLimbs];
    for (int i = 0; i < size; ++i)
        u[i] = 0;
    u[at / 64] = m << (at % 64);
    if (at % 64 != 0)
        u[at / 64 + 1] |= m >> (64 - at % 64);
    std::uint64_t quotient[kMaxQuotientLimbs] = {};
    LongDivision(u, size, v, n, quotient);
    for (int i = 3; i < kMaxQuotientLimbs; ++i) {
        if (quotient[i] != 0)
            return false;
    }
    for (int i = 0; i < 3; ++i)
        whole[i] = quotient[i];
    // The remainder r = u[0 .. n) against v / 2: 2r against v, from the top.
    bool zero = true;
    for (int i = 0; i < n; ++i)
        zero = zero && u[i] == 0;
    if (zero) {
        rest = Rest::Zero;
        return true;
    }
    rest = (u[n - 1] >> 63) != 0 ? Rest::AboveHalf : Rest::Half;
    for (int i = n - 1; i >= 0 && rest == Rest::Half; --i) {
        const std::uint64_t twice = u[i] << 1 | (i > 0 ? u[i - 1] >> 63 : 0);
        if (twice != v[i])
            rest = twice < v[i] ? Rest::BelowHalf : Rest::AboveHalf;
    }
    return true;
}

// "00" to "99", for two digits at a time.
struct DigitPairs {
    char text[200];
};
constexpr DigitPairs kDigitPairs = [] {
    DigitPairs pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs.text[2 * i] = static_cast<char>('0' + i / 10);
        pairs.text[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes x (below 10^width) as exactly `width` digits, leading zeros too.
void WriteFixed(std::uint64_t x, int width, char *out)
{
    int i = width;
    for (; i >= 2; i -= 2) {
        const std::uint64_t pair = x % 100;
        x /= 100;
        out[i - 2] = kDigitPairs.text[2 * pair];
        out[i - 1] = kDigitPairs.text[2 * pair + 1];
    }
    if (i == 1)
        out[0] = static_cast<char>('0' + x);
}

// Writes whole[2] * 2^128 + whole[1] * 2^64 + whole[0] (not zero, below
// 10^57) in decimal, most significant digit first; returns the count of
// digits. Two long divisions by 10^19 split it into three numbers of 19
// digits, each written as two halves, for short chains of divisions by ten.
int WriteWhole(const std::uint64_t whole[3], char *out)
{
    constexpr std::uint64_t kTenTo19 = 10'000'000'000'000'000'000u;
    constexpr std::uint64_t kTenTo10 = 10'000'000'000;
    std::uint64_t n[3] = {whole[0], whole[1], whole[2]};
    std::uint64_t chunks[3];
    for (int round = 0; round < 2; ++round) {
        std::uint64_t remainder = 0;
        for (int i = 2; i >= 0; --i) {
            if (remainder == 0 && n[i] < kTenTo19) {
                remainder = n[i];
                n[i] = 0;
                continue;
            }
            const QuotientAndRemainder<UInt128> part = DivideBy(UInt128::FromHalves(remainder, n[i]), kTenTo19);
            n[i] = part.quotient.Low();
            remainder = part.remainder;
        }
        chunks[2 - round] = remainder;
    }
    chunks[0] = n[0];
    int first = 0;
    while (chunks[first] == 0)
        ++first;
    char lead[19];
    WriteFixed(chunks[first] / kTenTo10, 9, lead);
    WriteFixed(chunks[first] % kTenTo10, 10, lead + 9);
    int skip = 0;
    while (lead[skip] == '0')
        ++skip;
    char *p = std::copy(lead + skip, lead + 19, out);
    for (int i = first + 1; i < 3; ++i, p += 19) {
        WriteFixed(chunks[i] / kTenTo10, 9, p);
        WriteFixed(chunks[i] % kTenTo10, 10, p + 9);
    }
    return static_cast<int>(p - out);
}

// Writes the first `precision` or `precision` + 1 significant digits of
// m * 2^e and after them stand-ins for the rest that round the same way:
// none for nothing, "1" below a half, "5" for exactly a half, "51" above.
// Sets the decimal exponent of the first digit; returns the count, or 0 where
// neither binary way applies: few binary places, or an integer only a few
// digits longer than `precision`, whose exact expansions are short anyway.
int LeadingDigits(std::uint64_t m, int e, int precision, char *digits, int &exponent)
{
    const int bits = 64 - std::countl_zero(m);
    // 2^(bits - 1 + e) <= value < 2^(bits + e): the value's decimal exponent
    // is this estimate or one more, so value * 10^s has `precision` digits
    // before the point, or one more: below 10^41 < 2^137.
    const int estimate = FloorLog10OfPowerOfTwo(bits - 1 + e);
    const int s = precision - 1 - estimate;
    std::uint64_t whole[3];
    Rest rest;
    if (s >= 0 && e + s < 0 && s <= kMaxPowerOfFive) {
        rest = ShiftedProduct(m, s, -e - s, whole);
    } else if (s < 0 && e + s >= 0 && -s <= kMaxPowerOfFive) {
        if (!DividedByPowerOfFive(m, e + s, -s, whole, rest))
            return 0;
    } else {
        return 0;
    }
    int count = WriteWhole(whole, digits);
    exponent = count - 1 - s;
    if (rest == Rest::Half || rest == Rest::AboveHalf)
        digits[count++] = '5';
    if (rest == Rest::BelowHalf || rest == Rest::AboveHalf)
        digits[count++] = '1';
    return count;
}

// The digits of m * 2^e (m > 0) that rounding to `precision` of them needs,
// and the decimal exponent of the first one: the value is
// 0.d1 d2 ... * 10^(exponent + 1). The exact expansion where it is short,
// else the leading digits and stand-ins for the rest.
int SignificantDigits(std::uint64_t m, int e, int precision, char *digits, int &exponent)
{
    // Trailing zero bits only lengthen the work (and, for e < 0, add
    // nothing but powers of five that cancel).
    const int zeros = __builtin_ctzll(m);
    m >>= zeros;
    e += zeros;
    const int bits = 64 - std::countl_zero(m);
    int count;
    if (e >= 0) {
        if (bits + e <= 64) {
            count = WriteUnsigned(m << e, digits);
        } else {
            // Up to about 10^100 writing the whole integer is as quick.
            count = bits + e > 350 ? LeadingDigits(m, e, precision, digits, exponent) : 0;
            if (count != 0)
                return count;
            BigDecimal n(m);
            n.MultiplyByPowerOfTwo(e);
            count = n.WriteDigits(digits);
        }
        exponent = count - 1;
    } else {
        // m / 2^-e = m * 5^-e / 10^-e.
        std::uint64_t small;
        if (TimesPowerOfFiveFits(m, -e, small)) {
            count = WriteUnsigned(small, digits);
        } else {
            count = LeadingDigits(m, e, precision, digits, exponent);
            if (count != 0)
                return count;
            BigDecimal n(m);
            n.MultiplyByPowerOfFive(-e);
            count = n.WriteDigits(digits);
        }
        exponent = count - 1 + e;
    }
    return count;
}

// Rounds the digits to `precision` of them, halves to even on the exact
// expansion; a carry out of the first digit raises the exponent. Returns the
// count of digits kept (at most `precision`).
int RoundDigits(char *digits, int count, int precision, int &exponent)
{
    if (count <= precision)
        return count;
    bool up;
    if (digits[precision] != '5') {
        up = digits[precision] > '5';
    } else {
        const bool beyondHalf = std::any_of(digits + precision + 1, digits + count, [](char c) { return c != '0'; });
        up = beyondHalf || (digits[precision - 1] - '0') % 2 != 0;
    }
    if (up) {
        int i = precision - 1;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = '1';
            ++exponent;
        }
    }
    return precision;
}

// The layout of printf's %g (without '#') for the rounded digits.
std::string Layout(bool negative, const char *digits, int count, int exponent, int precision)
{
    while (count > 1 && digits[count - 1] == '0')
        --count;
    std::string text;
    text.reserve(static_cast<std::size_t>(count) + 12);
    if (negative)
        text += '-';
    if (exponent >= -4 && exponent < precision) {
        if (exponent >= 0) {
            const int whole = exponent + 1;
            text.append(digits, static_cast<std::size_t>(std::min(count, whole)));
            if (count < whole)
                text.append(static_cast<std::size_t>(whole - count), '0');
            if (count > whole) {
                text += '.';
                text.append(digits + whole, static_cast<std::size_t>(count - whole));
            }
        } else {
            text += "0.";
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text.append(digits, static_cast<std::size_t>(count));
        }
        return text;
    }
    text += digits[0];
    if (count > 1) {
        text += '.';
        text.append(digits + 1, static_cast<std::size_t>(count - 1));
    }
    text += exponent < 0 ? "e-" : "e+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10)
        text += '0';
    text += std::to_string(magnitude);
    return text;
}

} // namespace

std::string DecimalText(Real x, int digits)
{
    const int precision = std::clamp(digits, 1, 40);
    const RealBits bits = BitsOf(x);
    const bool negative = (bits.signExponent & extended_format::kSignBit) != 0;
    const int biased = bits.signExponent & extended_format::kExponentMask;
    if (biased == extended_format::kExponentMask) {
        if ((bits.mantissa << 1) != 0)
            return negative ? "-nan" : "nan";
        return negative ? "-inf" : "inf";
    }
    if (bits.mantissa == 0)
        return negative ? "-0" : "0";
    // value = mantissa * 2^(exponent - kExponentBias - 63); subnormals have
    // the exponent of the smallest normal.
    const int e = (biased == 0 ? 1 : biased) - extended_format::kExponentBias - 63;
    char text[kMaxDigits];
    int exponent;
    int count = SignificantDigits(bits.mantissa, e, precision, text, exponent);
    count = RoundDigits(text, count, precision, exponent);
    return Layout(negative, text, count, exponent, precision);
}

VRH_PATH_END
