// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The x87 80-bit extended format's fixed numbers, written once for both
// arithmetic paths and everything that reads a real's bits.
//
// A real is a sign-and-exponent word and a 64-bit mantissa:
//   signExponent  bit 15 the sign (kSignBit), bits 0..14 the exponent
//                 (kExponentMask) biased by kExponentBias;
//   mantissa      64 bits with the explicit integer bit (kIntegerBit); a NaN
//                 with kQuietBit set is quiet.
// Example: 1.0 is {signExponent 0x3FFF = kExponentBias, mantissa
// kIntegerBit}; -2.0 is {kSignBit | (kExponentBias + 1), kIntegerBit}.
//
// Errors are told, on both paths, by the x87 status word's bits: kInvalidFlag
// (IE), kDivideByZeroFlag (ZE) and kOverflowFlag (OE); kErrorFlags is the
// three together. Denormal, underflow and inexact (DE, UE, PE) are normal.
#pragma once

#include <cstdint>

namespace vrh::extended_format {

inline constexpr std::uint16_t kSignBit = 0x8000;
inline constexpr std::uint16_t kExponentMask = 0x7FFF;
inline constexpr int kExponentBias = 16383;
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

inline constexpr unsigned kInvalidFlag = 0x01u;
inline constexpr unsigned kDivideByZeroFlag = 0x04u;
inline constexpr unsigned kOverflowFlag = 0x08u;
inline constexpr unsigned kErrorFlags = kInvalidFlag | kDivideByZeroFlag | kOverflowFlag;

} // namespace vrh::extended_format
