// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The model's constants are written as bare bit patterns so that no
// compiler's or processor's reading of a decimal decides them. Here, on the
// machine whose long double is the x87's own extended format, each pattern is
// checked against the value that the x87 world gives its decimal: the
// compiler's literal and the C library's strtold, both correctly rounded.
// A mistyped hex digit would otherwise shift every result of the program.
#if defined(__x86_64__)

#include "throw/throw_constants.h"
#include "numbers/extended.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

using namespace vrh;

namespace {

static_assert(sizeof(long double) >= 10, "x86-64's long double is the x87 extended format");

RealBits LongDoubleBits(long double x)
{
    RealBits b{};
    std::memcpy(&b.mantissa, &x, 8);
    std::memcpy(&b.signExponent, reinterpret_cast<const unsigned char *>(&x) + 8, 2);
    return b;
}

long double LongDoubleOf(RealBits b)
{
    long double x = 0;
    std::memcpy(&x, &b.mantissa, 8);
    std::memcpy(reinterpret_cast<unsigned char *>(&x) + 8, &b.signExponent, 2);
    return x;
}

// Bits in hex and the value to 21 digits, as the x87 reads them.
std::string Full(RealBits b)
{
    char text[96];
    std::snprintf(text, sizeof text, "{0x%04X, 0x%016llX} %.21Lg", static_cast<unsigned>(b.signExponent),
                  static_cast<unsigned long long>(b.mantissa), LongDoubleOf(b));
    return text;
}

struct Case {
    const char *name;
    Real constant;
    long double literal; // the compiler's value of the decimal
    const char *decimal; // the same decimal for strtold
};

#define VRH_CONSTANT(name, decimal) {#name, constants::name, decimal##L, #decimal}
#define VRH_POWER(table, index, decimal) {#table "[" #index "]", constants::table[index], decimal##L, #decimal}

const Case kCases[] = {
    VRH_CONSTANT(kZero, 0.0),
    VRH_CONSTANT(kOne, 1.0),
    VRH_CONSTANT(kTwo, 2.0),
    VRH_CONSTANT(kTen, 10.0),
    VRH_CONSTANT(kHalf, 0.5),
    VRH_CONSTANT(kMinusHalf, -0.5),
    VRH_CONSTANT(kMinusOne, -1.0),
    {"kInfinity", constants::kInfinity, __builtin_huge_vall(), "inf"},
    {"kNaN", constants::kNaN, -__builtin_nanl(""), "-nan"},
    VRH_CONSTANT(kExponentFormFrom, 1329227995784915872903807060280344576.0), // 2^120
    VRH_CONSTANT(kTwenty, 20.0),
    VRH_CONSTANT(kGravity, 9.81),
    VRH_CONSTANT(kHeightScaleDivisor, 19.62),
    VRH_CONSTANT(kForceFactor, -0.006),
    VRH_CONSTANT(kMassFactor, 0.0006),

    VRH_POWER(kPow10Units, 0, 1e0),
    VRH_POWER(kPow10Units, 1, 1e1),
    VRH_POWER(kPow10Units, 2, 1e2),
    VRH_POWER(kPow10Units, 3, 1e3),
    VRH_POWER(kPow10Units, 4, 1e4),
    VRH_POWER(kPow10Units, 5, 1e5),
    VRH_POWER(kPow10Units, 6, 1e6),
    VRH_POWER(kPow10Units, 7, 1e7),
    VRH_POWER(kPow10Units, 8, 1e8),
    VRH_POWER(kPow10Units, 9, 1e9),
    VRH_POWER(kPow10Units, 10, 1e10),
    VRH_POWER(kPow10Units, 11, 1e11),
    VRH_POWER(kPow10Units, 12, 1e12),
    VRH_POWER(kPow10Units, 13, 1e13),
    VRH_POWER(kPow10Units, 14, 1e14),
    VRH_POWER(kPow10Units, 15, 1e15),
    VRH_POWER(kPow10Units, 16, 1e16),
    VRH_POWER(kPow10Units, 17, 1e17),
    VRH_POWER(kPow10Units, 18, 1e18),
    VRH_POWER(kPow10Units, 19, 1e19),
    VRH_POWER(kPow10Units, 20, 1e20),
    VRH_POWER(kPow10Units, 21, 1e21),
    VRH_POWER(kPow10Units, 22, 1e22),
    VRH_POWER(kPow10Units, 23, 1e23),
    VRH_POWER(kPow10Units, 24, 1e24),
    VRH_POWER(kPow10Units, 25, 1e25),
    VRH_POWER(kPow10Units, 26, 1e26),
    VRH_POWER(kPow10Units, 27, 1e27),
    VRH_POWER(kPow10Units, 28, 1e28),
    VRH_POWER(kPow10Units, 29, 1e29),
    VRH_POWER(kPow10Units, 30, 1e30),
    VRH_POWER(kPow10Units, 31, 1e31),

    VRH_POWER(kPow10ThirtyTwos, 0, 1e0),
    VRH_POWER(kPow10ThirtyTwos, 1, 1e32),
    VRH_POWER(kPow10ThirtyTwos, 2, 1e64),
    VRH_POWER(kPow10ThirtyTwos, 3, 1e96),
    VRH_POWER(kPow10ThirtyTwos, 4, 1e128),
    VRH_POWER(kPow10ThirtyTwos, 5, 1e160),
    VRH_POWER(kPow10ThirtyTwos, 6, 1e192),
    VRH_POWER(kPow10ThirtyTwos, 7, 1e224),
    VRH_POWER(kPow10ThirtyTwos, 8, 1e256),
    VRH_POWER(kPow10ThirtyTwos, 9, 1e288),
    VRH_POWER(kPow10ThirtyTwos, 10, 1e320),
    VRH_POWER(kPow10ThirtyTwos, 11, 1e352),
    VRH_POWER(kPow10ThirtyTwos, 12, 1e384),
    VRH_POWER(kPow10ThirtyTwos, 13, 1e416),
    VRH_POWER(kPow10ThirtyTwos, 14, 1e448),
    VRH_POWER(kPow10ThirtyTwos, 15, 1e480),

    VRH_POWER(kPow10FiveTwelves, 0, 1e0),
    VRH_POWER(kPow10FiveTwelves, 1, 1e512),
    VRH_POWER(kPow10FiveTwelves, 2, 1e1024),
    VRH_POWER(kPow10FiveTwelves, 3, 1e1536),
    VRH_POWER(kPow10FiveTwelves, 4, 1e2048),
    VRH_POWER(kPow10FiveTwelves, 5, 1e2560),
    VRH_POWER(kPow10FiveTwelves, 6, 1e3072),
    VRH_POWER(kPow10FiveTwelves, 7, 1e3584),
    VRH_POWER(kPow10FiveTwelves, 8, 1e4096),
    VRH_POWER(kPow10FiveTwelves, 9, 1e4608),
};

#undef VRH_CONSTANT
#undef VRH_POWER

} // namespace

TEST(Constants, EachPatternIsTheX87ValueOfItsDecimal)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(std::string(c.name) + " = " + c.decimal);
        const RealBits bits = BitsOf(c.constant);
        const RealBits literal = LongDoubleBits(c.literal);
        const RealBits read = LongDoubleBits(std::strtold(c.decimal, nullptr));
        EXPECT_TRUE(bits == literal) << "constant " << Full(bits) << ", literal " << Full(literal);
        EXPECT_TRUE(bits == read) << "constant " << Full(bits) << ", strtold " << Full(read);
    }
}

TEST(Constants, EveryPowerOfTenIsChecked)
{
    // The table above names each entry of the three scaling tables once, so
    // that a table grown or reordered cannot slip past the check.
    struct Table {
        std::string name;
        std::size_t size;
    };
    const Table tables[] = {
        {"kPow10Units", std::size(constants::kPow10Units)},
        {"kPow10ThirtyTwos", std::size(constants::kPow10ThirtyTwos)},
        {"kPow10FiveTwelves", std::size(constants::kPow10FiveTwelves)},
    };
    for (const Table &t : tables) {
        SCOPED_TRACE(t.name);
        std::vector<bool> seen(t.size, false);
        for (const Case &c : kCases) {
            const std::string name = c.name;
            if (name.rfind(t.name + "[", 0) != 0)
                continue;
            const std::size_t index = std::stoul(name.substr(t.name.size() + 1));
            ASSERT_LT(index, t.size) << name;
            seen[index] = true;
        }
        for (std::size_t i = 0; i < t.size; ++i)
            EXPECT_TRUE(seen[i]) << t.name << "[" << i << "] is not checked";
    }
}

TEST(Constants, HeightScaleDivisorIsTwiceGravityOnTheX87)
{
    // h_max = v0^2 / (g * 2) and h_scale = v0^2 / 19.62 come out equal only
    // because 19.62 is exactly 9.81 * 2 in extended precision.
    volatile long double gravity = 9.81L;
    const long double twice = gravity * 2;
    EXPECT_TRUE(LongDoubleBits(twice) == LongDoubleBits(19.62L)) << Full(LongDoubleBits(twice));
    EXPECT_TRUE(LongDoubleBits(std::strtold("9.81", nullptr) * 2) == LongDoubleBits(std::strtold("19.62", nullptr)));
    EXPECT_TRUE(BitsOf(constants::kHeightScaleDivisor) == LongDoubleBits(twice))
        << Full(BitsOf(constants::kHeightScaleDivisor));
}

#endif // defined(__x86_64__)
