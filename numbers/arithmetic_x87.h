// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The x87 arithmetic path: the FPU computes, and each checked
// operation is followed by a test of its sticky status flags, so a
// computation stops at the very operation that failed.
//
// GCC does not honour FENV_ACCESS, so left alone it may fold an operation at
// compile time or move it across the flag test. Two kinds of volatile asm keep
// the order: Pin() hands an operand over "opaquely" (no folding, and it cannot
// run before the previous test), and the test itself consumes the result (so
// the operation cannot run after it). Volatile asm statements keep their
// relative order, which chains operation after operation.
//
// Internal to the number library; included through numbers/arithmetic.h only.
#pragma once

#include "numbers/extended.h"
#include "numbers/extended_format.h"

#include <cstdint>

VRH_PATH_BEGIN
namespace detail {

// The status word's bits that count as errors (IE, which a stack fault sets
// too, ZE and OE).
using extended_format::kErrorFlags;
using extended_format::kInvalidFlag;

// fnclex is slow on some processors (over a hundred cycles); reading the
// status word is cheap, and flags are rarely up.
inline void ClearFlags()
{
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=a"(status) :: "memory");
    if (__builtin_expect((status & kErrorFlags) != 0, 0))
        asm volatile("fnclex" ::: "memory");
}

inline Real Pin(Real x)
{
    asm volatile("" : "+t"(x));
    return x;
}

inline Real Check(Real result)
{
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=a"(status) : "t"(result));
    if (__builtin_expect((status & kErrorFlags) != 0, 0))
        RaiseForStatus(status);
    return result;
}

inline Real Add(Real a, Real b) { return Check(Pin(a) + Pin(b)); }
inline Real Sub(Real a, Real b) { return Check(Pin(a) - Pin(b)); }
inline Real Mul(Real a, Real b) { return Check(Pin(a) * Pin(b)); }
inline Real Div(Real a, Real b) { return Check(Pin(a) / Pin(b)); }

// Without the test: an overflow gives infinity and 0/0 a NaN, as answers.
inline Real QuietAdd(Real a, Real b) { return Pin(a) + Pin(b); }
inline Real QuietMul(Real a, Real b) { return Pin(a) * Pin(b); }
inline Real QuietDiv(Real a, Real b) { return Pin(a) / Pin(b); }

// Stores x rounded to the nearest integer, halves to even (the FPU's rounding
// mode, which the program never changes), and gives the status word after it:
// a value outside the signed 64-bit range raises the invalid operation.
inline std::uint16_t StoreRounded(Real x, std::int64_t &result)
{
    std::uint16_t status;
    asm volatile("fistpll %0\n\tfnstsw %1" : "=m"(result), "=a"(status) : "t"(x) : "st");
    return status;
}

inline std::int64_t RoundToInt64(Real x)
{
    std::int64_t result;
    const std::uint16_t status = StoreRounded(Pin(x), result);
    if (__builtin_expect((status & kErrorFlags) != 0, 0))
        RaiseForStatus(status);
    return result;
}

// Cut towards zero, in one of two stores with the same integers and flags:
// fisttp truncates whatever the rounding mode, but it came with SSE3, which
// the x86-64 baseline lacks; fistp does the same under a control word set to
// truncate for that one store (and put back at once, so nothing else ever
// sees it). Which one runs is asked of the processor once, when the program
// starts (numbers/extended.cpp); until then processorHasFisttp reads false,
// which only picks fistp.
extern const bool processorHasFisttp;

inline std::uint16_t StoreTruncatedByFisttp(Real x, std::int64_t &result)
{
    std::uint16_t status;
    asm volatile("fisttpll %0\n\tfnstsw %1" : "=m"(result), "=a"(status) : "t"(x) : "st");
    return status;
}

inline std::uint16_t StoreTruncatedByFistp(Real x, std::int64_t &result)
{
    std::uint16_t nearest;
    asm volatile("fnstcw %0" : "=m"(nearest));
    const std::uint16_t truncating = nearest | 0x0C00u; // rounding control 11: towards zero
    std::uint16_t status;
    asm volatile("fldcw %[truncating]\n\t"
                 "fistpll %[result]\n\t"
                 "fldcw %[nearest]\n\t"
                 "fnstsw %[status]"
                 : [result] "=m"(result), [status] "=a"(status)
                 : "t"(x), [truncating] "m"(truncating), [nearest] "m"(nearest)
                 : "st");
    return status;
}

inline std::int64_t TruncToInt64(Real x)
{
    std::int64_t result;
    const Real pinned = Pin(x);
    const std::uint16_t status =
        processorHasFisttp ? StoreTruncatedByFisttp(pinned, result) : StoreTruncatedByFistp(pinned, result);
    if (__builtin_expect((status & kErrorFlags) != 0, 0))
        RaiseForStatus(status);
    return result;
}

// Exact for every 64-bit integer (fild).
inline Real FromInt(std::int64_t n) { return static_cast<Real>(n); }

// Comparisons, each one x87 instruction chosen here rather than by the
// compiler (GCC compiles < as fcomi, clang as fucomi, and they raise
// different flags), and checked like the operations:
//   Less, LessEqual  fcomi, the ordered comparison of IEEE 754's < and <=:
//                    any NaN operand is an invalid operation; fcomi raises
//                    it exactly when the operands are unordered, so the
//                    unordered answer is the test
//   Equal            fucomi, the quiet comparison of ==: only a signalling
//                    NaN is invalid; a quiet NaN is simply unequal
// An encoding the x87 does not support (an unnormal, a pseudo-infinity, a
// pseudo-NaN) is invalid for both. Callers never compare a NaN on purpose.
inline bool Less(Real a, Real b)
{
    bool above, unordered; // b above a
    asm volatile("fcomi %%st(1), %%st" : "=@cca"(above), "=@ccp"(unordered) : "t"(b), "u"(a));
    if (__builtin_expect(unordered, 0))
        RaiseForStatus(kInvalidFlag);
    return above;
}

inline bool LessEqual(Real a, Real b)
{
    bool aboveOrEqual, unordered; // b above or equal to a
    asm volatile("fcomi %%st(1), %%st" : "=@ccae"(aboveOrEqual), "=@ccp"(unordered) : "t"(b), "u"(a));
    if (__builtin_expect(unordered, 0))
        RaiseForStatus(kInvalidFlag);
    return aboveOrEqual;
}

inline bool Equal(Real a, Real b)
{
    bool equal, unordered;
    asm volatile("fucomi %%st(1), %%st" : "=@ccz"(equal), "=@ccp"(unordered) : "t"(a), "u"(b));
    if (__builtin_expect(unordered, 0)) {
        // Unordered sets ZF too; whether it was invalid only the status word tells.
        std::uint16_t status;
        asm volatile("fnstsw %0" : "=a"(status));
        if ((status & kErrorFlags) != 0)
            RaiseForStatus(status);
        return false;
    }
    return equal;
}

// The curve's hot loop runs a whole step with plain operations and tests the
// flags once, when the step's row is stored as an integer; only when a flag
// is up does it repeat the step with the checked operations to find the
// first failure.
struct DeferredChecks {
    static Real Add(Real a, Real b) { return a + b; }
    static Real Sub(Real a, Real b) { return a - b; }
    static Real Mul(Real a, Real b) { return a * b; }
    static Real Div(Real a, Real b) { return a / b; }
    // Rounds the row as RoundToInt64 does; false when any operation of the
    // step (or the rounding) raised an error flag.
    static bool RoundAndTest(Real row, std::int64_t &result)
    {
        return __builtin_expect((StoreRounded(row, result) & kErrorFlags) == 0, 1);
    }
};

} // namespace detail
VRH_PATH_END
