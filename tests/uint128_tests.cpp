// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Tests of UInt128 (numbers/uint128.h): both implementations, the two 64-bit
// halves and, where the compiler has it, unsigned __int128, on tables of
// edge cases (carries, borrows, shifts across and at the ends of the
// halves, full products, quotients wider than 64 bits). The expected values
// come from Python's integers, so the tables judge the halves on processors
// without a native type too; where both exist they must also agree on many
// pseudo-random operands.
#include "numbers/uint128.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

using namespace vrh;

namespace {

// Plain expected value, independent of the implementations under test. The high half comes first,
// so a table entry {1, 0} means 2^64 and {0, 1} means one.
struct Halves {
    std::uint64_t high;
    std::uint64_t low;
};

// Formats a value in the same brace form as the table entries, so a failure message can be
// compared with a row directly.
std::string Hex(std::uint64_t high, std::uint64_t low)
{
    // The text takes 40 characters (two 16-digit numbers and 8 of punctuation and prefixes) plus
    // the terminating zero, so 48 is enough. A longer format needs a larger buffer, or snprintf
    // cuts it short.
    char text[48];
    // The casts match %llX, since std::uint64_t may be unsigned long on some platforms.
    std::snprintf(text, sizeof text, "{0x%016llX, 0x%016llX}", static_cast<unsigned long long>(high),
                  static_cast<unsigned long long>(low));
    return text;
}

template <class T>
T Make(Halves h)
{
    return T::FromHalves(h.high, h.low);
}

// Compares through High() and Low() rather than the type's own ==, so the arithmetic checks don't
// depend on an operator that is itself under test. Returning an AssertionResult lets EXPECT_TRUE
// print both values.
template <class T>
testing::AssertionResult Is(T got, Halves want)
{
    if (got.High() == want.high && got.Low() == want.low)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << Hex(got.High(), got.Low()) << ", want "
                                       << Hex(want.high, want.low);
}

// Runs a check on each implementation, naming it on failure.
template <class Check>
void ForEachImplementation(Check check)
{
    {
        SCOPED_TRACE("two 64-bit halves");
        // The value only carries its type: the templated lambdas deduce T from it and ignore the
        // argument. The trace's scope ends with the block, so a failure names just the
        // implementation it came from.
        check(UInt128Halves{});
    }
#ifdef __SIZEOF_INT128__
    {
        SCOPED_TRACE("unsigned __int128");
        check(UInt128Native{});
    }
#endif
}

// Both results are taken modulo 2^128, so a carry or borrow out of the top is dropped.
TEST(UInt128, SumsAndDifferences)
{
    struct Case {
        const char *name;
        Halves a, b, sum, difference;
    };
    // In the last row the low halves add up to 2^64, which leaves 0 and carries 1: 5 + 7 + 1 = 13.
    // In its difference the low halves cancel without a borrow, and 5 - 7 wraps to
    // 0xFFFFFFFFFFFFFFFE.
    const Case cases[] = {
        {"zeros", {0, 0}, {0, 0}, {0, 0}, {0, 0}},
        {"carry out of the low half", {0, 0xFFFFFFFFFFFFFFFF}, {0, 1}, {1, 0}, {0, 0xFFFFFFFFFFFFFFFE}},
        {"carry out of the top wraps around", {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF}, {0, 1}, {0, 0},
         {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE}},
        {"all ones plus all ones", {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF}, {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF},
         {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE}, {0, 0}},
        {"borrow from the high half", {1, 0}, {0, 1}, {1, 1}, {0, 0xFFFFFFFFFFFFFFFF}},
        {"borrow out of the top wraps around", {0, 0}, {0, 1}, {0, 1}, {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF}},
        {"a value minus itself", {0x123456789ABCDEF0, 0xFEDCBA9876543210}, {0x123456789ABCDEF0, 0xFEDCBA9876543210},
         {0x2468ACF13579BDE1, 0xFDB97530ECA86420}, {0, 0}},
        {"both low halves' top bits carry", {5, 0x8000000000000000}, {7, 0x8000000000000000}, {13, 0},
         {0xFFFFFFFFFFFFFFFE, 0}},
    };
    ForEachImplementation([&]<class T>(T) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_TRUE(Is(Make<T>(c.a) + Make<T>(c.b), c.sum)) << "a + b";
            EXPECT_TRUE(Is(Make<T>(c.a) - Make<T>(c.b), c.difference)) << "a - b";
            T x = Make<T>(c.a);
            x += Make<T>(c.b);
            EXPECT_TRUE(Is(x, c.sum)) << "a += b";
            // x holds the sum by now, so it is set back to a before the subtraction.
            x = Make<T>(c.a);
            x -= Make<T>(c.b);
            EXPECT_TRUE(Is(x, c.difference)) << "a -= b";
        }
    });
}

// Two 64-bit factors give at most (2^64 - 1)^2 = 2^128 - 2^65 + 1, which fits in 128 bits, so no
// product here wraps.
TEST(UInt128, FullProducts)
{
    struct Case {
        const char *name;
        std::uint64_t a, b;
        Halves product;
    };
    // For the middle column, (2^64 - 1)(2^33 - 1) = 2^97 - 2^64 - 2^33 + 1, so the high half is
    // 2^33 - 2 = 0x1FFFFFFFE and the low half 2^64 - 2^33 + 1 = 0xFFFFFFFE00000001.
    const Case cases[] = {
        {"zero times all ones", 0, 0xFFFFFFFFFFFFFFFF, {0, 0}},
        {"one times all ones", 1, 0xFFFFFFFFFFFFFFFF, {0, 0xFFFFFFFFFFFFFFFF}},
        {"all ones squared", 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, {0xFFFFFFFFFFFFFFFE, 1}},
        {"2^63 squared", 0x8000000000000000, 0x8000000000000000, {0x4000000000000000, 0}},
        {"2^32 squared reaches the high half", 0x0000000100000000, 0x0000000100000000, {1, 0}},
        {"the middle column carries", 0xFFFFFFFFFFFFFFFF, 0x00000001FFFFFFFF, {0x00000001FFFFFFFE, 0xFFFFFFFE00000001}},
        {"mantissas of 1/3 and 10", 0xAAAAAAAAAAAAAAAB, 0xA000000000000000, {0x6AAAAAAAAAAAAAAA, 0xE000000000000000}},
        {"low half times high half of 32-bit ones", 0x00000000FFFFFFFF, 0xFFFFFFFF00000000,
         {0x00000000FFFFFFFE, 0x0000000100000000}},
    };
    ForEachImplementation([&]<class T>(T) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_TRUE(Is(T::Product(c.a, c.b), c.product));
            // Multiplying from 32-bit parts forms two cross products; swapping the factors
            // exchanges their roles, so a mistake in just one of them shows.
            EXPECT_TRUE(Is(T::Product(c.b, c.a), c.product)) << "operands swapped";
        }
    });
}

// Counts stay within 0 to 127. In C++ a 64-bit shift by 64 is undefined, which makes 0 and 64 the
// delicate counts for a value kept in two words.
TEST(UInt128, Shifts)
{
    struct Case {
        const char *name;
        Halves x;
        int n;
        Halves left, right;
    };
    // A bit at each end of each half, so that any bit lost, duplicated or left behind at a
    // boundary changes the result.
    constexpr Halves kEnds{0x8000000000000001, 0x8000000000000001};
    constexpr Halves kAllOnes{0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF};
    // Shifting kEnds left by 1 turns the high half into 2 and the low half's top bit makes it 3,
    // leaving 2 below. To the right, the high half's lowest bit lands on top of the low half:
    // 0x4000000000000000 becomes 0xC000000000000000.
    const Case cases[] = {
        {"by 0", kEnds, 0, kEnds, kEnds},
        {"by 1: bits cross between the halves", kEnds, 1, {3, 2}, {0x4000000000000000, 0xC000000000000000}},
        {"by 63", kEnds, 63, {0xC000000000000000, 0x8000000000000000}, {1, 3}},
        {"by 64: the halves move whole", kEnds, 64, {0x8000000000000001, 0}, {0, 0x8000000000000001}},
        {"by 65", kEnds, 65, {2, 0}, {0, 0x4000000000000000}},
        {"by 127", kEnds, 127, {0x8000000000000000, 0}, {0, 1}},
        {"all ones by 63", kAllOnes, 63, {0xFFFFFFFFFFFFFFFF, 0x8000000000000000}, {1, 0xFFFFFFFFFFFFFFFF}},
        {"all ones by 127", kAllOnes, 127, {0x8000000000000000, 0}, {0, 1}},
        {"one by 64", {0, 1}, 64, {1, 0}, {0, 0}},
        {"the top bit by 64", {0x8000000000000000, 0}, 64, {0, 0}, {0, 0x8000000000000000}},
    };
    ForEachImplementation([&]<class T>(T) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_TRUE(Is(Make<T>(c.x) << c.n, c.left)) << "<<";
            EXPECT_TRUE(Is(Make<T>(c.x) >> c.n, c.right)) << ">>";
            T x = Make<T>(c.x);
            x <<= c.n;
            EXPECT_TRUE(Is(x, c.left)) << "<<=";
        }
    });
}

TEST(UInt128, Comparisons)
{
    struct Case {
        const char *name;
        Halves a, b;
        int order; // -1: a < b, 0: equal, 1: a > b
    };
    const Case cases[] = {
        {"equal", {5, 7}, {5, 7}, 0},
        {"the high halves decide", {1, 0}, {0, 0xFFFFFFFFFFFFFFFF}, 1},
        {"equal high halves: the low ones decide", {5, 1}, {5, 2}, -1},
        {"the low half's top bit is no sign", {0, 0x8000000000000000}, {0, 1}, 1},
        {"the top bit is no sign", {0x8000000000000000, 0}, {0x7FFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF}, 1},
        {"zero and all ones", {0, 0}, {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF}, -1},
    };
    ForEachImplementation([&]<class T>(T) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            const T a = Make<T>(c.a), b = Make<T>(c.b);
            // The single order value gives the expected answer of every operator below, so for
            // equal operands ==, <= and >= must hold while < and > must not.
            EXPECT_EQ(a == b, c.order == 0);
            EXPECT_EQ(a < b, c.order < 0);
            EXPECT_EQ(a <= b, c.order <= 0);
            EXPECT_EQ(a > b, c.order > 0);
            EXPECT_EQ(a >= b, c.order >= 0);
            EXPECT_EQ(b < a, c.order > 0) << "swapped";
        }
    });
}

TEST(UInt128, LeadingZerosAndFromAWord)
{
    struct Case {
        const char *name;
        Halves x;
        int count;
    };
    // The count for a nonzero value is 127 minus the index of its highest set bit: {1, 0} has bit
    // 64 set, hence 63. Zero has no such bit and counts as the full width, 128.
    const Case cases[] = {
        {"zero", {0, 0}, 128},
        {"one", {0, 1}, 127},
        {"the low half's top bit", {0, 0x8000000000000000}, 64},
        {"the high half's lowest bit", {1, 0}, 63},
        {"the top bit", {0x8000000000000000, 0}, 0},
        {"all ones", {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF}, 0},
    };
    ForEachImplementation([&]<class T>(T) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(CountLeadingZeros(Make<T>(c.x)), c.count);
        }
        // The word must land in the low half with zeros above it; treating it as signed would fill
        // the high half with ones.
        EXPECT_TRUE(Is(T(0xFFFFFFFFFFFFFFFF), {0, 0xFFFFFFFFFFFFFFFF})) << "from a 64-bit integer";
        EXPECT_TRUE(Is(T(), {0, 0})) << "default";
    });
}

// The divisor is one nonzero word but the quotient may need both halves. The remainder is below
// the divisor and so fits in a word.
TEST(UInt128, DivisionByAWord)
{
    struct Case {
        const char *name;
        Halves x;
        std::uint64_t d;
        Halves quotient;
        std::uint64_t remainder;
    };
    // 2^127 by 2^63 - 1: (2^64 + 2)(2^63 - 1) = 2^127 - 2, so the quotient is {1, 2} and the
    // remainder 2. With the divisor 2^63 + 1 a partial remainder can reach 2^63, and doubling it
    // no longer fits in 64 bits, so bit-by-bit division must keep the bit shifted out.
    const Case cases[] = {
        {"a small number by ten", {0, 1234}, 10, {0, 123}, 4},
        {"2^64 by 3", {1, 0}, 3, {0, 0x5555555555555555}, 1},
        {"by one", {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF}, 1, {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF}, 0},
        {"all ones by all ones: a quotient of 65 bits", {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF}, 0xFFFFFFFFFFFFFFFF,
         {1, 1}, 0},
        {"all ones by 10^19", {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF}, 10'000'000'000'000'000'000u,
         {1, 0xD83C94FB6D2AC34A}, 0x2ED503946AEFFFFF},
        {"the remainder's top bit set while dividing", {0x8000000000000000, 0xFFFFFFFFFFFFFFFF}, 0x8000000000000001,
         {0, 0xFFFFFFFFFFFFFFFF}, 0x8000000000000000},
        {"just below 10^19 * 2^64 by 10^19", {0x8AC7230489E7FFFF, 0xFFFFFFFFFFFFFFFF}, 10'000'000'000'000'000'000u,
         {0, 0xFFFFFFFFFFFFFFFF}, 0x8AC7230489E7FFFF},
        {"2^127 by 2^63 - 1", {0x8000000000000000, 0}, 0x7FFFFFFFFFFFFFFF, {1, 2}, 2},
        {"an exact product", {0xAAAAAAAAAAAAAA83, 0xAAAAAAAAAAAAAA97}, 0xFFFFFFFFFFFFFFC5, {0, 0xAAAAAAAAAAAAAAAB}, 0},
    };
    ForEachImplementation([&]<class T>(T) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            const QuotientAndRemainder<T> r = DivideBy(Make<T>(c.x), c.d);
            EXPECT_TRUE(Is(r.quotient, c.quotient)) << "quotient";
            EXPECT_EQ(r.remainder, c.remainder) << "remainder";
        }
    });
}

#ifdef __SIZEOF_INT128__

// Advances the caller's state and returns a scrambled copy of it. The step is odd, so the state
// runs through all 2^64 values before it repeats.
std::uint64_t Next(std::uint64_t &state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// A word with runs of ones and zeros now and then, where carries hide.
std::uint64_t Word(std::uint64_t &state)
{
    // The low three bits choose the shape and the top six the shift, so the two choices use
    // separate bits and the shift stays within 0 to 63. A shift of 4 gives 0xFFFFFFFFFFFFFFF0 in
    // case 2 and 0x0FFFFFFFFFFFFFFF in case 3.
    const std::uint64_t r = Next(state);
    switch (r & 7) {
    case 0: return 0;
    case 1: return ~std::uint64_t{0};
    case 2: return ~std::uint64_t{0} << (r >> 58);
    case 3: return ~std::uint64_t{0} >> (r >> 58);
    // Draws again instead of returning r, whose bit 2 is set in every value that gets here.
    default: return Next(state);
    }
}

TEST(UInt128, HalvesAgreeWithNative)
{
    // A fixed seed gives the same operands on each run, so a failure can be repeated.
    std::uint64_t state = 2024;
    for (int i = 0; i < 200000; ++i) {
        // The declarators are evaluated from left to right, so the draws have a fixed order.
        // Adding or moving a draw changes all the operands after it.
        const std::uint64_t ah = Word(state), al = Word(state), bh = Word(state), bl = Word(state);
        const int n = static_cast<int>(Next(state) % 128);
        const std::uint64_t word = Word(state);
        // Word yields zero on purpose now and then, and a divisor must not be zero.
        const std::uint64_t d = word != 0 ? word : 1;
        const UInt128Halves a = UInt128Halves::FromHalves(ah, al), b = UInt128Halves::FromHalves(bh, bl);
        const UInt128Native x = UInt128Native::FromHalves(ah, al), y = UInt128Native::FromHalves(bh, bl);
        const auto same = [](UInt128Halves p, UInt128Native q) { return p.High() == q.High() && p.Low() == q.Low(); };
        const std::string operands = Hex(ah, al) + ", " + Hex(bh, bl) + ", n " + std::to_string(n) + ", d "
                                     + std::to_string(d);
        // ASSERT rather than EXPECT ends the test at the first disagreement instead of reporting
        // up to 200000 rounds.
        ASSERT_TRUE(same(a + b, x + y)) << operands;
        ASSERT_TRUE(same(a - b, x - y)) << operands;
        ASSERT_TRUE(same(a << n, x << n)) << operands;
        ASSERT_TRUE(same(a >> n, x >> n)) << operands;
        ASSERT_TRUE(same(UInt128Halves::Product(al, bl), UInt128Native::Product(al, bl))) << operands;
        ASSERT_EQ(a < b, x < y) << operands;
        ASSERT_EQ(a == b, x == y) << operands;
        // Shifting by n first spreads the counts over the whole range; unshifted random values
        // would mostly have just a few leading zeros.
        ASSERT_EQ(CountLeadingZeros(a >> n), CountLeadingZeros(x >> n)) << operands;
        const auto halves = DivideBy(a, d);
        const auto native = DivideBy(x, d);
        ASSERT_TRUE(same(halves.quotient, native.quotient)) << operands;
        ASSERT_EQ(halves.remainder, native.remainder) << operands;
    }
}

#endif

} // namespace
