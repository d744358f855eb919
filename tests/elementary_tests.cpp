// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Tests of the model's elementary functions (numbers/elementary.h) and of the
// exact top made of them (throw/exact_top.h). Their special and exact cases,
// then their error against true values worked out with mpmath
// (elementary_truth.inc, made by elementary_truth.py), measured in units of
// 2^-64 of the true value, each function within its stated bound; the exact
// tops against true tops. Every real is written as its 80 bits, so the tables
// hold on either arithmetic path; on the x87 path the platform's libm also
// judges many random arguments.
#include "numbers/arithmetic.h"
#include "numbers/constants.h"
#include "numbers/decimal.h"
#include "numbers/elementary.h"
#include "throw/exact_top.h"
#include "throw/reading.h"
#include "tests/real_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#if !VRH_SOFT_ARITHMETIC
#include <cmath>
#include <random>
#endif

using namespace vrh;

namespace {

using test::Full;

enum class Function { Sqrt, Atan, Log1p, Atanh };

// oneMinusSquare is Atanh's second argument; the others ignore it.
Real Evaluate(Function f, Real x, Real oneMinusSquare)
{
    switch (f) {
    case Function::Sqrt:
        return elementary::Sqrt(x);
    case Function::Atan:
        return elementary::Atan(x);
    case Function::Log1p:
        return elementary::Log1p(x);
    case Function::Atanh:
        return elementary::Atanh(x, oneMinusSquare);
    }
    return constants::kNaN;
}

Real Read(const char *text)
{
    const std::optional<Real> x = ReadReal(text);
    EXPECT_TRUE(x.has_value()) << text;
    return x.value_or(constants::kZero);
}

// Within four units of 2^-64 of the true value (relative, about 2.2e-19),
// judged in the model's own arithmetic; exact zeros must match exactly.
testing::AssertionResult CloseTo(Real got, RealBits want)
{
    using namespace detail;
    const Real w = FromBits(want);
    const Real tolerance = QuietMul(Abs(w), FromBits({0x3FFF - 62, 0x8000000000000000}));
    const Real difference = Abs(QuietAdd(got, Negate(w)));
    if (IsFinite(got) && SignBit(got) == SignBit(w) && detail::LessEqual(difference, tolerance))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << Full(got) << ", want " << Full(w);
}

} // namespace

TEST(Elementary, SpecialAndExactCases)
{
    struct Case {
        const char *name;
        Function f;
        RealBits x;
        RealBits want;
        RealBits oneMinusSquare = {0x3FFF, 0x8000000000000000};
    };
    const RealBits nan{0xFFFF, 0xC000000000000000};
    const Case cases[] = {
        {"Sqrt(4)", Function::Sqrt, {0x4001, 0x8000000000000000}, {0x4000, 0x8000000000000000}},
        {"Sqrt(2), rounded down", Function::Sqrt, {0x4000, 0x8000000000000000}, {0x3FFF, 0xB504F333F9DE6484}},
        {"Sqrt(smallest subnormal)", Function::Sqrt, {0x0000, 0x0000000000000001}, {0x1FE0, 0xB504F333F9DE6484}},
        {"Sqrt(largest finite)", Function::Sqrt, {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x5FFE, 0xFFFFFFFFFFFFFFFF}},
        {"Sqrt(-0)", Function::Sqrt, {0x8000, 0x0000000000000000}, {0x8000, 0x0000000000000000}},
        {"Sqrt(infinity)", Function::Sqrt, {0x7FFF, 0x8000000000000000}, {0x7FFF, 0x8000000000000000}},
        {"Sqrt(-1)", Function::Sqrt, {0xBFFF, 0x8000000000000000}, nan},
        {"Sqrt(-infinity)", Function::Sqrt, {0xFFFF, 0x8000000000000000}, nan},
        {"Sqrt(NaN) keeps the NaN", Function::Sqrt, {0x7FFF, 0xC000000000001234}, {0x7FFF, 0xC000000000001234}},
        {"Atan(1)", Function::Atan, {0x3FFF, 0x8000000000000000}, {0x3FFE, 0xC90FDAA22168C235}},
        {"Atan(-1)", Function::Atan, {0xBFFF, 0x8000000000000000}, {0xBFFE, 0xC90FDAA22168C235}},
        {"Atan(infinity)", Function::Atan, {0x7FFF, 0x8000000000000000}, {0x3FFF, 0xC90FDAA22168C235}},
        {"Atan(-infinity)", Function::Atan, {0xFFFF, 0x8000000000000000}, {0xBFFF, 0xC90FDAA22168C235}},
        {"Atan(largest finite)", Function::Atan, {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x3FFF, 0xC90FDAA22168C235}},
        {"Atan(smallest subnormal)", Function::Atan, {0x0000, 0x0000000000000001}, {0x0000, 0x0000000000000001}},
        {"Atan(a subnormal)", Function::Atan, {0x8000, 0x0123456789ABCDEF}, {0x8000, 0x0123456789ABCDEF}},
        {"Atan(-0)", Function::Atan, {0x8000, 0x0000000000000000}, {0x8000, 0x0000000000000000}},
        {"Log1p(1)", Function::Log1p, {0x3FFF, 0x8000000000000000}, {0x3FFE, 0xB17217F7D1CF79AC}},
        {"Log1p(-0)", Function::Log1p, {0x8000, 0x0000000000000000}, {0x8000, 0x0000000000000000}},
        {"Log1p(smallest subnormal)", Function::Log1p, {0x0000, 0x0000000000000001}, {0x0000, 0x0000000000000001}},
        {"Log1p(a negative subnormal)", Function::Log1p, {0x8000, 0x0123456789ABCDEF}, {0x8000, 0x0123456789ABCDEF}},
        {"Log1p(-1 + 2^-64) = -64 ln 2", Function::Log1p, {0xBFFE, 0xFFFFFFFFFFFFFFFF}, {0xC004, 0xB17217F7D1CF79AC}},
        {"Log1p(-1)", Function::Log1p, {0xBFFF, 0x8000000000000000}, {0xFFFF, 0x8000000000000000}},
        {"Log1p(-2)", Function::Log1p, {0xC000, 0x8000000000000000}, nan},
        {"Log1p(infinity)", Function::Log1p, {0x7FFF, 0x8000000000000000}, {0x7FFF, 0x8000000000000000}},
        {"Log1p(-infinity)", Function::Log1p, {0xFFFF, 0x8000000000000000}, nan},
        {"Atanh(0)", Function::Atanh, {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000000}},
        {"Atanh(-0)", Function::Atanh, {0x8000, 0x0000000000000000}, {0x8000, 0x0000000000000000}},
        {"Atanh(a subnormal)", Function::Atanh, {0x0000, 0x0123456789ABCDEF}, {0x0000, 0x0123456789ABCDEF}},
        {"Atanh(1) with 1 - 1^2 = 0", Function::Atanh, {0x3FFF, 0x8000000000000000}, {0x7FFF, 0x8000000000000000},
         {0x0000, 0x0000000000000000}},
        {"Atanh(-1) with 1 - 1^2 = 0", Function::Atanh, {0xBFFF, 0x8000000000000000}, {0xFFFF, 0x8000000000000000},
         {0x0000, 0x0000000000000000}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Real got = Evaluate(c.f, FromBits(c.x), FromBits(c.oneMinusSquare));
        if (c.want == nan)
            EXPECT_TRUE(detail::IsNan(got)) << Full(got);
        else
            EXPECT_EQ(BitsOf(got), c.want) << "got " << Full(got) << ", want " << Full(FromBits(c.want));
    }
}

namespace {

struct TruthCase {
    const char *scenario;
    Function f;
    RealBits x;
    RealBits oneMinusSquare;
    RealBits high; // the true value is high + low
    RealBits low;
};

const TruthCase kTruth[] = {
#include "tests/elementary_truth.inc"
};

// The bounds of numbers/elementary.h, in units of 2^-64 of the true value.
const char *BoundInUnits(Function f)
{
    switch (f) {
    case Function::Sqrt:
        return "1"; // and the nearest value, checked on its own
    case Function::Atan:
        return "3.5";
    case Function::Log1p:
        return "4";
    case Function::Atanh:
        return "5.5";
    }
    return "0";
}

// |got - (high + low)| / |high + low| in units of 2^-64, in the model's own
// arithmetic: got - high is exact (Sterbenz) wherever got is anywhere near,
// and the rest rounds far below a unit.
Real ErrorInUnits(Real got, Real high, Real low)
{
    using namespace detail;
    constexpr Real kTwoTo64 = FromBits({0x3FFF + 64, 0x8000000000000000});
    const Real difference = QuietSub(QuietSub(got, high), low);
    return QuietMul(QuietDiv(Abs(difference), Abs(high)), kTwoTo64);
}

} // namespace

TEST(Elementary, WithinTheirBoundsOfTheTrueValues)
{
    for (const TruthCase &c : kTruth) {
        SCOPED_TRACE(c.scenario);
        const Real high = FromBits(c.high);
        const Real got = Evaluate(c.f, FromBits(c.x), FromBits(c.oneMinusSquare));
        const Real units = ErrorInUnits(got, high, FromBits(c.low));
        const Real bound = Read(BoundInUnits(c.f));
        EXPECT_TRUE(detail::IsFinite(got) && detail::LessEqual(units, bound))
            << "got   " << Full(got) << "\ntrue  " << Full(high) << " + " << Full(FromBits(c.low)) << "\nerror "
            << DecimalText(units, 6) << " units of 2^-64, bound " << BoundInUnits(c.f);
        if (c.f == Function::Sqrt) {
            EXPECT_EQ(BitsOf(got), c.high) << "not the nearest: got " << Full(got) << ", nearest " << Full(high);
        }
    }
}

TEST(ExactTop, AgainstTrueValues)
{
    struct Case {
        const char *name;
        const char *v0;
        const char *k;
        RealBits t;
        RealBits h;
    };
    // The true tops of the inputs as read, rounded to the nearest extended.
    const Case cases[] = {
        {"k = 0", "10", "0", {0x3FFF, 0x8000000000000000}, {0x4001, 0xA000000000000000}},
        {"small k", "10", "0.000001", {0x3FFE, 0xFFFDD0CB03460EAB}, {0x4001, 0x9FFDF3BF381C043C}},
        {"tiny k: the first terms of the series", "10", "1e-15", {0x3FFE, 0xFFFFFFFFFFF69E15},
         {0x4001, 0x9FFFFFFFFFF73433}},
        {"the reference throw", "10", "0.008", {0x3FFE, 0xD0DC38D9EBC78966}, {0x4000, 0xEB1D5ABF97CE0C20}},
        {"large k", "10", "1000", {0x3FF7, 0xA270CC2909E58CB3}, {0x3FF4, 0x96E70042B3F0FE3A}},
        {"huge k v0^2", "1e6", "1e6", {0x3FF2, 0xA4B5BE28207BEBAC}, {0x3FEC, 0x8B124CB3877F874A}},
        {"negative k", "5", "-0.01", {0x3FFE, 0x8C9F53D5681854BB}, {0x3FFF, 0xB81DD4AC1093B8B2}},
        {"negative k, k v0^2 = -0.975", "5", "-0.039", {0x3FFF, 0xA410C879B391D876}, {0x4001, 0x9756B1641663226D}},
        {"negative k, k v0^2 = -0.999999", "1000", "-0.000000999999", {0x4008, 0xBE05CC68229014B8},
         {0x4012, 0xA8A5837FB0C38117}},
        {"negative k, k v0^2 = -1 + 1e-15 exactly", "1", "-0.999999999999999", {0x3FFF, 0xE5EB9CFA6A08B28A},
         {0x3FFF, 0xDD0C4EFAD2BE719E}},
        // Here k v0 and (k v0) v0 are rounded, and 1 + k v0^2 is about 1e-15.
        {"negative k, k v0^2 rounded near -1", "7", "-0.0204081632653061", {0x4002, 0xC8A591E5CA1E572D},
         {0x4005, 0xA8C5E7F16105B4DB}},
        {"negative k, k v0^2 rounded nearer -1", "3", "-0.1111111111111111", {0x4001, 0xB77E8271410DD9F1},
         {0x4003, 0x84A145F52BB08F7B}},
        {"negative v0", "-10", "0.008", {0xBFFE, 0xD0DC38D9EBC78966}, {0x4000, 0xEB1D5ABF97CE0C20}},
        {"negative v0 and k", "-5", "-0.01", {0xBFFE, 0x8C9F53D5681854BB}, {0x3FFF, 0xB81DD4AC1093B8B2}},
        {"zero v0", "0", "0.5", {0x0000, 0x0000000000000000}, {0x0000, 0x0000000000000000}},
        {"small v0, huge k", "1e-3", "1e20", {0x3FDB, 0x8A2B2FBF02BEFC7F}, {0x3FBD, 0x983B29FB4F258E02}},
        {"k so large that 20 k overflows", "1", "1e4931", {0x1FFE, 0x8AB3D7B9987FFDD4}, {0x000B, 0xD31111D86028EA25}},
        {"far in the range", "1e2400", "1e-4000", {0x59F0, 0x9196CA7163413F7E}, {0x73ED, 0x96E96DDACBF7BE63}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.v0 + " " + c.k);
        const std::optional<Top> top = ExactTop(Read(c.v0), Read(c.k));
        ASSERT_TRUE(top.has_value());
        EXPECT_TRUE(CloseTo(top->t, c.t)) << "t";
        EXPECT_TRUE(CloseTo(top->h, c.h)) << "h";
    }
}

TEST(ExactTop, NothingWhenTheBodyNeverTurns)
{
    const char *const cases[][2] = {
        {"2", "-0.25"},        // k v0^2 = -1 exactly
        {"10", "-0.02"},       // -2
        {"-10", "-0.02"},      // the sign of v0 does not matter
        {"1e3000", "-1e-4900"}, // -10^1100
    };
    for (const auto &c : cases)
        EXPECT_FALSE(ExactTop(Read(c[0]), Read(c[1])).has_value()) << c[0] << " " << c[1];
}

TEST(ExactTop, OutOfRangeIsNotFinite)
{
    // t = atan(10^1530)/(10^-2469) = 1.57e2469; h = ln(10^3060)/(2 10^-4939)
    // overflows.
    const std::optional<Top> top = ExactTop(Read("1e4000"), Read("1e-4940"));
    ASSERT_TRUE(top.has_value());
    EXPECT_TRUE(detail::IsFinite(top->t)) << Full(top->t);
    EXPECT_FALSE(detail::IsFinite(top->h)) << Full(top->h);
}

#if !VRH_SOFT_ARITHMETIC

namespace {

// A random long double m * 2^e, m in [1, 2), e in [least, most].
long double RandomReal(std::mt19937_64 &random, int least, int most)
{
    const std::uint64_t mantissa = random() | std::uint64_t{1} << 63;
    const int e = least + static_cast<int>(random() % static_cast<std::uint64_t>(most - least + 1));
    return FromBits({static_cast<std::uint16_t>(0x3FFF + e), mantissa});
}

// |got - want| <= 1e-18 |want|: a few units of 2^-64 of ours plus libm's own.
testing::AssertionResult Within1e18(long double got, long double want)
{
    if (std::fabs(got - want) <= 1e-18L * std::fabs(want))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << Full(got) << ", libm " << Full(want);
}

} // namespace

TEST(Elementary, AsLibmForRandomArguments)
{
    std::mt19937_64 random(12345);
    for (int i = 0; i < 20000; ++i) {
        // Square roots are rounded once, exactly as the x87's own.
        const long double x = RandomReal(random, -16382, 16383);
        ASSERT_EQ(BitsOf(elementary::Sqrt(x)), BitsOf(std::sqrt(x))) << Full(x);

        const long double a = (random() & 1 ? -1 : 1) * RandomReal(random, -70, 70);
        ASSERT_TRUE(Within1e18(elementary::Atan(a), std::atan(a))) << "Atan " << Full(a);

        // ln(1 + y) over (-1, 0) and up to 2^70.
        const long double y = random() & 1 ? -RandomReal(random, -70, -1) : RandomReal(random, -70, 70);
        ASSERT_TRUE(Within1e18(elementary::Log1p(y), std::log1p(y))) << "Log1p " << Full(y);
    }
}

TEST(ExactTop, AsLibmForRandomThrows)
{
    // libm on the formulas as written, away from k v0^2 = -1, where the
    // formulas as written lose digits (and ours do not).
    std::mt19937_64 random(99);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 20000; ++i) {
        const long double v0 = (random() & 1 ? -1 : 1) * std::pow(10.0L, -1 + 4 * unit(random));
        const long double k = (random() & 1 ? -1 : 1) * std::pow(10.0L, -9 + 10 * unit(random));
        const long double kv2 = k * v0 * v0;
        if (kv2 < -0.75L)
            continue;
        const std::optional<Top> top = ExactTop(v0, k);
        ASSERT_TRUE(top.has_value());
        const long double root = std::sqrt(std::fabs(k));
        const long double t =
            k > 0 ? std::atan(v0 * root) / (10 * root) : std::atanh(v0 * root) / (10 * root);
        const long double h = std::log1p(kv2) / (20 * k);
        ASSERT_TRUE(Within1e18(top->t, t)) << "t of v0 " << Full(v0) << ", k " << Full(k);
        ASSERT_TRUE(Within1e18(top->h, h)) << "h of v0 " << Full(v0) << ", k " << Full(k);
    }
}

#endif
