// Turning a raised x87 status flag into the model's error.
#include "model/checked.h"

#include <cmath>

namespace vrh::detail {

void RaiseForStatus(unsigned status)
{
    // Only the failing operation raised a flag (they are cleared before a
    // computation and tested after every operation), so at most one is set.
    if (status & 0x01u)
        throw ArithmeticError(ArithmeticErrorKind::InvalidOperation);
    if (status & 0x04u)
        throw ArithmeticError(ArithmeticErrorKind::DivisionByZero);
    throw ArithmeticError(ArithmeticErrorKind::Overflow);
}

std::int64_t TruncToInt64(Real x)
{
    // truncl is exact and raises nothing for a finite value; the conversion of
    // the whole number then fails exactly when it lies outside the range.
    return RoundToInt64(std::truncl(Pin(x)));
}

} // namespace vrh::detail
