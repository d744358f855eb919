// ComputeThrow, operation by operation with the arithmetic checks.
#include "model/throw.h"

#include "model/checked.h"

namespace vrh {

ThrowResults ComputeThrow(Real v0)
{
    using namespace detail;
    ClearFlags();
    ThrowResults r;
    r.t_v = Div(v0, kGravity);
    const Real square = Mul(v0, v0);
    r.h_max = Div(square, Mul(kGravity, 2));
    r.t_flight = Div(Mul(v0, 2), kGravity);
    r.h_scale = Div(Mul(v0, v0), kHeightScaleDenominator);
    return r;
}

} // namespace vrh
