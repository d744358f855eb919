// DecimalText: the exact value m * 2^e of an extended real written out in
// decimal with a small big integer, then rounded once. Only the bits and plain
// integers take part, so both arithmetic paths give the same characters.
#include "model/decimal.h"

#include <algorithm>
#include <cstdint>

VRH_MODEL_BEGIN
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

// The exact digits of m * 2^e (m > 0) and the decimal exponent of the first
// one: the value is 0.d1 d2 ... * 10^(exponent + 1).
int ExactDigits(std::uint64_t m, int e, char *digits, int &exponent)
{
    // Trailing zero bits only lengthen the work (and, for e < 0, add
    // nothing but powers of five that cancel).
    const int zeros = __builtin_ctzll(m);
    m >>= zeros;
    e += zeros;
    const int bits = 64 - __builtin_clzll(m);
    int count;
    if (e >= 0) {
        if (bits + e <= 64) {
            count = WriteUnsigned(m << e, digits);
        } else {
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
    const bool negative = (bits.signExponent & 0x8000) != 0;
    const int biased = bits.signExponent & 0x7FFF;
    if (biased == 0x7FFF) {
        if ((bits.mantissa << 1) != 0)
            return negative ? "-nan" : "nan";
        return negative ? "-inf" : "inf";
    }
    if (bits.mantissa == 0)
        return negative ? "-0" : "0";
    // value = mantissa * 2^(exponent - 16383 - 63); subnormals have the
    // exponent of the smallest normal.
    const int e = (biased == 0 ? 1 : biased) - 16383 - 63;
    char text[kMaxDigits];
    int exponent;
    int count = ExactDigits(bits.mantissa, e, text, exponent);
    count = RoundDigits(text, count, precision, exponent);
    return Layout(negative, text, count, exponent, precision);
}

VRH_MODEL_END
