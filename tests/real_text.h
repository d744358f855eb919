// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// A real as a failing check prints it: its 80 bits and its decimal digits,
// the same on either arithmetic path.
#pragma once

#include "numbers/decimal.h"
#include "numbers/extended.h"

#include <cstdio>
#include <string>

namespace vrh::test {

// "{0x4002, 0x9CF5C28F5C28F5C3} 9.81000000000000000002"
inline std::string Full(Real x)
{
    const RealBits b = BitsOf(x);
    char text[64];
    std::snprintf(text, sizeof text, "{0x%04X, 0x%016llX} ", static_cast<unsigned>(b.signExponent),
                  static_cast<unsigned long long>(b.mantissa));
    return text + DecimalText(x, 21);
}

} // namespace vrh::test
