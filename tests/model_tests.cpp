// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Tests of the throw model: reading, results, formatting, stepping, ticks and
// the arithmetic errors, on tables of precomputed cases. They hold on either
// arithmetic path: every expected real is written as its 80 bits (the decimal
// it stands for beside it) or made by the model's own exact operations, so no
// compiler's long double takes part in the judgement.
#include "numbers/arithmetic.h"
#include "throw/throw_constants.h"
#include "numbers/decimal.h"
#include "throw/format.h"
#include "throw/reading.h"
#include "throw/throw.h"
#include "throw/trajectory.h"
#include "numbers/uint128.h"
#include "tests/real_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

using namespace vrh;

namespace {

using test::Full;

// Same bits: the same value and the same sign (so -0 differs from 0).
bool SameReal(Real a, Real b)
{
    return BitsOf(a) == BitsOf(b);
}

Real Int(std::int64_t n) { return detail::FromInt(n); }

constexpr Real kMinusZero = FromBits({0x8000, 0x0000000000000000});

constexpr PlotGeometry kStandard{485, 421}; // the 585 x 441 picture

// Steps a throw to the end with a receiver that never stops, recording the
// points and the error (if any).
struct TraceRun {
    CurvePath points;
    std::optional<ArithmeticErrorKind> error;
    TraceEnd end = TraceEnd::Landed;
};

TraceRun Trace(Real v0, Real k, PlotGeometry geometry = kStandard)
{
    TraceRun run;
    try {
        run.end = TraceCurve(v0, k, ComputeThrow(v0), geometry, [&](const CurveStep &s) {
            run.points.push_back(s.point);
            return true;
        });
    } catch (const ArithmeticError &e) {
        run.error = e.kind();
    }
    return run;
}

std::vector<std::int64_t> TickColumns(Real v0, PlotGeometry geometry = kStandard)
{
    std::vector<std::int64_t> columns;
    for (const TimeTick &t : TimeTicks(ComputeThrow(v0), geometry))
        columns.push_back(40 + t.px);
    return columns;
}

// Values that several tests use, each the x87's correctly rounded value of
// the decimal beside it.
constexpr Real k0_008 = FromBits({0x3FF8, 0x83126E978D4FDF3B});     // 0.008
constexpr Real kMinus0_02 = FromBits({0xBFF9, 0xA3D70A3D70A3D70A}); // -0.02
constexpr Real k1e4931 = FromBits({0x7FFB, 0xAC23C22116CBF8A4});    // 1e4931

} // namespace

// ---------------------------------------------------------------- reading

TEST(ReadReal, Table)
{
    struct Case {
        const char *text;
        std::optional<Real> value;
    };
    const Case cases[] = {
        {"10", Int(10)},
        {"  10", Int(10)},
        {"10 ", std::nullopt},
        {"+10", Int(10)},
        {"1e1", Int(10)},
        {"1E+2", Int(100)},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"e5", constants::kZero}, // a mantissa without digits reads as zero
        {".", constants::kZero},
        {"+.", constants::kZero},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {" -", std::nullopt},
        {"- 1", std::nullopt},
        {"+-1", std::nullopt},
        {"\t1", std::nullopt}, // only code 32 counts as a space
        // 8 / 10^3, one correctly rounded division: the nearest value to 0.008.
        {"0.008", k0_008},
        {"0,008", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e1.5", std::nullopt},
        {"-.5e-1", FromBits({0xBFFA, 0xCCCCCCCCCCCCCCCD})}, // -0.05
        {"1.5", FromBits({0x3FFF, 0xC000000000000000})},
        {"0x10", std::nullopt},
        {"10\n", std::nullopt},
        // 20 digits, still exact: 12345678901234567890 < 2^64.
        {"12345678901234567890", FromBits({0x403E, 0xAB54A98CEB1F0AD2})},
        // 30 digits: every step rounds; the value (0xc.77487fb61b9f076p+93)
        // was checked against an exact rational simulation of the accumulation.
        {"123456789012345678901234567890", FromBits({0x405F, 0xC77487FB61B9F076})},
        // 2^64 + 1 and 2^64 + 3 need 65 bits: the last step of the
        // accumulation lies exactly halfway and goes to the even neighbour,
        // down to 2^64 and up to 2^64 + 4.
        {"18446744073709551617", FromBits({0x403F, 0x8000000000000000})},
        {"18446744073709551619", FromBits({0x403F, 0x8000000000000002})},
        // Beyond the extended range the text is refused, never wrapped: the
        // exponent 2^32 must not read as 1e0.
        {"1e5000", std::nullopt},
        {"1e4294967296", std::nullopt},
        {"1e99999999999999999999999", std::nullopt},
        {"1e-4294967296", constants::kZero},
        {"1e-5000", constants::kZero},
        {"-1e-5000", kMinusZero},
        {"0e99999", constants::kZero},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        const std::optional<Real> got = ReadReal(c.text);
        ASSERT_EQ(got.has_value(), c.value.has_value());
        if (got) {
            EXPECT_TRUE(SameReal(*got, *c.value)) << Full(*got) << " expected " << Full(*c.value);
        }
    }
}

TEST(ReadReal, MinusZeroKeepsItsSign)
{
    const std::optional<Real> got = ReadReal("-0");
    ASSERT_TRUE(got);
    EXPECT_TRUE(SameReal(*got, kMinusZero)) << Full(*got);
}

TEST(ReadReal, EdgesOfTheExtendedRange)
{
    const std::optional<Real> big = ReadReal("1e4932");
    ASSERT_TRUE(big);
    const Real twoTo16380 = FromBits({0x7FFB, 0x8000000000000000});
    EXPECT_TRUE(detail::Less(twoTo16380, *big)) << Full(*big);
    const std::optional<Real> tiny = ReadReal("1e-4950"); // a denormal, not an error
    ASSERT_TRUE(tiny);
    EXPECT_TRUE(detail::Less(constants::kZero, *tiny)) << Full(*tiny);
    // A mantissa of thousands of digits overflows while it is accumulated.
    EXPECT_FALSE(ReadReal(std::string(5000, '9')));
    EXPECT_FALSE(ReadReal(std::string(5000, '9') + "e-100"));
}

// ------------------------------------------------------- closed-form results

TEST(ComputeThrow, Results)
{
    const ThrowResults r = ComputeThrow(Int(10));
    EXPECT_TRUE(SameReal(r.h_max, r.h_scale)) << Full(r.h_max) << " vs " << Full(r.h_scale);
    EXPECT_EQ(FormatResult(r.t_v), "1.02");
    EXPECT_EQ(FormatResult(r.h_max), "5.10");
    const Real twentyOver9_81 = FromBits({0x4000, 0x827AA67DC827AA67}); // 20 / 9.81
    EXPECT_TRUE(SameReal(r.t_flight, twentyOver9_81)) << Full(r.t_flight);

    const ThrowResults zero = ComputeThrow(constants::kZero);
    EXPECT_EQ(FormatResult(zero.t_v), "0.00");
    EXPECT_EQ(FormatResult(zero.h_max), "0.00");
    EXPECT_EQ(FormatResult(ComputeThrow(*ReadReal("-0")).t_v), "-0.00");

    const ThrowResults down = ComputeThrow(Int(-10));
    EXPECT_EQ(FormatResult(down.t_v), "-1.02");
    EXPECT_TRUE(detail::Less(down.t_flight, constants::kZero)) << Full(down.t_flight);
    EXPECT_EQ(FormatResult(down.h_max), "5.10");
}

TEST(ComputeThrow, SquareOverflows)
{
    try {
        ComputeThrow(FromBits({0x66EC, 0xDC724CD44411AF53})); // 1e3000
        FAIL() << "no error";
    } catch (const ArithmeticError &e) {
        EXPECT_EQ(e.kind(), ArithmeticErrorKind::Overflow);
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
}

// ----------------------------------------------------------------- formatting

TEST(FormatResult, Table)
{
    struct Case {
        Real value;
        const char *text;
    };
    const Case cases[] = {
        {FromBits({0x3FFF, 0x827AA67DC827AA67}), "1.02"},   // 10 / 9.81
        {FromBits({0x4001, 0xA319501D3A319501}), "5.10"},   // 100 / 19.62
        {constants::kZero, "0.00"},
        {kMinusZero, "-0.00"},
        {FromBits({0xBFFF, 0x827AA67DC827AA67}), "-1.02"},  // -10 / 9.81
        {FromBits({0xBFF5, 0x83126E978D4FDF3B}), "-0.00"},  // -0.001
        {FromBits({0x3FF7, 0x83126E978D4FDF3B}), "0.00"},   // 0.004
        {FromBits({0x3FFC, 0x8000000000000000}), "0.13"},   // 0.125: an exact half hundredth goes up
        // t_v of v0 = 4.95405 (9.81 * 0.505): 0.504999999999999999995663...
        // (0x8.147ae147ae147aep-4), 4.3e-21 below the half hundredth. Step 1
        // makes 50500000000000000, step 2 rounds that up; a direct rounding
        // would give 0.50.
        {FromBits({0x3FFE, 0x8147AE147AE147AE}), "0.51"},
        {FromBits({0x4005, 0xC7FD70A3D70A3D71}), "100.00"},     // 99.995
        {FromBits({0x4012, 0xF423FFFBE76C8B44}), "1000000.00"}, // 999999.999
        {FromBits({0x4041, 0xAD78EBC5AC620000}), "100000000000000000000.00"}, // 1e20
        // Just below 2^120 (2^120 - 2^56) the fixed form still holds; digits
        // past the 19 of step 1 print as 0.
        {FromBits({0x4076, 0xFFFFFFFFFFFFFFFF}), "1329227995784915873000000000000000000.00"},
        {FromBits({0x4077, 0x8000000000000000}), " 1.3E+0036"}, // 2^120
        {FromBits({0xC077, 0x8000000000000000}), "-1.3E+0036"},
        // 1.06e37 lies below 2^123: one division by 10^36 leaves 10.6, a
        // 19-digit string whose leading 1 is printed and the 0 after it cut.
        {FromBits({0x4079, 0xFF2F8B30D0C2FCC1}), " 1.0E+0037"},
        // 9.96e36: the rounding at the second digit carries into a new 1.
        {FromBits({0x4079, 0xEFC73D3B6484FB04}), " 1.0E+0037"},
        // The largest finite value and its negative.
        {FromBits({0x7FFE, 0xFFFFFFFFFFFFFFFF}), " 1.1E+4932"},
        {FromBits({0xFFFE, 0xFFFFFFFFFFFFFFFF}), "-1.1E+4932"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Full(c.value));
        EXPECT_EQ(FormatResult(c.value), c.text);
    }
}

TEST(FormatResult, DoubleRoundingFromAnOrdinaryInput)
{
    const Real v0 = *ReadReal("4.95405");
    EXPECT_EQ(FormatResult(ComputeThrow(v0).t_v), "0.51");
}

// ------------------------------------------------------ stepping and ticks

TEST(TraceCurve, ReferenceRuns)
{
    struct Case {
        const char *name;
        const char *v0;
        const char *k;
        std::size_t points;
        std::vector<CurvePoint> firstThree;
        CurvePoint last;
        std::int32_t highest;
        std::vector<std::int64_t> tickColumns;
    };
    const Case cases[] = {
        {"reference", "10", "0.008", 355, {{41, 378}, {42, 374}, {43, 371}}, {395, 382}, 109, {40, 258, 476}},
        {"no resistance", "10", "0", 436, {{41, 378}, {42, 374}, {43, 371}}, {476, 383}, 9, {40, 258, 476}},
        {"faster", "20", "0.008", 258, {{41, 378}, {42, 374}, {43, 371}}, {298, 384}, 216, {40, 149, 258, 367, 476}},
        {"strong resistance", "10", "0.1", 173, {{41, 378}, {42, 375}, {43, 372}}, {213, 383}, 295, {40, 258, 476}},
        // Rises over the top edge and lands past the right edge.
        {"negative k", "5", "-0.01", 479, {{41, 378}, {42, 374}, {43, 371}}, {519, 382}, -48, {40, 476}},
        // One step and the body is below the ground, outside the picture.
        {"huge k", "10", "100", 1, {{41, 534}}, {41, 534}, 534, {40, 258, 476}},
        // k = 0: the same path in pixels for every positive v0; under a
        // second of flight only the tick of second 0.
        {"short flight", "4", "0", 436, {{41, 378}, {42, 374}, {43, 371}}, {476, 383}, 9, {40}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Real v0 = *ReadReal(c.v0);
        const Real k = *ReadReal(c.k);
        const TraceRun run = Trace(v0, k);
        ASSERT_FALSE(run.error);
        EXPECT_EQ(run.end, TraceEnd::Landed);
        ASSERT_EQ(run.points.size(), c.points);
        EXPECT_TRUE(std::equal(c.firstThree.begin(), c.firstThree.end(), run.points.begin()));
        EXPECT_EQ(run.points.back(), c.last);
        std::int32_t highest = run.points.front().y;
        for (CurvePoint p : run.points)
            highest = std::min(highest, p.y);
        EXPECT_EQ(highest, c.highest);
        EXPECT_EQ(TickColumns(v0), c.tickColumns);
    }
}

TEST(TraceCurve, NegativeSpeedGivesTheOppositePath)
{
    EXPECT_EQ(Trace(Int(-10), k0_008).points, Trace(Int(10), k0_008).points);
    EXPECT_TRUE(TickColumns(Int(-10)).empty());                  // Trunc(t_flight) = -2
    EXPECT_EQ(TickColumns(Int(-4)), std::vector<std::int64_t>{40}); // -1 < t_flight < 0
}

TEST(TraceCurve, ZeroSpeedFailsBeforeAnyPoint)
{
    const TraceRun run = Trace(constants::kZero, k0_008);
    EXPECT_TRUE(run.points.empty());
    EXPECT_EQ(run.error, ArithmeticErrorKind::InvalidOperation);
}

TEST(TraceCurve, RunawayCurveWrapsThenFails)
{
    // k * v0^2 = -2: the body speeds up upwards without bound. The last two
    // rows are past the 32-bit range and wrap; the next one is past 2^63.
    const TraceRun run = Trace(Int(10), kMinus0_02);
    EXPECT_EQ(run.error, ArithmeticErrorKind::InvalidOperation);
    ASSERT_EQ(run.points.size(), 146u);
    EXPECT_EQ(run.points.back().x, 186);
    // The final segment runs from far above the picture to far below it.
    EXPECT_LT(run.points[run.points.size() - 2].y, 0);
    EXPECT_GT(run.points.back().y, 441);
}

TEST(TraceCurve, EveryCurveEnds)
{
    // (k * v) * v + 1 is exactly 0: the speed never changes and the body
    // climbs for ever. The model's own step limit ends it.
    const Real minusQuarter = FromBits({0xBFFD, 0x8000000000000000}); // -0.25
    const TraceRun forever = Trace(constants::kTwo, minusQuarter);
    EXPECT_EQ(forever.end, TraceEnd::StepLimit);
    EXPECT_EQ(forever.points.size(), static_cast<std::size_t>(kMaxCurveSteps));

    // A receiver that has seen the curve leave the picture stops it.
    std::int32_t lastColumn = 0;
    const TraceEnd end =
        TraceCurve(constants::kTwo, minusQuarter, ComputeThrow(constants::kTwo), kStandard, [&](const CurveStep &s) {
            lastColumn = s.point.x;
            return s.point.x < 600;
        });
    EXPECT_EQ(end, TraceEnd::Stopped);
    EXPECT_EQ(lastColumn, 600);
}

TEST(TraceCurve, StepsCarryTheMotion)
{
    // The data the companion prints: the first step of the reference throw.
    std::vector<CurveStep> steps;
    TraceCurve(Int(10), k0_008, ComputeThrow(Int(10)), kStandard, [&](const CurveStep &s) {
        steps.push_back(s);
        return false;
    });
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].step, 1);
    const Real dt = FromBits({0x3FF7, 0x961FD03DE11CF462}); // (20 / 9.81) / 445
    EXPECT_TRUE(SameReal(steps[0].dt, dt)) << Full(steps[0].dt);
    EXPECT_TRUE(detail::Less(steps[0].v, Int(10))) << Full(steps[0].v);
    EXPECT_TRUE(detail::Less(constants::kZero, steps[0].y)) << Full(steps[0].y);
}

// ---------------------------------------------------------- arithmetic errors

TEST(ArithmeticErrors, EachKindWithItsText)
{
    struct Case {
        const char *name;
        Real v0;
        Real k;
        PlotGeometry geometry;
        ArithmeticErrorKind kind;
        const char *text;
    };
    const Case cases[] = {
        {"0 / 0 at the first point", constants::kZero, constants::kZero, kStandard,
         ArithmeticErrorKind::InvalidOperation, "Invalid floating point operation"},
        // A picture exactly 140 wide has no columns for the flight.
        {"time step over zero columns", Int(10), constants::kZero, {40, 421}, ArithmeticErrorKind::DivisionByZero,
         "Floating point division by zero"},
        {"resistance term too large", Int(10), k1e4931, kStandard, ArithmeticErrorKind::Overflow,
         "Floating point overflow"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            TraceCurve(c.v0, c.k, ComputeThrow(c.v0), c.geometry, [](const CurveStep &) { return true; });
            ADD_FAILURE() << "no error";
        } catch (const ArithmeticError &e) {
            EXPECT_EQ(e.kind(), c.kind);
            EXPECT_STREQ(e.what(), c.text);
        }
    }
}

TEST(ArithmeticErrors, TheFirstFailingOperationNamesTheKind)
{
    // In these steps a later operation would raise a second flag: division
    // by zero (dt) and then invalid (inf * 0 or inf - inf); overflow (k * v)
    // and then invalid (the infinite row). The first one decides.
    const TraceRun divide = Trace(Int(10), constants::kZero, {40, 421});
    EXPECT_EQ(divide.error, ArithmeticErrorKind::DivisionByZero);
    EXPECT_TRUE(divide.points.empty());
    const TraceRun overflow = Trace(Int(10), k1e4931);
    EXPECT_EQ(overflow.error, ArithmeticErrorKind::Overflow);
    EXPECT_TRUE(overflow.points.empty());
}

TEST(ArithmeticErrors, FlagsFromElsewhereDoNotLeak)
{
    // Reading an overflowing text raises the FPU's overflow flag; a receiver
    // may do arithmetic of its own, with the machine's floating point or with
    // the model's quiet operations. None of it may fail the model's next
    // operation.
    EXPECT_FALSE(ReadReal("1e5000"));
    EXPECT_NO_THROW(ComputeThrow(Int(10)));
    volatile long double zero = 0.0L;
    const TraceEnd end = TraceCurve(Int(10), k0_008, ComputeThrow(Int(10)), kStandard, [&](const CurveStep &) {
        volatile long double spoiled = zero / zero;
        (void)spoiled;
        const Real quietNan = detail::QuietDiv(constants::kZero, constants::kZero);
        (void)quietNan;
        return true;
    });
    EXPECT_EQ(end, TraceEnd::Landed);
}

// ---------------------------------------------------------------- time ticks

namespace {

// The column offset of second i for a flight of numerator / denominator
// seconds, in exact integer arithmetic (all of them non-negative). For these
// flights the extended quotient never lies close enough below a whole number
// to round up to it, so the model must agree exactly.
std::int64_t ExactOffset(std::int64_t columns, std::int64_t i, std::int64_t numerator, std::int64_t denominator = 1)
{
    const UInt128 product = UInt128::Product(static_cast<std::uint64_t>(columns),
                                             static_cast<std::uint64_t>(i) * static_cast<std::uint64_t>(denominator));
    return static_cast<std::int64_t>(DivideBy(product, static_cast<std::uint64_t>(numerator)).quotient.Low());
}

} // namespace

TEST(TimeTicks, LongFlightsPutEverySecondInPlace)
{
    struct Case {
        const char *name;
        std::int64_t tFlight;
    };
    const Case cases[] = {
        // 445 * i passes 2^31 from i = 4.8 million on: a 32-bit product
        // would wrap and misplace those marks.
        {"ten million seconds", 10'000'000},
        // Trunc(t_flight) between 2^31 and 2^32 must not read as negative.
        {"three billion seconds", 3'000'000'000},
        {"a million years", 31'536'000'000'000},
        // 445 * i stays below 2^64 and so exact in extended precision.
        {"ten quadrillion seconds", 10'000'000'000'000'000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ThrowResults r{};
        r.t_flight = Int(c.tFlight);
        const std::vector<TimeTick> ticks = TimeTicks(r, kStandard);
        // At most one tick per column, each the last second of its column.
        ASSERT_FALSE(ticks.empty());
        EXPECT_LE(ticks.size(), 446u);
        EXPECT_EQ(ticks.front().px, 0);
        EXPECT_EQ(ticks.back().i, c.tFlight);
        EXPECT_EQ(ticks.back().px, 445);
        for (std::size_t n = 0; n < ticks.size(); ++n) {
            const TimeTick t = ticks[n];
            ASSERT_EQ(t.px, ExactOffset(445, t.i, c.tFlight)) << "second " << t.i;
            if (n + 1 < ticks.size()) {
                EXPECT_LT(t.px, ticks[n + 1].px);
                EXPECT_GT(ExactOffset(445, t.i + 1, c.tFlight), t.px)
                    << "second " << t.i << " is not its column's last";
            }
        }
    }
}

TEST(TimeTicks, FlightsNear2To63StayBounded)
{
    // Here 445 * i is rounded to 64 bits, so only the shape is checked.
    ThrowResults r{};
    r.t_flight = Int(INT64_MAX - 1023); // 2^63 - 2^10
    const std::vector<TimeTick> ticks = TimeTicks(r, kStandard);
    ASSERT_FALSE(ticks.empty());
    EXPECT_LE(ticks.size(), 446u);
    EXPECT_EQ(ticks.front().px, 0);
    EXPECT_EQ(ticks.back().i, INT64_MAX - 1023);
    EXPECT_EQ(ticks.back().px, 445);
    for (std::size_t n = 1; n < ticks.size(); ++n)
        EXPECT_LT(ticks[n - 1].px, ticks[n].px);
}

TEST(TimeTicks, ShortFlightsListEverySecond)
{
    ThrowResults r{};
    r.t_flight = FromBits({0x4007, 0x9640000000000000}); // 300.5 = 601 / 2 s: about 1.48 columns per second,
                                                         // each second its own column
    const std::vector<TimeTick> ticks = TimeTicks(r, kStandard);
    ASSERT_EQ(ticks.size(), 301u);
    for (std::int64_t i = 0; i <= 300; ++i)
        EXPECT_EQ(ticks[i], (TimeTick{i, ExactOffset(445, i, 601, 2)})) << "second " << i;
}

TEST(TimeTicks, FlightsBeyondCountableSecondsFail)
{
    ThrowResults r{};
    r.t_flight = FromBits({0x403E, 0x8000000000000000}); // 2^63
    try {
        TimeTicks(r, kStandard);
        FAIL() << "no error";
    } catch (const ArithmeticError &e) {
        EXPECT_EQ(e.kind(), ArithmeticErrorKind::InvalidOperation);
    }
}
