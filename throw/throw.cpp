// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// ComputeThrow, operation by operation with the arithmetic checks.
#include "throw/throw.h"

#include "numbers/arithmetic.h"
#include "throw/throw_constants.h"

// Evaluates the closed-form results one operation at a time, after clearing the sticky flags so
// that leftovers from earlier arithmetic cannot count against these checks.
VRH_PATH_BEGIN

ThrowResults ComputeThrow(Real v0)
{
    using namespace detail;
    using namespace constants;
    ClearFlags();
    ThrowResults r;
    r.t_v = Div(v0, kGravity);
    const Real square = Mul(v0, v0);
    r.h_max = Div(square, Mul(kGravity, kTwo));
    r.t_flight = Div(Mul(v0, kTwo), kGravity);
    r.h_scale = Div(Mul(v0, v0), kHeightScaleDivisor);
    return r;
}

VRH_PATH_END
