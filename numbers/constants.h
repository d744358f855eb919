// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The number library's constants as their 80 bits (small whole numbers,
// infinity, the default NaN, the powers of ten): the same pattern on every
// processor and with either arithmetic path. On x86-64 a test checks each one
// against the x87's own value of its decimal literal.
#pragma once

#include "numbers/extended.h"

// Builds fixed extended values at compile time by handing FromBits a pair: sign and exponent in 16
// bits, then a 64-bit mantissa whose top bit is the explicit integer bit. No literal is converted
// and no operation is rounded here, so nothing depends on the FPU or the soft path. The scalar
// constants stand alone, while the three power tables are made to be combined: one entry from
// each, multiplied, covers a wide range of exponents with 58 stored values.
VRH_PATH_BEGIN
namespace constants {

// All bits clear, integer bit included; DecimalText recognises zero by this empty mantissa.
inline constexpr Real kZero = FromBits({0x0000, 0x0000000000000000});
inline constexpr Real kOne = FromBits({0x3FFF, 0x8000000000000000});
inline constexpr Real kTwo = FromBits({0x4000, 0x8000000000000000});
// The exponent field less the bias is 0x4002 - 0x3FFF = 3, and mantissa 0xA0... reads as 1.25, so
// the value is 1.25 * 2^3 = 10.
inline constexpr Real kTen = FromBits({0x4002, 0xA000000000000000});
inline constexpr Real kHalf = FromBits({0x3FFE, 0x8000000000000000});
// kHalf with bit 15 of the first field set: 0x3FFE becomes 0xBFFE, and the mantissa stays the
// same.
inline constexpr Real kMinusHalf = FromBits({0xBFFE, 0x8000000000000000});
inline constexpr Real kMinusOne = FromBits({0xBFFF, 0x8000000000000000});
// The integer bit must stay set beside the all-ones exponent: the x87 rejects the pattern without
// it as a pseudo-infinity. Any lower mantissa bit would make it a NaN, which is what IsNan's shift
// tests.
inline constexpr Real kInfinity = FromBits({0x7FFF, 0x8000000000000000});
// The x87's default NaN ("real indefinite"), the answer to an invalid
// operation.
inline constexpr Real kNaN = FromBits({0xFFFF, 0xC000000000000000});
// The extended values nearest to 10^n: n = 0 .. 31, 32 * (0 .. 15), 512 * (0 .. 9).
inline constexpr Real kPow10Units[32] = {
    FromBits({0x3FFF, 0x8000000000000000}), FromBits({0x4002, 0xA000000000000000}),
    FromBits({0x4005, 0xC800000000000000}), FromBits({0x4008, 0xFA00000000000000}),
    FromBits({0x400C, 0x9C40000000000000}), FromBits({0x400F, 0xC350000000000000}),
    FromBits({0x4012, 0xF424000000000000}), FromBits({0x4016, 0x9896800000000000}),
    FromBits({0x4019, 0xBEBC200000000000}), FromBits({0x401C, 0xEE6B280000000000}),
    FromBits({0x4020, 0x9502F90000000000}), FromBits({0x4023, 0xBA43B74000000000}),
    FromBits({0x4026, 0xE8D4A51000000000}), FromBits({0x402A, 0x9184E72A00000000}),
    FromBits({0x402D, 0xB5E620F480000000}), FromBits({0x4030, 0xE35FA931A0000000}),
    FromBits({0x4034, 0x8E1BC9BF04000000}), FromBits({0x4037, 0xB1A2BC2EC5000000}),
    FromBits({0x403A, 0xDE0B6B3A76400000}), FromBits({0x403E, 0x8AC7230489E80000}),
    FromBits({0x4041, 0xAD78EBC5AC620000}), FromBits({0x4044, 0xD8D726B7177A8000}),
    FromBits({0x4048, 0x878678326EAC9000}), FromBits({0x404B, 0xA968163F0A57B400}),
    FromBits({0x404E, 0xD3C21BCECCEDA100}), FromBits({0x4052, 0x84595161401484A0}),
    FromBits({0x4055, 0xA56FA5B99019A5C8}), FromBits({0x4058, 0xCECB8F27F4200F3A}),
    FromBits({0x405C, 0x813F3978F8940984}), FromBits({0x405F, 0xA18F07D736B90BE5}),
    FromBits({0x4062, 0xC9F2C9CD04674EDF}), FromBits({0x4065, 0xFC6F7C4045812296}),
};
// Steps of 32 continue where the units end at 10^31. Entry 0 is one, so an exponent below 32 needs
// no special case. From 10^32 on the entries are rounded, as 5^32 needs more than 64 bits.
inline constexpr Real kPow10ThirtyTwos[16] = {
    FromBits({0x3FFF, 0x8000000000000000}), FromBits({0x4069, 0x9DC5ADA82B70B59E}),
    FromBits({0x40D3, 0xC2781F49FFCFA6D5}), FromBits({0x413D, 0xEFB3AB16C59B14A3}),
    FromBits({0x41A8, 0x93BA47C980E98CE0}), FromBits({0x4212, 0xB616A12B7FE617AA}),
    FromBits({0x427C, 0xE070F78D3927556B}), FromBits({0x42E7, 0x8A5296FFE33CC930}),
    FromBits({0x4351, 0xAA7EEBFB9DF9DE8E}), FromBits({0x43BB, 0xD226FC195C6A2F8C}),
    FromBits({0x4426, 0x81842F29F2CCE376}), FromBits({0x4490, 0x9FA42700DB900AD2}),
    FromBits({0x44FA, 0xC4C5E310AEF8AA17}), FromBits({0x4564, 0xF28A9C07E9B09C59}),
    FromBits({0x45CF, 0x957A4AE1EBF7F3D4}), FromBits({0x4639, 0xB83ED8DC0795A262}),
};
// An exponent splits as n = 512 * a + 32 * b + c: 1000 gives a = 1, b = 15, c = 8. The top entry
// is 10^4608, still finite, but its product with the largest entries of the other tables passes
// the format's limit near 10^4932.
inline constexpr Real kPow10FiveTwelves[10] = {
    FromBits({0x3FFF, 0x8000000000000000}), FromBits({0x46A3, 0xE319A0AEA60E91C7}),
    FromBits({0x4D48, 0xC976758681750C17}), FromBits({0x53ED, 0xB2B8353B3993A7E4}),
    FromBits({0x5A92, 0x9E8B3B5DC53D5DE5}), FromBits({0x6137, 0x8CA554C020A1F0A6}),
    FromBits({0x67DB, 0xF9895D25D88B5A8B}), FromBits({0x6E80, 0xDD5DC8A2BF27F3F8}),
    FromBits({0x7525, 0xC46052028A20979B}), FromBits({0x7BCA, 0xAE3511626ED559F0}),
};

} // namespace constants
VRH_PATH_END
