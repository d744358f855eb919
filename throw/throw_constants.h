// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The throw model's own constants as their 80 bits: the physics and where a
// result's text turns to the exponent form. Like the number library's
// (numbers/constants.h), the same pattern on every processor and with either
// arithmetic path; on x86-64 a test checks each one against the x87's own
// value of its decimal literal.
#pragma once

#include "numbers/constants.h"

VRH_PATH_BEGIN
namespace constants {

// 2^120: from here on a result is written in the exponent form.
inline constexpr Real kExponentFormFrom = FromBits({0x3FFF + 120, 0x8000000000000000});

// The exact top's divisor of v0^2 (h = v0^2 / 20 without resistance).
inline constexpr Real kTwenty = FromBits({0x4003, 0xA000000000000000});

inline constexpr Real kGravity = FromBits({0x4002, 0x9CF5C28F5C28F5C3});            // 9.81
inline constexpr Real kHeightScaleDivisor = FromBits({0x4003, 0x9CF5C28F5C28F5C3}); // 19.62
inline constexpr Real kForceFactor = FromBits({0xBFF7, 0xC49BA5E353F7CED9});        // -0.006
inline constexpr Real kMassFactor = FromBits({0x3FF4, 0x9D495182A9930BE1});         // 0.0006

} // namespace constants
VRH_PATH_END
