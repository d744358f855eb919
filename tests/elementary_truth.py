#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
# Writes tests/elementary_truth.inc: the true values of the model's elementary
# functions (numbers/elementary.h) at named arguments, for tests/elementary_tests.cpp.
#
# Each argument is the extended real nearest to the number named (ties to
# even, subnormals on the grid of 2^-16445), or given as its bits (sign and
# exponent, mantissa); for Atanh, 1 - x^2 of that
# argument rounded the same way is the second argument. The true value of
# the function at the argument, worked out with mpmath at 400 bits, is
# written as the sum of two extended reals, high (the nearest to it) and low
# (the nearest to what high leaves), so the test measures its error to far
# below a unit of 2^-64.
#
# Made with Debian's python3-mpmath (1.2.1). To change a row or add one, edit
# the list below and run, from the top of the tree:
#   python3 tests/elementary_truth.py > tests/elementary_truth.inc
import mpmath
from mpmath import mpf

mpmath.mp.prec = 400
BIAS = 16383


def extended(x):
    """The extended real nearest to x, as (sign and exponent, mantissa)."""
    x = mpf(x)
    if x == 0:
        return (0, 0)
    sign = 0x8000 if x < 0 else 0
    magnitude = abs(x)
    _, e = mpmath.frexp(magnitude)  # magnitude in [2^(e-1), 2^e)
    quantum = max(int(e) - 1 - 63, -16445)
    scaled = mpmath.ldexp(magnitude, -quantum)
    n = int(mpmath.floor(scaled))
    rest = scaled - n
    if rest > 0.5 or (rest == 0.5 and n % 2 == 1):
        n += 1
    if n == 1 << 64:
        n >>= 1
        quantum += 1
    if n < 1 << 63:
        return (sign, n)  # subnormal
    field = quantum + 63 + BIAS
    assert 1 <= field <= 0x7FFE, "out of the extended range"
    return (sign | field, n)


def value(bits):
    sign_exponent, mantissa = bits
    field = sign_exponent & 0x7FFF
    v = mpmath.ldexp(mpf(mantissa), max(field, 1) - BIAS - 63)
    return -v if sign_exponent & 0x8000 else v


def p(k):
    return mpmath.ldexp(1, k)


# (scenario, function, argument)
ROWS = [
    ("Sqrt: an exact square, 9", "Sqrt", 9),
    ("Sqrt: the exact square of 2^32 - 1", "Sqrt", (p(32) - 1) ** 2),
    ("Sqrt: an exact square below one, 1/4", "Sqrt", mpf(1) / 4),
    ("Sqrt: the smallest normal, 2^-16382", "Sqrt", p(-16382)),
    ("Sqrt: two, an odd exponent", "Sqrt", 2),
    ("Sqrt: three", "Sqrt", 3),
    ("Sqrt: 0.008, the reference k", "Sqrt", mpf("0.008")),
    ("Sqrt: just below one", "Sqrt", 1 - p(-64)),
    ("Sqrt: just above one", "Sqrt", 1 + p(-63)),
    ("Sqrt: just below four", "Sqrt", 4 - p(-62)),
    ("Sqrt: a subnormal, 1e-4940", "Sqrt", mpf("1e-4940")),
    ("Sqrt: the smallest subnormal", "Sqrt", p(-16445)),
    ("Sqrt: 1e4000", "Sqrt", mpf("1e4000")),
    ("Sqrt: the largest finite", "Sqrt", (2 - p(-63)) * p(16383)),
    ("Atan: tiny, 1e-10", "Atan", mpf("1e-10")),
    ("Atan: tiny, 2^-40", "Atan", p(-40)),
    ("Atan: far below one, 1e-4000", "Atan", mpf("1e-4000")),
    ("Atan: the series alone, 0.03", "Atan", mpf("0.03")),
    ("Atan: 1/32, from the first table point", "Atan", mpf(1) / 32),
    ("Atan: 0.3", "Atan", mpf("0.3")),
    ("Atan: a table point, 1/2", "Atan", mpf(1) / 2),
    ("Atan: 0.7", "Atan", mpf("0.7")),
    ("Atan: just below one", "Atan", 1 - p(-64)),
    ("Atan: one", "Atan", 1),
    ("Atan: just above one, through 1/x", "Atan", 1 + p(-63)),
    ("Atan: 3", "Atan", 3),
    ("Atan: negative, -7.5", "Atan", mpf("-7.5")),
    ("Atan: large, 1e10", "Atan", mpf("1e10")),
    ("Atan: large, 2^64", "Atan", p(64)),
    ("Atan: huge, 1e300", "Atan", mpf("1e300")),
    ("Atan: huge, 1e4000", "Atan", mpf("1e4000")),
    ("Atan: negative, -0.3", "Atan", mpf("-0.3")),
    # The worst of about a million random arguments: just above 1/32, where
    # the table's first point leaves a long series.
    ("Atan: just above 1/32, the worst found", "Atan", (0x3FFA, 0x810E180C6680AB04)),
    ("Log1p: tiny, 2^-65, rounds to y", "Log1p", p(-65)),
    ("Log1p: tiny, 2^-64", "Log1p", p(-64)),
    ("Log1p: tiny and negative, -2^-64", "Log1p", -p(-64)),
    ("Log1p: small, 1e-10", "Log1p", mpf("1e-10")),
    ("Log1p: small and negative, -1e-10", "Log1p", mpf("-1e-10")),
    ("Log1p: far below one, 1e-4000", "Log1p", mpf("1e-4000")),
    ("Log1p: 0.3", "Log1p", mpf("0.3")),
    ("Log1p: -0.3", "Log1p", mpf("-0.3")),
    ("Log1p: just below a half", "Log1p", mpf(1) / 2 - p(-65)),
    ("Log1p: a half", "Log1p", mpf(1) / 2),
    ("Log1p: minus a half", "Log1p", -mpf(1) / 2),
    ("Log1p: just above minus a half", "Log1p", -mpf(1) / 2 + p(-65)),
    ("Log1p: 0.75", "Log1p", mpf("0.75")),
    ("Log1p: one, ln 2", "Log1p", 1),
    ("Log1p: three, ln 4", "Log1p", 3),
    ("Log1p: large, 1e10", "Log1p", mpf("1e10")),
    ("Log1p: huge, 1e300", "Log1p", mpf("1e300")),
    ("Log1p: the largest finite", "Log1p", (2 - p(-63)) * p(16383)),
    ("Log1p: near -1, -0.75", "Log1p", mpf("-0.75")),
    ("Log1p: near -1, -0.9999999", "Log1p", mpf("-0.9999999")),
    ("Log1p: near -1, -1 + 2^-30", "Log1p", -1 + p(-30)),
    ("Log1p: nearest -1, -1 + 2^-64", "Log1p", -1 + p(-64)),
    # The worst of about a million random arguments: just above a half,
    # where ln 2 and a negative atanh part cancel in part.
    ("Log1p: just above a half, the worst found", "Log1p", (0x3FFE, 0x802D05E2E94F55CF)),
    ("Atanh: tiny, 1e-10", "Atanh", mpf("1e-10")),
    ("Atanh: tiny, 2^-40", "Atanh", p(-40)),
    ("Atanh: far below one, 1e-4000", "Atanh", mpf("1e-4000")),
    ("Atanh: 0.3", "Atanh", mpf("0.3")),
    ("Atanh: negative, -0.3", "Atanh", mpf("-0.3")),
    ("Atanh: a half", "Atanh", mpf(1) / 2),
    ("Atanh: 0.9", "Atanh", mpf("0.9")),
    ("Atanh: near one, 0.999999", "Atanh", mpf("0.999999")),
    ("Atanh: near one, 1 - 2^-20", "Atanh", 1 - p(-20)),
    ("Atanh: near one, 1 - 2^-40", "Atanh", 1 - p(-40)),
    ("Atanh: nearest one, 1 - 2^-64", "Atanh", 1 - p(-64)),
    ("Atanh: near minus one, -1 + 2^-40", "Atanh", -1 + p(-40)),
    # The worst of about a million random arguments: small, where the
    # ratio's three roundings add to ln(1 + ratio)'s own error.
    ("Atanh: small, the worst found", "Atanh", (0x3FF0, 0x800326A93691DA12)),
]

FUNCTIONS = {"Sqrt": mpmath.sqrt, "Atan": mpmath.atan, "Log1p": mpmath.log1p, "Atanh": mpmath.atanh}


def hex_bits(bits):
    return "{0x%04X, 0x%016X}" % bits


def main():
    print("// Generated by tests/elementary_truth.py (python3-mpmath); do not edit.")
    print("// scenario, function, argument, 1 - argument^2 (Atanh), true value as high + low")
    for scenario, function, argument in ROWS:
        x = argument if isinstance(argument, tuple) else extended(argument)
        one_minus_square = extended(1 - value(x) ** 2) if function == "Atanh" else (0, 0)
        true = FUNCTIONS[function](value(x))
        high = extended(true)
        low = extended(true - value(high))
        assert high[0] & 0x7FFF != 0, scenario + ": a subnormal result belongs in the exact cases"
        print('{"%s", Function::%s, %s, %s, %s, %s},' % (
            scenario, function, hex_bits(x), hex_bits(one_minus_square), hex_bits(high), hex_bits(low)))


main()
