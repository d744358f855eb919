// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The extended reals and the one error type that stops a computation.
//
// Every real is an x87 80-bit extended value (64-bit
// mantissa), rounded to nearest with ties to even. An invalid operation, a
// division of a non-zero value by zero and an overflow are not quietly turned
// into NaN or infinity: the computation stops at the failing operation with an
// ArithmeticError that names the kind. Underflow and inexact results are normal.
//
// Two arithmetic paths give the very same bits, chosen when the library is built
// (VRH_SOFT_ARITHMETIC, set by the build's VRH_ARITHMETIC option):
//   0  the x87 itself: Real is long double (x86-64 only, the fastest);
//   1  portable C++ (numbers/soft_extended.h): Real is the same 80-bit format
//      held as a mantissa and a sign-and-exponent word, for any processor.
// Every formula is written once, against the operations of
// numbers/arithmetic.h. Each path lives in its own inline namespace, so both can
// be linked into one program and compared.
#pragma once

#include <bit>
#include <cstdint>
#include <stdexcept>

#ifndef VRH_SOFT_ARITHMETIC
#if defined(__x86_64__)
#define VRH_SOFT_ARITHMETIC 0
#else
#define VRH_SOFT_ARITHMETIC 1
#endif
#endif

#if VRH_SOFT_ARITHMETIC
#include "numbers/soft_extended.h"
#define VRH_PATH_BEGIN namespace vrh { inline namespace soft_path {
#else
#if !defined(__x86_64__)
#error "the x87 arithmetic path needs x86-64; build with VRH_ARITHMETIC=soft"
#endif
#define VRH_PATH_BEGIN namespace vrh { inline namespace x87_path {
#endif
#define VRH_PATH_END } }

VRH_PATH_BEGIN

#if VRH_SOFT_ARITHMETIC
using Real = soft::Extended;
#else
using Real = long double;
static_assert(sizeof(Real) >= 10, "the x87 path needs long double to be the x87 extended format");
#endif

// The 80 bits of a real: the sign and the biased exponent (bias 16383) in one
// word, and the 64-bit mantissa with its explicit integer bit.
struct RealBits {
    std::uint16_t signExponent;
    std::uint64_t mantissa;
    friend bool operator==(RealBits, RealBits) = default;
};

// A real from its bits, and back: the one way constants enter a computation, so
// that no compiler's or processor's reading of a decimal literal decides them.
#if !VRH_SOFT_ARITHMETIC
// long double in memory: the 80 bits, then padding up to its size.
struct LongDoubleImage {
    std::uint64_t mantissa;
    std::uint16_t signExponent;
    std::uint16_t padding[(sizeof(Real) - 10) / 2];
};
#endif

constexpr Real FromBits(RealBits bits)
{
#if VRH_SOFT_ARITHMETIC
    return Real{bits.mantissa, bits.signExponent};
#else
    return std::bit_cast<Real>(LongDoubleImage{bits.mantissa, bits.signExponent, {}});
#endif
}

constexpr RealBits BitsOf(Real x)
{
#if VRH_SOFT_ARITHMETIC
    return {x.signExponent, x.mantissa};
#else
    const LongDoubleImage image = std::bit_cast<LongDoubleImage>(x);
    return {image.signExponent, image.mantissa};
#endif
}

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

// The name of the arithmetic path this library was built with: "x87" or "soft".
const char *ArithmeticPathName() noexcept;

namespace detail {

// Throws the ArithmeticError of the x87 status bits (numbers/extended_format.h:
// IE, ZE, OE) that a failing operation raised; both arithmetic paths report with
// them.
[[noreturn]] void RaiseForStatus(unsigned status);

} // namespace detail

VRH_PATH_END
