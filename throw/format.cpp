// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// FormatResult: digit string, decimal rounding, fixed and exponent forms.
#include "throw/format.h"

#include "numbers/arithmetic.h"
#include "throw/throw_constants.h"
#include "numbers/pow10.h"

#include <cstdint>

VRH_PATH_BEGIN
namespace {

// Step 1: the magnitude as digits * 10^(scale - 17).
struct DigitString {
    std::string digits; // no leading zeros ("0" for zero)
    int scale;          // sum of the powers of ten divided out
};

DigitString MakeDigitString(Real magnitude)
{
    using namespace detail;
    int scale = 0;
    if (detail::LessEqual(constants::kTen, magnitude)) {
        for (;;) {
            const int e = ILogb(magnitude);
            const int d = (e * 19728) >> 16;
            if (d == 0)
                break;
            magnitude = ScalePow10(magnitude, -d);
            scale += d;
        }
    }
    // Below 16 the product is below 1.6e18, well inside a signed 64-bit
    // integer, and rounds ties to even.
    const std::int64_t n = RoundToInt64(Mul(magnitude, constants::kPow10Units[17]));
    return {std::to_string(n), scale};
}

// Increments a string of decimal digits by one in its last place.
std::string Increment(std::string digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return digits;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
    return digits;
}

std::string FixedForm(const DigitString &s)
{
    // The value is digits * 10^(scale - 17); keep it in hundredths.
    const int shift = s.scale - 17 + 2; // power of ten of the last digit, in hundredths
    std::string hundredths;
    if (shift >= 0) {
        hundredths = s.digits + std::string(shift, '0');
    } else {
        const std::size_t dropped = static_cast<std::size_t>(-shift);
        if (s.digits.size() > dropped) {
            hundredths = s.digits.substr(0, s.digits.size() - dropped);
            if (s.digits[s.digits.size() - dropped] >= '5')
                hundredths = Increment(hundredths);
        } else {
            hundredths.assign(1, s.digits.size() == dropped && s.digits[0] >= '5' ? '1' : '0');
        }
    }
    if (hundredths.size() < 3)
        hundredths = std::string(3 - hundredths.size(), '0') + hundredths;
    // Whole part, point, two decimals; built by appending, which also keeps
    // GCC's overlap analysis of std::string::insert quiet.
    std::string text(hundredths, 0, hundredths.size() - 2);
    text += '.';
    text.append(hundredths, hundredths.size() - 2, 2);
    return text;
}

std::string ExponentForm(const DigitString &s, bool negative)
{
    const int length = static_cast<int>(s.digits.size());
    int exponent = s.scale - 17 + length - 1;
    std::string two = s.digits.substr(0, 2);
    if (length == 19) {
        // The scaled value was 10 or more: its leading 1 and the next digit,
        // cut, and the exponent already counts the extra digit.
    } else if (length > 2 && s.digits[2] >= '5') {
        two = Increment(two);
        if (two.size() == 3) { // 9.95... carried into 10
            two.pop_back();
            ++exponent;
        }
    }
    std::string text(1, negative ? '-' : ' ');
    text += two[0];
    text += '.';
    text += two[1];
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    text += std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits;
    return text;
}

} // namespace

std::string FormatResult(Real value)
{
    using namespace detail;
    const bool negative = SignBit(value);
    if (IsNan(value))
        return "NAN";
    if (!IsFinite(value))
        return negative ? "-INF" : "INF";
    // Whatever an earlier computation left in the x87's sticky flags must not
    // count against the checked operations here (none of which can fail).
    ClearFlags();
    const Real magnitude = Abs(value);
    const DigitString s = MakeDigitString(magnitude);
    if (detail::LessEqual(constants::kExponentFormFrom, magnitude))
        return ExponentForm(s, negative);
    // Never shorter than four characters ("0.00"), so the field of four
    // needs no padding.
    std::string text = negative ? "-" : "";
    text += FixedForm(s);
    return text;
}

VRH_PATH_END
