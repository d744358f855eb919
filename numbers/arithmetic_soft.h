// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The portable arithmetic path: the x87's operations in plain
// C++ (numbers/soft_extended.h), each tested at once, so a computation stops at
// the very operation that failed, as on the x87.
//
// Internal to the number library; included through numbers/arithmetic.h only.
#pragma once

#include "numbers/extended.h"
#include "numbers/soft_extended.h"

#include <cstdint>

VRH_PATH_BEGIN
namespace detail {

inline void CheckFlags(unsigned flags)
{
    if (__builtin_expect(flags != 0, 0))
        RaiseForStatus(flags);
}

// Nothing is sticky here: every checked operation tests its own flags.
inline void ClearFlags() {}
inline Real Pin(Real x) { return x; }

inline Real Add(Real a, Real b) { unsigned f = 0; const Real r = soft::Add(a, b, f); CheckFlags(f); return r; }
inline Real Sub(Real a, Real b) { unsigned f = 0; const Real r = soft::Sub(a, b, f); CheckFlags(f); return r; }
inline Real Mul(Real a, Real b) { unsigned f = 0; const Real r = soft::Mul(a, b, f); CheckFlags(f); return r; }
inline Real Div(Real a, Real b) { unsigned f = 0; const Real r = soft::Div(a, b, f); CheckFlags(f); return r; }

// Without the test: an overflow gives infinity and 0/0 a NaN, as answers.
inline Real QuietAdd(Real a, Real b) { unsigned f = 0; return soft::Add(a, b, f); }
inline Real QuietMul(Real a, Real b) { unsigned f = 0; return soft::Mul(a, b, f); }
inline Real QuietDiv(Real a, Real b) { unsigned f = 0; return soft::Div(a, b, f); }

inline std::int64_t RoundToInt64(Real x)
{
    unsigned f = 0;
    const std::int64_t r = soft::RoundToInt64(x, f);
    CheckFlags(f);
    return r;
}

inline std::int64_t TruncToInt64(Real x)
{
    unsigned f = 0;
    const std::int64_t r = soft::TruncToInt64(x, f);
    CheckFlags(f);
    return r;
}

inline Real FromInt(std::int64_t n) { return soft::FromInt64(n); }

// The x87 path's comparisons and flags (Equal quiet, Less and LessEqual
// ordered; see numbers/arithmetic_x87.h), checked like the operations.
inline bool Equal(Real a, Real b) { unsigned f = 0; const bool r = soft::Equal(a, b, f); CheckFlags(f); return r; }
inline bool Less(Real a, Real b) { unsigned f = 0; const bool r = soft::Less(a, b, f); CheckFlags(f); return r; }
inline bool LessEqual(Real a, Real b)
{
    unsigned f = 0;
    const bool r = soft::LessEqual(a, b, f);
    CheckFlags(f);
    return r;
}

// The curve's hot loop: here every operation is tested at once, which is
// already the first failure, so the test at the end of a step has nothing
// left to find.
struct DeferredChecks {
    static Real Add(Real a, Real b) { return detail::Add(a, b); }
    static Real Sub(Real a, Real b) { return detail::Sub(a, b); }
    static Real Mul(Real a, Real b) { return detail::Mul(a, b); }
    static Real Div(Real a, Real b) { return detail::Div(a, b); }
    static bool RoundAndTest(Real row, std::int64_t &result)
    {
        result = detail::RoundToInt64(row);
        return true;
    }
};

} // namespace detail
VRH_PATH_END
