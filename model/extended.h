// Extended reals of the throw model and the one error type that stops it.
//
// Every real quantity of the model is an x87 80-bit extended value (64-bit
// mantissa), rounded to nearest with ties to even. An invalid operation, a
// division of a non-zero value by zero and an overflow are not quietly turned
// into NaN or infinity: the computation stops at the failing operation with an
// ArithmeticError that names the kind. Underflow and inexact results are normal.
#pragma once

#include <limits>
#include <stdexcept>

namespace vrh {

using Real = long double;

static_assert(std::numeric_limits<Real>::digits == 64,
              "the throw model needs the x87 80-bit extended format (64-bit mantissa)");
static_assert(std::numeric_limits<Real>::max_exponent == 16384,
              "the throw model needs the x87 80-bit extended exponent range");

enum class ArithmeticErrorKind { InvalidOperation, DivisionByZero, Overflow };

// The error's text is the one the user sees in the error box (without the final
// full stop, which the box adds):
//   InvalidOperation -> "Invalid floating point operation"
//   DivisionByZero   -> "Floating point division by zero"
//   Overflow         -> "Floating point overflow"
class ArithmeticError : public std::runtime_error {
public:
    explicit ArithmeticError(ArithmeticErrorKind kind);
    ArithmeticErrorKind kind() const noexcept { return kind_; }

private:
    ArithmeticErrorKind kind_;
};

const char *ArithmeticErrorText(ArithmeticErrorKind kind) noexcept;

} // namespace vrh
