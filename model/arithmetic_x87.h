// The x87 path of the model's arithmetic: the FPU computes, and each checked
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
// Internal to the model; included through model/arithmetic.h only.
#pragma once

#include "model/extended.h"

#include <cstdint>

VRH_MODEL_BEGIN
namespace detail {

// x87 status word bits that count as errors: IE (invalid, also stack fault),
// ZE (zero divide), OE (overflow). DE, UE and PE (denormal, underflow,
// inexact) are normal results.
constexpr unsigned kErrorFlags = 0x01u | 0x04u | 0x08u;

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

// Cut towards zero: the truncating store needs no switch of the control
// word's rounding mode.
inline std::int64_t TruncToInt64(Real x)
{
    std::int64_t result;
    std::uint16_t status;
    asm volatile("fisttpll %0\n\tfnstsw %1" : "=m"(result), "=a"(status) : "t"(Pin(x)) : "st");
    if (__builtin_expect((status & kErrorFlags) != 0, 0))
        RaiseForStatus(status);
    return result;
}

// Exact for every 64-bit integer (fild).
inline Real FromInt(std::int64_t n) { return static_cast<Real>(n); }

// Comparisons; the model never compares a NaN.
inline bool Equal(Real a, Real b) { return a == b; }
inline bool Less(Real a, Real b) { return a < b; }
inline bool LessEqual(Real a, Real b) { return a <= b; }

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
VRH_MODEL_END
