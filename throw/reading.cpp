// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// ReadReal: syntax check and digit accumulation in extended precision.
#include "throw/reading.h"

#include "numbers/arithmetic.h"
#include "numbers/constants.h"
#include "numbers/pow10.h"

#include <cstdint>

VRH_PATH_BEGIN
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exponents beyond this are far outside the extended range either way; holding
// them here keeps the arithmetic exact without ever wrapping.
constexpr std::int64_t kExponentCeiling = 1'000'000'000'000LL;

} // namespace

std::optional<Real> ReadReal(std::string_view text)
{
    std::size_t pos = 0;
    const std::size_t end = text.size();
    while (pos < end && text[pos] == ' ')
        ++pos;
    bool negative = false;
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    if (pos == end)
        return std::nullopt;

    using namespace detail;
    // value = value * 10 + digit, without the error tests: a mantissa too long
    // for the range becomes infinite and is refused below.
    const auto addDigit = [](Real value, char digit) {
        return QuietAdd(QuietMul(value, constants::kTen), FromInt(digit - '0'));
    };
    Real value = constants::kZero;
    std::int64_t fractionDigits = 0;
    while (pos < end && IsDigit(text[pos]))
        value = addDigit(value, text[pos++]);
    if (pos < end && text[pos] == '.') {
        ++pos;
        while (pos < end && IsDigit(text[pos])) {
            value = addDigit(value, text[pos++]);
            ++fractionDigits;
        }
    }

    std::int64_t exponent = 0;
    if (pos < end && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool exponentNegative = false;
        if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
            exponentNegative = text[pos] == '-';
            ++pos;
        }
        if (pos == end || !IsDigit(text[pos]))
            return std::nullopt;
        while (pos < end && IsDigit(text[pos])) {
            if (exponent < kExponentCeiling)
                exponent = exponent * 10 + (text[pos] - '0');
            ++pos;
        }
        if (exponentNegative)
            exponent = -exponent;
    }
    if (pos != end)
        return std::nullopt;

    // A zero mantissa stays zero at any power (0 times an infinite factor
    // would otherwise make a NaN).
    if (!detail::Equal(value, constants::kZero))
        value = ScalePow10(value, exponent - fractionDigits);
    if (!IsFinite(value))
        return std::nullopt;
    return negative ? Negate(value) : value;
}

VRH_PATH_END
