// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Tests of DecimalText, the exact decimal text of vrh-data's numbers: a table
// of named cases that holds on either arithmetic path (every value written as
// its 80 bits), and on the x87 path glibc's printf, which is exact, as the
// judge of many random values, digit counts and exact halfway cases.
#include "numbers/decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace vrh;

namespace {

std::string Hex(RealBits b)
{
    char text[48];
    std::snprintf(text, sizeof text, "{0x%04X, 0x%016llX}", static_cast<unsigned>(b.signExponent),
                  static_cast<unsigned long long>(b.mantissa));
    return text;
}

struct Case {
    const char *name;
    RealBits bits;
    int digits;
    const char *text;
};

// Expected texts: exact rational arithmetic, and the same from glibc.
const Case kCases[] = {
    {"ten", {0x4002, 0xA000000000000000}, 21, "10"},
    {"minus ten", {0xC002, 0xA000000000000000}, 21, "-10"},
    {"a half", {0x3FFE, 0x8000000000000000}, 21, "0.5"},
    {"one third", {0x3FFD, 0xAAAAAAAAAAAAAAAB}, 21, "0.333333333333333333342"},
    {"one third, 40 digits", {0x3FFD, 0xAAAAAAAAAAAAAAAB}, 40, "0.3333333333333333333423683514373792036167"},
    {"one third, 1 digit", {0x3FFD, 0xAAAAAAAAAAAAAAAB}, 1, "0.3"},
    {"pi", {0x4000, 0xC90FDAA22168C235}, 21, "3.14159265358979323851"},
    {"0.008 as read", {0x3FF8, 0x83126E978D4FDF3B}, 21, "0.00799999999999999999967"},
    {"0.1 as read", {0x3FFB, 0xCCCCCCCCCCCCCCCD}, 21, "0.100000000000000000001"},
    // The last plain and the first exponent form, on both sides.
    {"1e-4 as read", {0x3FF1, 0xD1B71758E219652C}, 21, "0.000100000000000000000001"},
    {"1e-5 as read", {0x3FEE, 0xA7C5AC471B478423}, 21, "9.99999999999999999995e-06"},
    {"9.9999e-5 as read", {0x3FF1, 0xD1B68DE882D82E77}, 21, "9.99989999999999999988e-05"},
    {"9.9999e-5 rounded up into the plain form", {0x3FF1, 0xD1B68DE882D82E77}, 3, "0.0001"},
    {"2^-14 in plain form", {0x3FF1, 0x8000000000000000}, 21, "6.103515625e-05"},
    {"2^-17", {0x3FEE, 0x8000000000000000}, 21, "7.62939453125e-06"},
    {"2^64, 20 digits in plain form", {0x403F, 0x8000000000000000}, 21, "18446744073709551616"},
    {"2^70, 22 digits", {0x4045, 0x8000000000000000}, 21, "1.18059162071741130342e+21"},
    {"2^100", {0x4063, 0x8000000000000000}, 21, "1.2676506002282294015e+30"},
    {"10^20, the last plain one", {0x4041, 0xAD78EBC5AC620000}, 21, "100000000000000000000"},
    {"10^21", {0x4044, 0xD8D726B7177A8000}, 21, "1e+21"},
    // Exact halves: 1 + 2^-10 = 1.0009765625 and 1 + 3 * 2^-10 = 1.0029296875.
    {"half to the even digit below", {0x3FFF, 0x8020000000000000}, 10, "1.000976562"},
    {"half to the even digit above", {0x3FFF, 0x8060000000000000}, 10, "1.002929688"},
    {"just above a half", {0x3FFF, 0x8020000000000001}, 10, "1.000976563"},
    {"just below a half", {0x3FFF, 0x801FFFFFFFFFFFFF}, 10, "1.000976562"},
    {"half of an integer to even", {0x400F, 0xF120400000000000}, 6, "123456"},
    {"half of an integer to even, up", {0x400F, 0xF120C00000000000}, 6, "123458"},
    {"15 to one digit", {0x4002, 0xF000000000000000}, 1, "2e+01"},
    {"25 to one digit", {0x4003, 0xC800000000000000}, 1, "2e+01"},
    {"35 to one digit", {0x4004, 0x8C00000000000000}, 1, "4e+01"},
    // Carries through all the digits.
    {"999.5 carries into the exponent form", {0x4008, 0xF9E0000000000000}, 3, "1e+03"},
    {"1 - 2^-64 at 18 digits", {0x3FFE, 0xFFFFFFFFFFFFFFFF}, 18, "1"},
    {"1 - 2^-64 at 21 digits", {0x3FFE, 0xFFFFFFFFFFFFFFFF}, 21, "0.999999999999999999946"},
    // The ends of the range.
    {"smallest subnormal", {0x0000, 0x0000000000000001}, 21, "3.64519953188247460253e-4951"},
    {"smallest subnormal, 40 digits", {0x0000, 0x0000000000000001}, 40,
     "3.645199531882474602528405933619419816399e-4951"},
    {"largest subnormal", {0x0000, 0x7FFFFFFFFFFFFFFF}, 21, "3.3621031431120935059e-4932"},
    {"smallest normal", {0x0001, 0x8000000000000000}, 21, "3.36210314311209350626e-4932"},
    {"largest finite", {0x7FFE, 0xFFFFFFFFFFFFFFFF}, 21, "1.18973149535723176502e+4932"},
    {"largest finite, 40 digits", {0x7FFE, 0xFFFFFFFFFFFFFFFF}, 40, "1.189731495357231765021263853030970205169e+4932"},
    // Far from 1 only the leading digits are worked out, and whether the rest
    // is nothing, below, at or above a half, exactly.
    {"1e-300 as read", {0x3C1A, 0xAB70FE17C79AC6CA}, 21, "9.99999999999999999965e-301"},
    {"1e-300 as read, 3 digits carry into the exponent", {0x3C1A, 0xAB70FE17C79AC6CA}, 3, "1e-300"},
    {"1e-2000 as read, 40 digits", {0x260B, 0x8D6AB6B8952EBF81}, 40, "9.999999999999999999892079306434843255929e-2001"},
    {"a subnormal, 40 digits", {0x0000, 0x00000007E2B532C2}, 40, "1.234566999982462666813765936384873900803e-4940"},
    {"2^-28 exactly to 20 digits", {0x3FE3, 0x8000000000000000}, 20, "3.7252902984619140625e-09"},
    {"2^-28 half to the even digit below", {0x3FE3, 0x8000000000000000}, 19, "3.725290298461914062e-09"},
    {"3 * 2^-30 half to the even digit above", {0x3FE2, 0xC000000000000000}, 21, "2.79396772384643554688e-09"},
    {"2.5e-3000 as read, just above a half", {0x1912, 0xB9CE02E8204DA89B}, 1, "3e-3000"},
    {"4.5e-3000 as read, just below a half", {0x1913, 0xA73969041D12B158}, 1, "4e-3000"},
    {"2.5e-4900 as read, just below a half", {0x006A, 0xEAA2172C69B3B3CF}, 1, "2e-4900"},
    {"2^349, 40 digits, the last integer written out in full", {0x415C, 0x8000000000000000}, 40,
     "1.146749307995035755805410447651043470398e+105"},
    {"2^350, 40 digits, from its leading digits only", {0x415D, 0x8000000000000000}, 40,
     "2.293498615990071511610820895302086940797e+105"},
    {"1e300 as read", {0x43E3, 0xBF21E44003ACDD2D}, 21, "1.00000000000000000001e+300"},
    {"1e4000 as read, 40 digits", {0x73E6, 0xD1BA8323FE558C61}, 40, "9.999999999999999999965463873099623784932e+3999"},
    {"1e4000 as read, 1 digit carries into the exponent", {0x73E6, 0xD1BA8323FE558C61}, 1, "1e+4000"},
    {"7.5e4000 as read, just above a half", {0x73E9, 0xC49EDAF1BE70339B}, 1, "8e+4000"},
    {"9.5e4000 as read, just below a half", {0x73E9, 0xF90D7BBABE0596B3}, 1, "9e+4000"},
    {"zero", {0x0000, 0x0000000000000000}, 21, "0"},
    {"minus zero", {0x8000, 0x0000000000000000}, 21, "-0"},
    {"infinity", {0x7FFF, 0x8000000000000000}, 21, "inf"},
    {"minus infinity", {0xFFFF, 0x8000000000000000}, 21, "-inf"},
    {"NaN", {0x7FFF, 0xC000000000000000}, 21, "nan"},
    {"the default NaN (sign set)", {0xFFFF, 0xC000000000000000}, 21, "-nan"},
    // Digit counts outside 1 .. 40 are taken as the nearest end.
    {"no digits count as one", {0x4002, 0xA000000000000000}, 0, "1e+01"},
    {"99 digits count as 40", {0x3FFD, 0xAAAAAAAAAAAAAAAB}, 99, "0.3333333333333333333423683514373792036167"},
};

} // namespace

TEST(DecimalText, Table)
{
    for (const Case &c : kCases) {
        EXPECT_EQ(DecimalText(FromBits(c.bits), c.digits), c.text)
            << c.name << ": " << Hex(c.bits) << " to " << c.digits << " digits";
    }
}

TEST(DecimalText, TwentyOneDigitsByDefault)
{
    const Real third = FromBits({0x3FFD, 0xAAAAAAAAAAAAAAAB});
    EXPECT_EQ(DecimalText(third), DecimalText(third, 21));
}

#if !VRH_SOFT_ARITHMETIC

namespace {

// glibc's printf writes the exact binary value rounded once: the judge.
std::string Printf(RealBits bits, int digits)
{
    static char text[12000];
    std::snprintf(text, sizeof text, "%.*Lg", digits, FromBits(bits));
    return text;
}

// A random finite value in its one encoding: normal values with the integer
// bit, subnormals without. Exponents over the whole range or near 1.
RealBits RandomBits(std::mt19937_64 &random, bool wholeRange)
{
    const std::uint16_t sign = (random() & 1) ? 0x8000 : 0;
    std::uint16_t exponent = wholeRange ? static_cast<std::uint16_t>(random() % 0x7FFF)
                                        : static_cast<std::uint16_t>(0x3FFF - 200 + random() % 401);
    std::uint64_t mantissa = random();
    // Short mantissas too: they give short exact expansions.
    if (random() % 4 == 0)
        mantissa &= ~std::uint64_t{0} << (random() % 64);
    if (exponent == 0)
        mantissa &= ~(std::uint64_t{1} << 63);
    else
        mantissa |= std::uint64_t{1} << 63;
    return {static_cast<std::uint16_t>(sign | exponent), mantissa};
}

} // namespace

TEST(DecimalText, AsPrintfForRandomValues)
{
    std::mt19937_64 random(20240611);
    struct Run {
        bool wholeRange;
        int count;
    };
    // The whole range is slow at its ends (thousands of digits); values near
    // 1 are what vrh-data prints.
    for (const Run run : {Run{true, 1500}, Run{false, 30000}}) {
        for (int i = 0; i < run.count; ++i) {
            const RealBits bits = RandomBits(random, run.wholeRange);
            const int digits = i % 2 == 0 ? 21 : 1 + static_cast<int>(random() % 40);
            ASSERT_EQ(DecimalText(FromBits(bits), digits), Printf(bits, digits))
                << Hex(bits) << " to " << digits << " digits";
        }
    }
}

// Values within 600 binary orders of either end, subnormals among them: the
// long exact expansions, where only the leading digits are worked out.
TEST(DecimalText, AsPrintfFarFromOne)
{
    std::mt19937_64 random(4951);
    for (int i = 0; i < 4000; ++i) {
        RealBits bits = RandomBits(random, true);
        const auto exponent = static_cast<std::uint16_t>(random() % 600);
        if (i % 2 == 0) {
            bits.signExponent = static_cast<std::uint16_t>((bits.signExponent & 0x8000) | exponent);
            if (exponent == 0)
                bits.mantissa &= ~(std::uint64_t{1} << 63);
            else
                bits.mantissa |= std::uint64_t{1} << 63;
        } else {
            bits.signExponent = static_cast<std::uint16_t>((bits.signExponent & 0x8000) | (0x7FFE - exponent));
            bits.mantissa |= std::uint64_t{1} << 63;
        }
        if (bits.mantissa == 0)
            bits.mantissa = 1;
        const int digits = 1 + static_cast<int>(random() % 40);
        ASSERT_EQ(DecimalText(FromBits(bits), digits), Printf(bits, digits))
            << Hex(bits) << " to " << digits << " digits";
    }
}

// m * 2^-j with m odd ends in a 5 at its last decimal: rounded to one digit
// fewer it is exactly halfway. Also one digit fewer and one more.
TEST(DecimalText, AsPrintfForExactHalves)
{
    std::mt19937_64 random(7);
    int halves = 0;
    for (int i = 0; i < 20000; ++i) {
        const int bitLength = 1 + static_cast<int>(random() % 64);
        std::uint64_t m = random() >> (64 - bitLength) | 1 | std::uint64_t{1} << (bitLength - 1);
        const int j = static_cast<int>(random() % 64);
        // m * 2^-j as an extended real: m normalized, exponent (bitLength - 1 - j).
        const RealBits bits{static_cast<std::uint16_t>(0x3FFF + bitLength - 1 - j), m << (64 - bitLength)};
        // The exact expansion's significant digits.
        const std::string full = Printf(bits, 40);
        const std::string mantissa = full.substr(0, full.find('e'));
        int significant = 0;
        bool started = false;
        for (const char c : mantissa) {
            if (c >= '1' && c <= '9')
                started = true;
            if (started && c >= '0' && c <= '9')
                ++significant;
        }
        // Fewer than 40 digits: the whole expansion, not a rounding of it.
        if (significant < 2 || significant >= 40 || mantissa.back() != '5')
            continue;
        ++halves;
        for (const int digits : {significant - 2, significant - 1, significant}) {
            if (digits < 1)
                continue;
            ASSERT_EQ(DecimalText(FromBits(bits), digits), Printf(bits, digits))
                << Hex(bits) << " to " << digits << " digits";
        }
    }
    // Most draws give an exact expansion of 40 digits or fewer.
    EXPECT_GT(halves, 5000);
}

#endif
