// Texts of the arithmetic errors, as the user knows them from the error box.
#include "model/extended.h"

namespace vrh {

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

} // namespace vrh
