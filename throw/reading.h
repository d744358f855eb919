// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Reading a real number from the text of an entry field.
#pragma once

#include "numbers/extended.h"

#include <optional>
#include <string_view>

VRH_PATH_BEGIN

// ReadReal reads the whole text as a number, or gives nothing.
//
// Syntax, from the first character to the last:
//   spaces (code 32 only)  optional "+" or "-"
//   digits  optionally "." digits        (either run, or both, may be empty)
//   optionally "E" or "e", optional "+" or "-", at least one digit
// and at least one character after the leading spaces and the sign. The
// decimal separator is always ".", whatever the locale; anything else (a
// comma, a trailing space, a second point, a letter) makes the text unreadable.
//
// Value: starting from 0, every mantissa digit (also those after the point)
// does value = value * 10 + digit in extended precision, so up to 19 digits are
// exact; the result is scaled by 10^(exponent - digits after the point) with
// the three factors of ScalePow10; the sign is applied last, so "-0" is -0.
// A mantissa without digits reads as 0: "." and "e5" read as 0.
//
// Numbers beyond the extended range: a text whose value comes out infinite
// (a mantissa of thousands of digits, or a power of ten past about 10^4932
// with a non-zero mantissa) is unreadable, so the user is asked to type it
// again. Exponents of any length are taken at their true size, never wrapped.
// Values too small for the range read as 0 (underflow is not an error).
//
// Examples: "  10" -> 10; "+10" -> 10; "1e1" -> 10; "-.5e-1" -> -0.05;
//           "0.008" -> 0.008 (the nearest extended value of 8/1000 computed as
//           8 / 10^3); "10 ", "1e", "-", "", "0,008", "1.2.3", "1e5000" -> nothing.
std::optional<Real> ReadReal(std::string_view text);

VRH_PATH_END
