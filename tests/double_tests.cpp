// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Tests of the workbook's numbers: an extended real rounded to the nearest
// double (NearestDoubleBits) and the double's shortest text
// (ShortestDoubleText). A table of named cases holds on either arithmetic
// path and processor (WebAssembly and ARM among them); the x87's own store
// to a double judges many random values on the x87 path, and the host's
// std::to_chars (exact and shortest in libstdc++) judges the text for random
// doubles of every kind.
#include "numbers/nearest_double.h"
#include "numbers/shortest_double.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

using namespace vrh;

namespace {

std::string Hex(std::uint64_t bits)
{
    char text[24];
    std::snprintf(text, sizeof text, "0x%016llX", static_cast<unsigned long long>(bits));
    return text;
}

struct NearestCase {
    const char *name;
    RealBits bits;
    std::uint64_t expected;
};

// Expected doubles: the exact value's binary expansion cut at the double's
// last bit.
const NearestCase kNearestCases[] = {
    {"ten", {0x4002, 0xA000000000000000}, 0x4024000000000000},
    {"minus ten", {0xC002, 0xA000000000000000}, 0xC024000000000000},
    {"0.008 as read", {0x3FF8, 0x83126E978D4FDF3B}, 0x3F80624DD2F1A9FC},
    {"0.1 as read", {0x3FFB, 0xCCCCCCCCCCCCCCCD}, 0x3FB999999999999A},
    {"one third", {0x3FFD, 0xAAAAAAAAAAAAAAAB}, 0x3FD5555555555555},
    // 1 + 2^-53 lies half way between 1 and the next double: to the even 1;
    // 1 + 3 * 2^-53 half way too: up to the even 1 + 2^-51.
    {"half way to the even double below", {0x3FFF, 0x8000000000000400}, 0x3FF0000000000000},
    {"half way to the even double above", {0x3FFF, 0x8000000000000C00}, 0x3FF0000000000002},
    {"just above half way", {0x3FFF, 0x8000000000000401}, 0x3FF0000000000001},
    {"just below half way", {0x3FFF, 0x80000000000003FF}, 0x3FF0000000000000},
    {"2 - 2^-64 carries into 2", {0x3FFF, 0xFFFFFFFFFFFFFFFF}, 0x4000000000000000},
    {"the largest double", {0x43FE, 0xFFFFFFFFFFFFF800}, 0x7FEFFFFFFFFFFFFF},
    {"just below the largest double's rounding edge", {0x43FE, 0xFFFFFFFFFFFFFBFF}, 0x7FEFFFFFFFFFFFFF},
    {"at the largest double's rounding edge, to infinity", {0x43FE, 0xFFFFFFFFFFFFFC00}, 0x7FF0000000000000},
    {"2^1024, beyond the doubles", {0x43FF, 0x8000000000000000}, 0x7FF0000000000000},
    {"the largest extended, minus", {0xFFFE, 0xFFFFFFFFFFFFFFFF}, 0xFFF0000000000000},
    {"the smallest normal double", {0x3C01, 0x8000000000000000}, 0x0010000000000000},
    {"the largest subnormal double carries into the smallest normal", {0x3C00, 0xFFFFFFFFFFFFFFFF},
     0x0010000000000000},
    {"a subnormal double, 2^-1070", {0x3BD1, 0x8000000000000000}, 0x0000000000000010},
    {"a subnormal double rounded, 1.75 * 2^-1074", {0x3BCD, 0xE000000000000000}, 0x0000000000000002},
    {"the smallest subnormal double", {0x3BCD, 0x8000000000000000}, 0x0000000000000001},
    {"half the smallest subnormal, to the even zero", {0x3BCC, 0x8000000000000000}, 0x0000000000000000},
    {"just above half the smallest subnormal", {0x3BCC, 0x8000000000000001}, 0x0000000000000001},
    {"far below the doubles, minus", {0x8001, 0x8000000000000000}, 0x8000000000000000},
    {"an extended subnormal", {0x0000, 0x0000000000000001}, 0x0000000000000000},
    {"zero", {0x0000, 0x0000000000000000}, 0x0000000000000000},
    {"minus zero", {0x8000, 0x0000000000000000}, 0x8000000000000000},
    {"infinity", {0x7FFF, 0x8000000000000000}, 0x7FF0000000000000},
    {"minus infinity", {0xFFFF, 0x8000000000000000}, 0xFFF0000000000000},
    {"the default NaN (sign set)", {0xFFFF, 0xC000000000000000}, 0xFFF8000000000000},
    {"a signalling NaN with a payload turns quiet", {0x7FFF, 0x8000000000000800}, 0x7FF8000000000001},
};

} // namespace

TEST(NearestDouble, Table)
{
    for (const NearestCase &c : kNearestCases)
        EXPECT_EQ(Hex(NearestDoubleBits(FromBits(c.bits))), Hex(c.expected)) << c.name;
    EXPECT_EQ(NearestDouble(FromBits({0x3FF8, 0x83126E978D4FDF3B})), 0.008);
}

#if !VRH_SOFT_ARITHMETIC

// The x87 rounds a store to a double to nearest, ties to even, once.
TEST(NearestDouble, AsTheX87StoresRandomValues)
{
    std::mt19937_64 random(1075);
    for (int i = 0; i < 200000; ++i) {
        const std::uint16_t sign = (random() & 1) ? 0x8000 : 0;
        // Around the doubles' whole range and a little beyond its ends.
        const auto exponent = static_cast<std::uint16_t>(0x3FFF - 1100 + random() % 2200);
        std::uint64_t mantissa = random() | (std::uint64_t{1} << 63);
        if (random() % 3 == 0) // near a half way point: few bits below the 53rd
            mantissa &= ~std::uint64_t{0} << (random() % 12);
        const Real x = FromBits({static_cast<std::uint16_t>(sign | exponent), mantissa});
        volatile double stored = static_cast<double>(x);
        ASSERT_EQ(Hex(NearestDoubleBits(x)), Hex(BitsOfDouble(static_cast<double>(stored))))
            << std::hex << exponent << ' ' << mantissa;
    }
}

#endif

namespace {

struct TextCase {
    const char *name;
    std::uint64_t bits;
    const char *text;
};

const TextCase kTextCases[] = {
    {"ten", 0x4024000000000000, "10"},
    {"0.1", 0x3FB999999999999A, "0.1"},
    {"0.008", 0x3F80624DD2F1A9FC, "0.008"},
    {"one third", 0x3FD5555555555555, "0.3333333333333333"},
    {"the double after 1, 17 digits", 0x3FF0000000000001, "1.0000000000000002"},
    {"1e-05 in the exponent form", 0x3EE4F8B588E368F1, "1e-05"},
    {"0.001 in the plain form", 0x3F50624DD2F1A9FC, "0.001"},
    {"0.0001 in the shorter exponent form", 0x3F1A36E2EB1C432D, "1e-04"},
    {"123456", 0x40FE240000000000, "123456"},
    {"2^60, an integer's exact digits in the plain form", 0x43B0000000000000, "1152921504606846976"},
    {"1.5e17, the exponent form the shorter", 0x4380A741A4627800, "1.5e+17"},
    {"1e21", 0x444B1AE4D6E2EF50, "1e+21"},
    {"1e22, exact", 0x4480F0CF064DD592, "1e+22"},
    {"1e23, the shortest reads back though it is not exact", 0x44B52D02C7E14AF6, "1e+23"},
    {"2^-1074, the smallest subnormal", 0x0000000000000001, "5e-324"},
    {"the largest double", 0x7FEFFFFFFFFFFFFF, "1.7976931348623157e+308"},
    // Below a power of two the neighbour is half as far away.
    {"2^-44 below a power of two", 0x3D30000000000000, "5.684341886080802e-14"},
    {"the smallest normal double", 0x0010000000000000, "2.2250738585072014e-308"},
    {"9007199254740993 is no double", 0x4340000000000001, "9007199254740994"},
    {"minus 2.5", 0xC004000000000000, "-2.5"},
    {"zero", 0x0000000000000000, "0"},
    {"minus zero", 0x8000000000000000, "-0"},
    {"infinity", 0x7FF0000000000000, "inf"},
    {"minus infinity", 0xFFF0000000000000, "-inf"},
    {"NaN", 0x7FF8000000000000, "nan"},
    {"minus NaN", 0xFFF8000000000000, "-nan"},
};

} // namespace

TEST(ShortestDoubleText, Table)
{
    for (const TextCase &c : kTextCases)
        EXPECT_EQ(ShortestDoubleText(DoubleFromBits(c.bits)), c.text) << c.name << ' ' << Hex(c.bits);
}

#if !defined(__EMSCRIPTEN__) // the page's C++ library has no std::to_chars for doubles

// Random doubles of every exponent, short mantissas (short texts, exact
// ties), powers of two (the narrow gap below) and integers among them.
std::string ToChars(double x)
{
    char text[64];
    const std::to_chars_result r = std::to_chars(text, text + sizeof text, x);
    return std::string(text, r.ptr);
}

TEST(ShortestDoubleText, AsToCharsForRandomDoubles)
{
    std::mt19937_64 random(2027);
    for (int i = 0; i < 300000; ++i) {
        std::uint64_t bits = random() & 0x7FEFFFFFFFFFFFFFu;
        switch (i % 4) {
        case 0: break;
        case 1: bits &= ~std::uint64_t{0} << (random() % 53); break;
        case 2: bits &= 0xFFF0000000000000u; break;
        default: bits = BitsOfDouble(static_cast<double>(random() >> (random() % 64))); break;
        }
        if (random() & 1)
            bits |= std::uint64_t{1} << 63;
        const double x = DoubleFromBits(bits);
        ASSERT_EQ(ShortestDoubleText(x), ToChars(x)) << Hex(bits);
    }
}

#endif
