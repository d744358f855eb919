// Texts of the arithmetic errors, as the user knows them from the error box,
// and the turning of a raised flag into the error.
#include "model/arithmetic.h"

VRH_MODEL_BEGIN

const char *ArithmeticErrorText(ArithmeticErrorKind kind) noexcept
{
    switch (kind) {
    case ArithmeticErrorKind::InvalidOperation:
        return "Invalid floating point operation";
    case ArithmeticErrorKind::DivisionByZero:
        return "Floating point division by zero";
    case ArithmeticErrorKind::Overflow:
        return "Floating point overflow";
    }
    return "Invalid floating point operation";
}

ArithmeticError::ArithmeticError(ArithmeticErrorKind kind)
    : std::runtime_error(ArithmeticErrorText(kind)), kind_(kind)
{
}

const char *ArithmeticPathName() noexcept
{
    return VRH_SOFT_ARITHMETIC ? "soft" : "x87";
}

namespace detail {

void RaiseForStatus(unsigned status)
{
    // Both paths report with the x87's status bits. Only the failing
    // operation raised a flag (they are cleared before a computation and
    // tested after every operation), so at most one is set.
    if (status & 0x01u)
        throw ArithmeticError(ArithmeticErrorKind::InvalidOperation);
    if (status & 0x04u)
        throw ArithmeticError(ArithmeticErrorKind::DivisionByZero);
    throw ArithmeticError(ArithmeticErrorKind::Overflow);
}

} // namespace detail
VRH_MODEL_END
