// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Texts of the arithmetic errors, as the user knows them from the error box,
// the turning of a raised flag into the error, and (on the x87 path) which
// truncating store the processor has.
#include "numbers/arithmetic.h"
#include "numbers/extended_format.h"

#if !VRH_SOFT_ARITHMETIC
#include <cpuid.h>
#endif

VRH_PATH_BEGIN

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
    if (status & extended_format::kInvalidFlag)
        throw ArithmeticError(ArithmeticErrorKind::InvalidOperation);
    if (status & extended_format::kDivideByZeroFlag)
        throw ArithmeticError(ArithmeticErrorKind::DivisionByZero);
    throw ArithmeticError(ArithmeticErrorKind::Overflow);
}

#if !VRH_SOFT_ARITHMETIC
namespace {

// CPUID leaf 1 lists SSE3, and with it fisttp, in bit 0 of ECX.
bool AskProcessorForFisttp()
{
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    return __get_cpuid(1, &eax, &ebx, &ecx, &edx) != 0 && (ecx & bit_SSE3) != 0;
}

} // namespace

const bool processorHasFisttp = AskProcessorForFisttp();
#endif

} // namespace detail
VRH_PATH_END
