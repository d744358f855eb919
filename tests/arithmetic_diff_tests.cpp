// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The portable extended arithmetic (numbers/soft_extended) against the x87
// itself: named cases with known bits first, then time-bounded runs of
// generated operands aimed at rounding ties (exact ones, on the subnormal grid
// too), quotients near half a unit, the overflow and underflow thresholds,
// subnormals, zeros, infinities, NaNs and the encodings that the operations
// never produce (unnormals, pseudo-infinities, pseudo-NaNs, pseudo-denormals).
// Every result is compared in all 80 bits, together with the invalid,
// divide-by-zero and overflow flags, against every register form of the x87
// instruction (plain, reversed, popping) and against what the compiler makes
// of the operator; every comparison against each form of fcomi and fucomi and
// against the x87 path's own comparisons; the integer conversions against the
// x87 path's stores, both truncating ones included.
//
// Environment: VRH_DIFF_SECONDS (seconds per operation, default 3) and
// VRH_DIFF_SEED (the base seed, default fixed; decimal or 0x-hex).
#include "numbers/arithmetic.h"
#include "numbers/soft_extended.h"
#include "numbers/uint128.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <ostream>
#include <span>
#include <string>
#include <utility>

#if !defined(__x86_64__) || VRH_SOFT_ARITHMETIC
#error "the differential test needs the x87 of an x86-64 processor as its judge, and the x87 path's model"
#endif

namespace {

using vrh::soft::Extended;
using U64 = std::uint64_t;
using vrh::UInt128;
namespace x87 = vrh::x87_path::detail;

// The soft code's flags share the bit positions of the x87 status word: Same compares them
// directly with what Judged returns, without any translation in between.
constexpr unsigned kInvalid = vrh::soft::kInvalid;
constexpr unsigned kDivideByZero = vrh::soft::kDivideByZero;
constexpr unsigned kOverflow = vrh::soft::kOverflow;
// IE, ZE and OE of the status word; DE, UE, PE and the rest are not compared.
constexpr unsigned kComparedFlags = 0x0Du;
// SF, bit 6 of the status word: set when a load finds the register stack full or an instruction
// reads an empty register.
constexpr unsigned kStackFault = 0x40u;

// The exponent field holds the power plus this bias, so 2^0 has the field 0x3FFF and the smallest
// normal, with field 1, is 2^-16382.
constexpr int kBias = 16383;
// The 80-bit format stores the leading 1 of the significand explicitly, as bit 63. A non-zero
// exponent field with this bit clear is an encoding the x87 refuses as an operand.
constexpr U64 kIntegerBit = U64{1} << 63;
// In a NaN, bit 62 set means quiet and clear means signalling. Quietening a signalling NaN sets
// this bit and keeps the payload below it.
constexpr U64 kQuietBit = U64{1} << 62;

// ---------------------------------------------------------------------------
// Printing

std::string Hex(Extended x)
{
    // Sign and exponent come first as four digits, then the full mantissa, so 1 prints as
    // 3FFF:8000000000000000. That is 21 characters, well within the buffer.
    char text[64];
    std::snprintf(text, sizeof text, "%04X:%016" PRIX64, x.signExponent, x.mantissa);
    return text;
}

// Copies the ten bytes that carry the value instead of converting a number, so NaN payloads and
// the unsupported encodings arrive as they are.
long double ToLongDouble(Extended x)
{
    long double v;
    // A long double takes 16 bytes on x86-64 but only ten hold the value; the other six are zeroed
    // here rather than left indeterminate.
    std::memset(&v, 0, sizeof v);
    std::memcpy(&v, &x.mantissa, 8);
    // The sign and exponent word sits right behind the eight mantissa bytes, at offset 8.
    std::memcpy(reinterpret_cast<char *>(&v) + 8, &x.signExponent, 2);
    return v;
}

// The inverse of ToLongDouble: reads only the ten bytes of the value and leaves the padding alone,
// so padding can't cause a false mismatch.
Extended FromLongDouble(long double v)
{
    Extended x{};
    std::memcpy(&x.mantissa, &v, 8);
    std::memcpy(&x.signExponent, reinterpret_cast<const char *>(&v) + 8, 2);
    return x;
}

// Gives the exact bits first, because %La alone can't tell encodings of the same value apart, and
// the hexadecimal floating-point form after them for reading.
std::string Describe(Extended x)
{
    char text[96];
    std::snprintf(text, sizeof text, "%s (%La)", Hex(x).c_str(), ToLongDouble(x));
    return text;
}

// Compares encodings, not numbers: +0 and -0 differ here, a NaN equals itself if its payload
// agrees, and a pseudo-denormal differs from the normal number of the same value.
bool SameBits(Extended a, Extended b)
{
    return a.mantissa == b.mantissa && a.signExponent == b.signExponent;
}

// ---------------------------------------------------------------------------
// The judge: the x87, through volatile asm with every operand in memory, so
// that the compiler can neither fold nor move the operation. The status word
// is cleared after the loads (an 80-bit load raises nothing, whatever the
// encoding) and read right after the operation.

struct Outcome {
    Extended value;
    unsigned flags;
};

struct IntOutcome {
    // An invalid conversion yields INT64_MIN, which is also the correct result for -2^63, so only
    // the flags tell the two apart.
    std::int64_t value;
    unsigned flags;
};

// One comparison's answer and the flags it raised.
struct Answer {
    // False for an unordered pair as well, so a comparison with a NaN is told from an ordinary
    // "no" only by the flags, and a quiet comparison with a quiet NaN not at all.
    bool value;
    unsigned flags;
};

// Reads the precision, rounding and exception mask settings, which decide every result the x87
// gives. It changes nothing, so it can be called between operations.
std::uint16_t X87ControlWord()
{
    std::uint16_t cw;
    asm volatile("fnstcw %0" : "=m"(cw));
    return cw;
}

// Turns a raw status word into comparable flags. The expectation is non-fatal: a stack fault is
// reported and the caller still gets its flags.
unsigned Judged(std::uint16_t status)
{
    // A stack fault would mean the harness itself is broken.
    EXPECT_EQ(status & kStackFault, 0u) << "x87 stack fault";
    // Drops the condition codes, the stack top and the inexact, underflow and denormal flags, so a
    // merely rounded result compares with flags 0.
    return status & kComparedFlags;
}

// Also used as a template argument, by Compiled and CheckBinary, so that each operation gets a
// plain function that fits the tables.
enum class Op { Add, Sub, Mul, Div };

const char *OpName(Op op)
{
    switch (op) {
    case Op::Add: return "Add";
    case Op::Sub: return "Sub";
    case Op::Mul: return "Mul";
    case Op::Div: return "Div";
    }
    // Reached only for a value outside the four enumerators.
    return "?";
}

// One register form of an x87 instruction computing a op b.
struct BinaryForm {
    // Appears in a failure message, to show which instruction form disagreed.
    const char *name;
    // Whatever order the form loads its operands in, the function takes them as a and b and
    // returns a op b, so all forms of one operation share one expected outcome.
    Outcome (*compute)(Extended a, Extended b);
};

// Loads `first`, then `second` (which ends on top, in st(0)), runs the
// instruction with the flags cleared and stores the register that `store`
// keeps. In AT&T syntax every fsub/fdiv form computes st(0) - st(1) (or
// st(0) / st(1)) and every fsubr/fdivr form st(1) - st(0), whichever register
// receives the result; the rows below load a and b to suit.
#define VRH_X87_FORM(function, first, second, instruction, store)                                        \
    Outcome function(Extended a, Extended b)                                                             \
    {                                                                                                    \
        Extended r{};                                                                                    \
        std::uint16_t status = 0;                                                                        \
        asm volatile("fldt %[" first "]\n\t"                                                             \
                     "fldt %[" second "]\n\t"                                                            \
                     "fnclex\n\t" instruction "\n\t"                                                     \
                     "fnstsw %[status]\n\t" store                                                        \
                     : [r] "=m"(r), [status] "=m"(status)                                                \
                     : [a] "m"(a), [b] "m"(b)                                                            \
                     : "st", "st(1)", "memory");                                                         \
        return {r, Judged(status)};                                                                      \
    }
// The two loads leave two registers in use. This stores and pops the result, then pops the other
// operand, so the stack is empty again for the next form; a leftover register would in time cause
// a stack fault.
#define VRH_KEEP_ST0 "fstpt %[r]\n\tfstp %%st(0)"
// Here the result is in st(1): dropping st(0) first moves it to the top, where fstpt can store and
// pop it.
#define VRH_KEEP_ST1 "fstp %%st(0)\n\tfstpt %[r]"
// The popping instructions have already removed one register, so a single store empties the stack.
#define VRH_KEEP_POPPED "fstpt %[r]"

// a op b and b op a, with the result in st(0), in st(1), and popped.
#define VRH_X87_COMMUTATIVE_FORMS(Name, mnemonic)                                                        \
    VRH_X87_FORM(Name##IntoSt0AOnTop, "b", "a", mnemonic " %%st(1), %%st", VRH_KEEP_ST0)                 \
    VRH_X87_FORM(Name##IntoSt0BOnTop, "a", "b", mnemonic " %%st(1), %%st", VRH_KEEP_ST0)                 \
    VRH_X87_FORM(Name##IntoSt1AOnTop, "b", "a", mnemonic " %%st, %%st(1)", VRH_KEEP_ST1)                 \
    VRH_X87_FORM(Name##IntoSt1BOnTop, "a", "b", mnemonic " %%st, %%st(1)", VRH_KEEP_ST1)                 \
    VRH_X87_FORM(Name##PoppingAOnTop, "b", "a", mnemonic "p %%st, %%st(1)", VRH_KEEP_POPPED)             \
    VRH_X87_FORM(Name##PoppingBOnTop, "a", "b", mnemonic "p %%st, %%st(1)", VRH_KEEP_POPPED)

// a op b by the plain form (a on top) and by the reversed one (b on top),
// each with the result in st(0), in st(1), and popped.
#define VRH_X87_ORDERED_FORMS(Name, mnemonic)                                                            \
    VRH_X87_FORM(Name##IntoSt0, "b", "a", mnemonic " %%st(1), %%st", VRH_KEEP_ST0)                       \
    VRH_X87_FORM(Name##IntoSt1, "b", "a", mnemonic " %%st, %%st(1)", VRH_KEEP_ST1)                       \
    VRH_X87_FORM(Name##Popping, "b", "a", mnemonic "p %%st, %%st(1)", VRH_KEEP_POPPED)                   \
    VRH_X87_FORM(Name##ReversedIntoSt0, "a", "b", mnemonic "r %%st(1), %%st", VRH_KEEP_ST0)              \
    VRH_X87_FORM(Name##ReversedIntoSt1, "a", "b", mnemonic "r %%st, %%st(1)", VRH_KEEP_ST1)              \
    VRH_X87_FORM(Name##ReversedPopping, "a", "b", mnemonic "rp %%st, %%st(1)", VRH_KEEP_POPPED)

// Each of these lines defines six functions, named by joining the first argument to a suffix: Fadd
// gives FaddIntoSt0AOnTop, Fsub gives FsubReversedPopping. The tables below refer to them by those
// names.
VRH_X87_COMMUTATIVE_FORMS(Fadd, "fadd")
VRH_X87_COMMUTATIVE_FORMS(Fmul, "fmul")
VRH_X87_ORDERED_FORMS(Fsub, "fsub")
VRH_X87_ORDERED_FORMS(Fdiv, "fdiv")

#undef VRH_X87_ORDERED_FORMS
#undef VRH_X87_COMMUTATIVE_FORMS
#undef VRH_KEEP_POPPED
#undef VRH_KEEP_ST1
#undef VRH_KEEP_ST0
#undef VRH_X87_FORM

// The operator as the compiler translates it, written as the x87 path's
// operations are (operands pinned, the status word read after the result).
template <Op op>
Outcome Compiled(Extended a, Extended b)
{
    // The conversions come before the flags are cleared, so that the status read at the end
    // belongs to the arithmetic alone.
    long double x = ToLongDouble(a), y = ToLongDouble(b);
    asm volatile("fnclex" ::: "memory");
    x = x87::Pin(x);
    y = x87::Pin(y);
    // The initial value is overwritten by whichever of the four cases runs.
    long double r = 0;
    switch (op) {
    case Op::Add: r = x + y; break;
    case Op::Sub: r = x - y; break;
    case Op::Mul: r = x * y; break;
    case Op::Div: r = x / y; break;
    }
    std::uint16_t status;
    // Taking r as an input in st(0) forces the compiler to finish the operation before the status
    // word is read. Without that dependency the read could be placed ahead of the arithmetic and
    // report no flags.
    asm volatile("fnstsw %0" : "=a"(status) : "t"(r));
    return {FromLongDouble(r), Judged(status)};
}

// Addition is run with either operand on top, because the result must not depend on register
// order, not even in the choice between two NaNs. The last row checks what the compiler makes of
// the plain operator.
const BinaryForm kAddForms[] = {
    {"fadd %st(1),%st, a on top", FaddIntoSt0AOnTop}, {"fadd %st(1),%st, b on top", FaddIntoSt0BOnTop},
    {"fadd %st,%st(1), a on top", FaddIntoSt1AOnTop}, {"fadd %st,%st(1), b on top", FaddIntoSt1BOnTop},
    {"faddp, a on top", FaddPoppingAOnTop},           {"faddp, b on top", FaddPoppingBOnTop},
    {"compiled a + b", Compiled<Op::Add>},
};
// The reversed rows have b on top: for a = 5 and b = 3, fsub computes st(0) - st(1) = 5 - 3 and
// fsubr st(1) - st(0) = 5 - 3. Both give a - b, so one expected value serves the whole table.
const BinaryForm kSubForms[] = {
    {"fsub %st(1),%st", FsubIntoSt0},          {"fsub %st,%st(1)", FsubIntoSt1},
    {"fsubp", FsubPopping},                    {"fsubr %st(1),%st", FsubReversedIntoSt0},
    {"fsubr %st,%st(1)", FsubReversedIntoSt1}, {"fsubrp", FsubReversedPopping},
    {"compiled a - b", Compiled<Op::Sub>},
};
// As for addition, both operand orders are judged in each of the three result positions, and the
// compiled operator comes last.
const BinaryForm kMulForms[] = {
    {"fmul %st(1),%st, a on top", FmulIntoSt0AOnTop}, {"fmul %st(1),%st, b on top", FmulIntoSt0BOnTop},
    {"fmul %st,%st(1), a on top", FmulIntoSt1AOnTop}, {"fmul %st,%st(1), b on top", FmulIntoSt1BOnTop},
    {"fmulp, a on top", FmulPoppingAOnTop},           {"fmulp, b on top", FmulPoppingBOnTop},
    {"compiled a * b", Compiled<Op::Mul>},
};
// As for subtraction: with a = 1 and b = 3 the plain forms divide st(0) = 1 by st(1) = 3, the
// reversed ones st(1) = 1 by st(0) = 3.
const BinaryForm kDivForms[] = {
    {"fdiv %st(1),%st", FdivIntoSt0},          {"fdiv %st,%st(1)", FdivIntoSt1},
    {"fdivp", FdivPopping},                    {"fdivr %st(1),%st", FdivReversedIntoSt0},
    {"fdivr %st,%st(1)", FdivReversedIntoSt1}, {"fdivrp", FdivReversedPopping},
    {"compiled a / b", Compiled<Op::Div>},
};

// Returns a view of one of the constant tables above; they live as long as the program, so the
// span can be kept.
std::span<const BinaryForm> FormsOf(Op op)
{
    switch (op) {
    case Op::Add: return kAddForms;
    case Op::Sub: return kSubForms;
    case Op::Mul: return kMulForms;
    case Op::Div: return kDivForms;
    }
    // Only for a value outside the enumeration. A caller looping over the empty span would run no
    // x87 form at all.
    return {};
}

// The x87 path's integer stores (numbers/arithmetic_x87.h), each run on a
// cleared status word: fistp in the nearest mode, and both truncating stores.
using IntegerStore = std::uint16_t (*)(long double x, std::int64_t &result);

// Wraps one store function of the x87 path as a plain function from Extended to IntOutcome, so
// that the three stores can stand in tables next to each other.
template <IntegerStore store>
IntOutcome X87Integer(Extended a)
{
    const long double x = ToLongDouble(a);
    std::int64_t r = 0;
    // Cleared immediately before the store, so that flags left by an earlier operation don't count
    // as raised by this one.
    asm volatile("fnclex" ::: "memory");
    const std::uint16_t status = store(x87::Pin(x), r);
    return {r, Judged(status)};
}

// The template instances as function pointers: one rounds in the current mode, the other two
// truncate by different instructions and must agree with each other.
constexpr auto X87RoundToInt64 = X87Integer<x87::StoreRounded>;
constexpr auto X87TruncByFisttp = X87Integer<x87::StoreTruncatedByFisttp>;
constexpr auto X87TruncByFistp = X87Integer<x87::StoreTruncatedByFistp>;

// Loads the integer with fild. Each 64-bit integer fits the 64-bit significand exactly, so nothing
// is rounded and no flags are collected.
Extended X87FromInt64(std::int64_t n)
{
    Extended r{};
    asm volatile("fildll %[n]\n\t"
                 "fstpt %[r]"
                 : [r] "=m"(r)
                 : [n] "m"(n)
                 : "st", "memory");
    return r;
}

// The 32-bit form of the same load, a separate instruction and so judged separately.
Extended X87FromInt32(std::int32_t n)
{
    Extended r{};
    asm volatile("fildl %[n]\n\t"
                 "fstpt %[r]"
                 : [r] "=m"(r)
                 : [n] "m"(n)
                 : "st", "memory");
    return r;
}

// What one comparison instruction says of a (in st(0)) against b (in st(1)).
struct Relation {
    // At most one of the three is true; all three false means that a is greater than b.
    bool less, equal, unordered;
    unsigned flags;
};

// The forms that answer in EFLAGS (fcomi, fucomi and their popping forms).
#define VRH_X87_COMPARE_EFLAGS(function, instruction, cleanup)                                           \
    Relation function(Extended a, Extended b)                                                            \
    {                                                                                                    \
        std::uint16_t status = 0;                                                                        \
        bool below, zero, parity;                                                                        \
        asm volatile("fldt %[b]\n\t"                                                                     \
                     "fldt %[a]\n\t"                                                                     \
                     "fnclex\n\t" instruction "\n\t"                                                     \
                     "fnstsw %[status]\n\t" cleanup                                                      \
                     : [status] "=m"(status), "=@ccb"(below), "=@ccz"(zero), "=@ccp"(parity)             \
                     : [a] "m"(a), [b] "m"(b)                                                            \
                     : "st", "st(1)", "memory");                                                         \
        return {below && !parity, zero && !parity, parity, Judged(status)};                              \
    }

// The forms that answer in the status word's C0 (below), C2 (unordered) and
// C3 (equal).
#define VRH_X87_COMPARE_STATUS(function, instruction, cleanup)                                           \
    Relation function(Extended a, Extended b)                                                            \
    {                                                                                                    \
        std::uint16_t status = 0;                                                                        \
        asm volatile("fldt %[b]\n\t"                                                                     \
                     "fldt %[a]\n\t"                                                                     \
                     "fnclex\n\t" instruction "\n\t"                                                     \
                     "fnstsw %[status]\n\t" cleanup                                                      \
                     : [status] "=m"(status)                                                             \
                     : [a] "m"(a), [b] "m"(b)                                                            \
                     : "st", "st(1)", "memory");                                                         \
        const bool unordered = (status & 0x0400u) != 0;                                                  \
        return {(status & 0x0100u) != 0 && !unordered, (status & 0x4000u) != 0 && !unordered, unordered, \
                Judged(status)};                                                                         \
    }
// For the compare instructions that pop nothing: both operands are still on the stack and must go.
#define VRH_POP_BOTH "fstp %%st(0)\n\tfstp %%st(0)"
// For those that pop one operand themselves. The double-popping fcompp and fucompp leave nothing
// behind and take an empty cleanup.
#define VRH_POP_ONE "fstp %%st(0)"

// The operands are loaded b first, so that a ends in st(0), the side the instruction compares with
// st(1). Loaded the other way round, "less" would mean b < a.
VRH_X87_COMPARE_EFLAGS(Fcomi, "fcomi %%st(1), %%st", VRH_POP_BOTH)
VRH_X87_COMPARE_EFLAGS(Fcomip, "fcomip %%st(1), %%st", VRH_POP_ONE)
VRH_X87_COMPARE_EFLAGS(Fucomi, "fucomi %%st(1), %%st", VRH_POP_BOTH)
VRH_X87_COMPARE_EFLAGS(Fucomip, "fucomip %%st(1), %%st", VRH_POP_ONE)
VRH_X87_COMPARE_STATUS(Fcom, "fcom %%st(1)", VRH_POP_BOTH)
VRH_X87_COMPARE_STATUS(Fcomp, "fcomp %%st(1)", VRH_POP_ONE)
VRH_X87_COMPARE_STATUS(Fcompp, "fcompp", "")
VRH_X87_COMPARE_STATUS(Fucom, "fucom %%st(1)", VRH_POP_BOTH)
VRH_X87_COMPARE_STATUS(Fucomp, "fucomp %%st(1)", VRH_POP_ONE)
VRH_X87_COMPARE_STATUS(Fucompp, "fucompp", "")

#undef VRH_POP_ONE
#undef VRH_POP_BOTH
#undef VRH_X87_COMPARE_STATUS
#undef VRH_X87_COMPARE_EFLAGS

template <Relation (*form)(Extended, Extended)>
Answer EqualBy(Extended a, Extended b)
{
    const Relation r = form(a, b);
    // The equal bit was already cleared for an unordered pair, where the hardware sets the zero
    // and carry flags as well, so a NaN doesn't pass as equal.
    return {r.equal, r.flags};
}

// The strict comparison read out of one instruction's relation.
template <Relation (*form)(Extended, Extended)>
Answer LessBy(Extended a, Extended b)
{
    const Relation r = form(a, b);
    return {r.less, r.flags};
}

// No x87 instruction answers "less or equal" by itself; it is the union of two relations. Testing
// for "not greater" instead would wrongly say true for an unordered pair.
template <Relation (*form)(Extended, Extended)>
Answer LessEqualBy(Extended a, Extended b)
{
    const Relation r = form(a, b);
    return {r.less || r.equal, r.flags};
}

// The x87 path's own comparison: its answer, or the invalid operation it
// throws.
template <bool (*compare)(long double, long double)>
Answer X87Path(Extended a, Extended b)
{
    // Flags still standing from an earlier judge must not be taken for this comparison's own.
    x87::ClearFlags();
    try {
        // A normal return means that no error was thrown, which is reported as flags 0 and
        // compared with the flags of the soft function.
        return {compare(ToLongDouble(a), ToLongDouble(b)), 0};
    } catch (const vrh::x87_path::ArithmeticError &e) {
        // Any other kind of error becomes 0x80, a bit outside the compared flags that no expected
        // answer uses, so it shows up as a mismatch instead of passing for an invalid operation.
        return {false, e.kind() == vrh::ArithmeticErrorKind::InvalidOperation ? kInvalid : 0x80u};
    }
}

// One x87 judge of a comparison.
struct ComparisonForm {
    const char *name;
    // Takes a and b in the order of the comparison: for Less it answers a < b.
    Answer (*answer)(Extended a, Extended b);
};

// Equal is the quiet comparison (fucomi); Less and LessEqual the ordered one
// (fcomi), as on the x87 path.
const ComparisonForm kEqualForms[] = {
    {"fucomi", EqualBy<Fucomi>},  {"fucomip", EqualBy<Fucomip>},   {"fucom", EqualBy<Fucom>},
    {"fucomp", EqualBy<Fucomp>},  {"fucompp", EqualBy<Fucompp>},   {"x87 path Equal", X87Path<x87::Equal>},
};
// Only the ordered instructions: the expected flags of Less include an invalid operation for a
// quiet NaN, which the fucom family would not raise.
const ComparisonForm kLessForms[] = {
    {"fcomi", LessBy<Fcomi>}, {"fcomip", LessBy<Fcomip>}, {"fcom", LessBy<Fcom>},
    {"fcomp", LessBy<Fcomp>}, {"fcompp", LessBy<Fcompp>}, {"x87 path Less", X87Path<x87::Less>},
};
// The same instructions as for Less, read through LessEqualBy.
const ComparisonForm kLessEqualForms[] = {
    {"fcomi", LessEqualBy<Fcomi>},   {"fcomip", LessEqualBy<Fcomip>},
    {"fcom", LessEqualBy<Fcom>},     {"fcomp", LessEqualBy<Fcomp>},
    {"fcompp", LessEqualBy<Fcompp>}, {"x87 path LessEqual", X87Path<x87::LessEqual>},
};

// ---------------------------------------------------------------------------
// The soft side, in the same shapes.

Outcome SoftBinary(Op op, Extended a, Extended b)
{
    // Each call starts from no flags, so what comes back was raised by this one operation.
    unsigned flags = 0;
    Extended r{};
    switch (op) {
    case Op::Add: r = vrh::soft::Add(a, b, flags); break;
    case Op::Sub: r = vrh::soft::Sub(a, b, flags); break;
    case Op::Mul: r = vrh::soft::Mul(a, b, flags); break;
    case Op::Div: r = vrh::soft::Div(a, b, flags); break;
    }
    // The flags are passed on unmasked: a bit the soft code sets outside the three compared ones
    // makes the result differ from the x87's.
    return {r, flags};
}

// One of two overloads named Soft, this one for the integer conversions. The signature of the
// function given as template argument decides which overload fits.
template <std::int64_t (*convert)(Extended, unsigned &)>
IntOutcome Soft(Extended a)
{
    unsigned flags = 0;
    const std::int64_t r = convert(a, flags);
    return {r, flags};
}

// The overload for the comparisons, whose functions take two operands and return a bool.
template <bool (*compare)(Extended, Extended, unsigned &)>
Answer Soft(Extended a, Extended b)
{
    unsigned flags = 0;
    const bool r = compare(a, b, flags);
    return {r, flags};
}

// Plain function pointers in the same shapes as the x87 side, so the tables can pair the two.
constexpr auto SoftRoundToInt64 = Soft<vrh::soft::RoundToInt64>;
constexpr auto SoftTruncToInt64 = Soft<vrh::soft::TruncToInt64>;
constexpr auto SoftEqual = Soft<vrh::soft::Equal>;
constexpr auto SoftLess = Soft<vrh::soft::Less>;
constexpr auto SoftLessEqual = Soft<vrh::soft::LessEqual>;

// A comparison: its soft function and its x87 forms.
struct ComparisonKind {
    const char *name;
    Answer (*soft)(Extended a, Extended b);
    // A view into one of the three form tables, which may differ in length.
    std::span<const ComparisonForm> forms;
};

// The order matters: the named comparison test keeps its expected answers in an array and picks
// them by position, Equal, then Less, then LessEqual.
const ComparisonKind kComparisonKinds[] = {
    {"Equal", SoftEqual, kEqualForms},
    {"Less", SoftLess, kLessForms},
    {"LessEqual", SoftLessEqual, kLessEqualForms},
};

// Bits, value and flags in one line, so a mismatch in the flags alone is still visible in the
// message.
std::string Describe(Outcome o)
{
    char flags[32];
    std::snprintf(flags, sizeof flags, " flags 0x%02X", o.flags);
    return Describe(o.value) + flags;
}

// Shows decimal and hexadecimal side by side: an invalid conversion stands out as
// 0x8000000000000000.
std::string Describe(IntOutcome o)
{
    char text[64];
    std::snprintf(text, sizeof text, "%" PRId64 " (0x%016" PRIX64 ") flags 0x%02X", o.value,
                  static_cast<U64>(o.value), o.flags);
    return text;
}

std::string Describe(Answer a)
{
    char flags[32];
    std::snprintf(flags, sizeof flags, " flags 0x%02X", a.flags);
    // One side has to be a std::string for + to join the texts; two character pointers can't be
    // added.
    return (a.value ? "true" : "false") + std::string(flags);
}

// What agreement means throughout the tests: identical value bits and identical flags. Mismatch
// picks the overload by the result type.
bool Same(Outcome a, Outcome b) { return SameBits(a.value, b.value) && a.flags == b.flags; }
bool Same(IntOutcome a, IntOutcome b) { return a.value == b.value && a.flags == b.flags; }
bool Same(Answer a, Answer b) { return a.value == b.value && a.flags == b.flags; }

// ---------------------------------------------------------------------------
// Named values

constexpr Extended V(std::uint16_t signExponent, U64 mantissa) { return {mantissa, signExponent}; }

// Both zeros are needed, since the sign of a zero result is part of the expected bits.
constexpr Extended kPlusZero = V(0x0000, 0);
constexpr Extended kMinusZero = V(0x8000, 0);
// Field 0x3FFF with only the integer bit set: 1.0 x 2^0.
constexpr Extended kOne = V(0x3FFF, kIntegerBit);
constexpr Extended kMinusOne = V(0xBFFF, kIntegerBit);
constexpr Extended kTwo = V(0x4000, kIntegerBit);
// The mantissa 0xC000000000000000 is binary 1.1, or 1.5, and field 0x4000 is 2^1, which makes 3.
constexpr Extended kThree = V(0x4000, 0xC000000000000000);
constexpr Extended kHalfValue = V(0x3FFE, kIntegerBit);
// An infinity has all exponent bits set, the integer bit set and a zero fraction. With the integer
// bit clear it would be the pseudo-infinity below.
constexpr Extended kPlusInf = V(0x7FFF, kIntegerBit);
constexpr Extended kMinusInf = V(0xFFFF, kIntegerBit);
// The x87's own answer to a masked invalid operation that has no NaN operand to pass on: a quiet
// NaN with the sign set and no payload.
constexpr Extended kDefaultNaN = V(0xFFFF, 0xC000000000000000);
// The largest field below the infinities with all 64 mantissa bits set: one unit in the last place
// below 2^16384.
constexpr Extended kMaxFinite = V(0x7FFE, ~U64{0});
constexpr Extended kMinNormal = V(0x0001, kIntegerBit);
// Field 0 is scaled like field 1, so this lies exactly one smallest subnormal below kMinNormal,
// which lets the cases step across that border.
constexpr Extended kMaxSubnormal = V(0x0000, ~U64{0} >> 1);
// The last mantissa bit at the scale of field 0: 2^(-16382 - 63) = 2^-16445.
constexpr Extended kMinSubnormal = V(0x0000, 1);
constexpr Extended kJustBelowOne = V(0x3FFE, ~U64{0}); // 1 - 2^-64
// The payload 0x1234 lets the cases see that a NaN operand is passed on instead of being replaced
// by the default NaN.
constexpr Extended kQuietNaN = V(0x7FFF, 0xC000000000001234);
// Bit 62 is clear and the fraction non-zero. Quietened, it becomes 0xC000000000001234, the
// mantissa of kQuietNaN.
constexpr Extended kSignallingNaN = V(0x7FFF, 0x8000000000001234);
// Encodings the operations never produce. The x87 calls the first four
// unsupported; it reads a pseudo-denormal as if its exponent were 1.
constexpr Extended kUnnormalHalf = V(0x3FFF, 0x4000000000000000); // 0.5 with exponent 0
// A zero mantissa under a non-zero field. It is an invalid operand and doesn't count as 0, not
// even when compared with it.
constexpr Extended kPseudoZero = V(0x3FFF, 0);
// The infinity's exponent without the integer bit.
constexpr Extended kPseudoInfinity = V(0x7FFF, 0);
// The quiet bit is set, but without the integer bit the x87 doesn't accept it as a NaN and answers
// with the default one.
constexpr Extended kPseudoNaN = V(0x7FFF, 0x4000000000000001);
constexpr Extended kPseudoDenormal = V(0x0000, kIntegerBit); // 2^-16382, as kMinNormal

// ---------------------------------------------------------------------------
// Operand generators

class Rng {
public:
    // The seed fixes the whole stream, so a generated run can be repeated.
    explicit Rng(U64 seed) : state_(seed) {}
    // SplitMix64: the state advances by a fixed odd step and the output is a mixed copy of it, so
    // neighbouring seeds still give unrelated streams.
    U64 Next()
    {
        U64 z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    // A number from 0 to n - 1. n must not be 0; the modulo favours small values by less than one
    // part in 2^32, which is of no account here.
    unsigned Below(unsigned n) { return static_cast<unsigned>(Next() % n); }
    // Both ends are included, and hi must not be below lo: with hi = lo - 1 this would ask Below
    // for a number out of 0. The callers shape their bounds accordingly.
    int Range(int lo, int hi) { return lo + static_cast<int>(Below(static_cast<unsigned>(hi - lo + 1))); }
    // 0 or 1, the form in which Compose takes a sign.
    unsigned Sign() { return static_cast<unsigned>(Next() >> 63); }

private:
    U64 state_;
};

constexpr int kMinSubnormalPower = -16445; // 2^-16445, the smallest subnormal
// Field 1: 1 - 16383.
constexpr int kMinNormalPower = -16382;
constexpr int kMaxPower = 16383; // the largest finite is just below 2^16384

// sign * mantissa * 2^(power - 63) for a mantissa with bit 63 set: bits below
// the subnormal grid are cut off, beyond the largest finite it is infinity.
Extended Compose(unsigned sign, int power, U64 mantissa)
{
    // Power 0 gives field 0x3FFF. The field may come out negative or too large here; the branches
    // below sort that out.
    const int field = power + kBias;
    const auto top = static_cast<std::uint16_t>(sign << 15);
    // Too large a power becomes infinity rather than the largest finite number, so a generator
    // aiming past the top may return one.
    if (field >= 0x7FFF)
        return V(top | 0x7FFF, kIntegerBit);
    // The mantissa goes in unchanged. Bit 63 must be set, or the result would be an unnormal
    // instead of a number.
    if (field >= 1)
        return V(static_cast<std::uint16_t>(top | field), mantissa);
    // Below the normal range field 0 stands for the power -16382, so the mantissa moves right by
    // the difference: power -16383 shifts by 1, and -16445 by 63, which leaves the single lowest
    // bit.
    const int shift = 1 - field;
    // A shift by 64 or more is undefined for a 64-bit integer, so it is answered with 0, a signed
    // zero.
    return V(top, shift >= 64 ? 0 : mantissa >> shift);
}

// sign * integer * 2^scale.
Extended ComposeInteger(unsigned sign, U64 integer, int scale)
{
    // Zero has no leading one to move to bit 63: the count below would be 64 and the shift by it
    // undefined.
    if (integer == 0)
        return V(static_cast<std::uint16_t>(sign << 15), 0);
    const int lz = std::countl_zero(integer);
    // Moves the leading one to bit 63 and corrects the power to match: 3 has 62 leading zeros, so
    // with scale 0 it becomes power 1 and mantissa 0xC000000000000000, or 1.5 x 2. It is exact as
    // long as the scaled integer stays on the grid and within the range.
    return Compose(sign, 63 - lz + scale, integer << lz);
}

// An odd number of exactly `bits` bits (1..64).
U64 OddOfWidth(Rng &rng, int bits)
{
    // The top bit forces the exact width and the lowest one makes the number odd: 3 bits give 5 or
    // 7, and 1 bit gives 1.
    const U64 top = U64{1} << (bits - 1);
    // Width 64 is treated apart because 1 << 64 is undefined.
    const U64 mask = bits == 64 ? ~U64{0} : (U64{1} << bits) - 1;
    return (rng.Next() & mask) | top | 1;
}

// Each branch returns a mantissa with bit 63 set, as Compose demands. Plain random ones alone
// would rarely hit the long runs of ones and zeros that make carries and ties.
U64 RandomMantissa(Rng &rng)
{
    switch (rng.Below(7)) {
    case 0:
    case 1: return rng.Next() | kIntegerBit;
    case 2: return kIntegerBit + rng.Below(4);         // just above a power of two
    case 3: return ~U64{0} - rng.Below(4);             // just below the next one
    case 4:
    case 5: {
        const int bits = rng.Range(1, 64);
        // An odd number moved up to bit 63 has exactly that many significant bits: width 2 gives 3
        // << 62, the mantissa of 1.5.
        return OddOfWidth(rng, bits) << (64 - bits); // few significant bits
    }
    // The integer bit and one or two more single bits; the two draws may fall on the same
    // position.
    default: return kIntegerBit | (U64{1} << rng.Below(63)) | (U64{1} << rng.Below(63));
    }
}

int RandomPower(Rng &rng)
{
    switch (rng.Below(7)) {
    // Starts two powers below the smallest subnormal, where Compose cuts the whole mantissa away
    // and returns a zero.
    case 0: return rng.Range(kMinSubnormalPower - 2, kMaxPower);
    case 1: return rng.Range(-70, 70);
    // Around the border between normal and subnormal numbers and down past the end of the
    // subnormals: -16382 - 66 is -16448.
    case 2: return kMinNormalPower + rng.Range(-66, 3);
    // The topmost four powers, where a sum or product easily overflows.
    case 3: return kMaxPower - rng.Range(0, 3);
    case 4: return rng.Range(-12, 12);
    default: return rng.Range(kMinNormalPower, kMaxPower);
    }
}

// The encodings that the operations never produce: unnormals (pseudo-zeros
// among them), pseudo-infinities, pseudo-NaNs and pseudo-denormals.
Extended NonCanonical(Rng &rng)
{
    const auto top = static_cast<std::uint16_t>(rng.Sign() << 15);
    // The first shift clears the integer bit, the second varies the length. The fraction can come
    // out as 0, which the cases below allow for.
    const U64 fraction = (rng.Next() >> 1) >> rng.Below(63); // the integer bit clear
    switch (rng.Below(6)) {
    case 0: {
        // Near both ends of the range, around 1 and around 2^63, or anywhere.
        static constexpr unsigned kFields[] = {1, 2, 0x3FFE, 0x3FFF, 0x403D, 0x403E, 0x7FFD, 0x7FFE};
        // Fields 0 and 0x7FFF are left out here: with the integer bit clear, the first would give
        // an ordinary subnormal or zero, the second a pseudo-infinity or pseudo-NaN.
        const unsigned field = rng.Below(2) ? kFields[rng.Below(8)] : static_cast<unsigned>(rng.Range(1, 0x7FFE));
        return V(static_cast<std::uint16_t>(top | field), fraction);
    }
    case 1: return V(static_cast<std::uint16_t>(top | rng.Range(1, 0x7FFE)), 0); // pseudo-zero
    case 2: return V(top | 0x7FFF, 0);                                            // pseudo-infinity
    // A fraction of 0 would make it a pseudo-infinity, so it is replaced by 1.
    case 3: return V(top | 0x7FFF, fraction == 0 ? 1 : fraction);                 // pseudo-NaN
    // Taken for two of the six draws. Half of these keep within three units of the smallest
    // normal, where the borrow into the subnormals happens.
    default: return V(top, kIntegerBit | (rng.Below(2) ? fraction : rng.Below(4))); // pseudo-denormal
    }
}

Extended Special(Rng &rng)
{
    const unsigned sign = rng.Sign();
    const auto top = static_cast<std::uint16_t>(sign << 15);
    // The last two of the twelve draws go to the non-canonical encodings.
    switch (rng.Below(12)) {
    case 0: return V(top, 0);
    case 1: return V(top | 0x7FFF, kIntegerBit);
    // Shifting by at least 2 keeps the payload clear of the integer and quiet bits, which are set
    // separately.
    case 2: return V(top | 0x7FFF, kIntegerBit | kQuietBit | (rng.Next() >> rng.Range(2, 63)));
    case 3: {
        U64 payload = rng.Next() >> rng.Range(2, 63);
        // With no payload the encoding would be an infinity, not a signalling NaN.
        if (payload == 0)
            payload = 1;
        return V(top | 0x7FFF, kIntegerBit | payload); // signalling
    }
    case 4: return kDefaultNaN;
    // The largest finite number, then the smallest normal, the largest subnormal and the smallest
    // subnormal, each with a random sign: the four edges of the finite range.
    case 5: return V(top | 0x7FFE, ~U64{0});
    case 6: return V(top | 0x0001, kIntegerBit);
    case 7: return V(top, ~U64{0} >> 1);
    case 8: return V(top, 1);
    case 9: return V(top | 0x3FFF, kIntegerBit);
    default: return NonCanonical(rng);
    }
}

// Returns a non-zero subnormal: the first shift keeps bit 63 clear, which would otherwise make it
// a pseudo-denormal, and a zero mantissa becomes 1. The second shift spreads the values over all
// lengths.
Extended Subnormal(Rng &rng)
{
    U64 m = (rng.Next() >> 1) >> rng.Below(63);
    return V(static_cast<std::uint16_t>(rng.Sign() << 15), m == 0 ? 1 : m);
}

Extended RandomOperand(Rng &rng)
{
    // The limits add up: 3 in 100 are non-canonical, 8 special, 10 subnormal, and the other 79
    // composed from a random power and mantissa.
    const unsigned pick = rng.Below(100);
    if (pick < 3)
        return NonCanonical(rng);
    if (pick < 11)
        return Special(rng);
    if (pick < 21)
        return Subnormal(rng);
    return Compose(rng.Sign(), RandomPower(rng), RandomMantissa(rng));
}

// How many powers the second operand lies below the first. At 63 its leading bit meets the first
// one's last bit, at 64 it is worth half a unit, and at 65 and beyond it can only break a tie or
// disappear.
int AlignmentDistance(Rng &rng)
{
    static constexpr int kDistances[] = {0, 1, 2, 3, 62, 63, 64, 65, 66, 67, 126, 127, 128, 129};
    // A quarter of the draws take any distance up to 200, so that values between the chosen ones
    // occur too.
    if (rng.Below(4) == 0)
        return rng.Range(0, 200);
    return kDistances[rng.Below(sizeof kDistances / sizeof kDistances[0])];
}

// A power for a result: near the thresholds more often than not.
int TargetPower(Rng &rng)
{
    // Chosen for the result, not for an operand: the callers split the power between the two
    // operands so that the result lands near it.
    switch (rng.Below(6)) {
    case 0: return kMinNormalPower + rng.Range(-3, 2);
    case 1: return kMinNormalPower + rng.Range(-66, 0); // subnormal results
    // Around half the smallest subnormal, 2^-16446, where a result is rounded either to zero or up
    // to one unit.
    case 2: return kMinSubnormalPower + rng.Range(-2, 1);
    // Up to 2^16384, one power beyond the largest finite, so that results fall on both sides of
    // the overflow threshold.
    case 3: return kMaxPower + rng.Range(-1, 1);
    case 4: return rng.Range(-20, 20);
    default: return rng.Range(kMinSubnormalPower, kMaxPower);
    }
}

// Declared early because this and ExactTie call each other. That ends after one step: ExactTie
// hands over only divisions, and this one hands back only sums and differences.
std::pair<Extended, Extended> SubnormalGridTie(Op op, Rng &rng);

// Operands whose exact sum, difference or product lies halfway between two
// neighbours: 65 significant bits, the last one set (a quotient never does,
// above the subnormal range). Sums and differences are built as a + b = S
// with S odd of 65 bits, also as the borrow from a power of two.
std::pair<Extended, Extended> ExactTie(Op op, Rng &rng)
{
    const unsigned sign = rng.Sign();
    if (op == Op::Div)
        return SubnormalGridTie(op, rng);
    if (op == Op::Mul) {
        U64 x = 1, y = 1;
        // Two widths adding up to 65 or 66 don't fix the product's width: it may have one bit less
        // than their sum. So pairs are drawn until one has 65 bits; after 16 failures the last
        // pair is used anyway, still a valid operand pair.
        for (int tries = 0; tries < 16; ++tries) {
            const int t1 = rng.Range(2, 64);
            const int t2 = std::max(2, std::min(64, rng.Range(65, 66) - t1));
            x = OddOfWidth(rng, t1);
            y = OddOfWidth(rng, t2);
            // A high half of exactly 1 means that bit 64 is the top bit, so the product has 65
            // bits. It is odd because both factors are, and that last bit is the half unit.
            if (UInt128::Product(x, y).High() == 1)
                break;
        }
        // x 2^scaleX times y 2^(target - 64 - scaleX), both exact.
        const int target = RandomPower(rng);
        // The bounds keep both scales between -16445 and kMaxPower - 64, so neither factor is cut
        // on the subnormal grid or overflows. Otherwise the product would no longer be the
        // constructed tie.
        const int scaleX = rng.Range(std::max(kMinSubnormalPower, target - kMaxPower),
                                     std::min(kMaxPower - 64, target - 64 - kMinSubnormalPower));
        return {ComposeInteger(sign, x, scaleX), ComposeInteger(rng.Sign(), y, target - 64 - scaleX)};
    }
    // 2^64 plus an odd number: 65 bits with the last one set, half a unit beyond a 64-bit
    // significand.
    const UInt128 sum = UInt128::FromHalves(1, rng.Next() | 1);
    // Puts the top bit of the sum, bit 64, at the drawn power. Near the bottom of the range the
    // scale falls below the grid and Compose cuts bits off; the pair is then an ordinary one.
    const int scale = RandomPower(rng) - 64;
    Extended a, b; // a + b is sum * 2^scale
    if (rng.Below(3)) {
        const U64 y = OddOfWidth(rng, rng.Range(1, 64));
        // Both sum and y are odd, so their difference is even and can be halved without loss. The
        // half is below 2^64 and fits a mantissa, and scale + 1 makes up for the halving.
        a = ComposeInteger(sign, ((sum - y) >> 1).Low(), scale + 1);
        b = ComposeInteger(sign, y, scale);
    } else {
        // The borrow case: 2^65 less a number of at most 64 bits. As the sum is 2^64 plus
        // something odd, 2^65 - sum is at most 2^64 - 1, so its low half is all of it.
        a = ComposeInteger(sign, 1, scale + 65);
        b = ComposeInteger(sign ^ 1, (UInt128::FromHalves(2, 0) - sum).Low(), scale);
    }
    // Turns the sum into a difference: a - (-b) has the same exact value as a + b.
    if (op == Op::Sub)
        b.signExponent ^= 0x8000;
    // Swapping changes at most the sign of the exact result, so it remains halfway.
    return rng.Below(2) ? std::pair{a, b} : std::pair{b, a};
}

// Products and quotients of exactly a half, a quarter or an eighth of the
// smallest subnormal's odd multiples: ties and near-ties on the subnormal
// grid of 2^-16445. (Sums and differences always lie on that grid.)
std::pair<Extended, Extended> SubnormalGridTie(Op op, Rng &rng)
{
    if (op == Op::Add || op == Op::Sub)
        return ExactTie(op, rng);
    // With 1 the exact result is an odd multiple of half the smallest subnormal, a tie; with 2 to
    // 4 it lies a quarter, an eighth or a sixteenth off the grid or off the halfway point.
    const int below = rng.Range(1, 4); // the result is an odd multiple of 2^(-16445 - below)
    const int t1 = rng.Range(1, 63);
    // The widths add up to at most 64, so x * y below can't overflow 64 bits.
    const U64 x = OddOfWidth(rng, t1), y = OddOfWidth(rng, rng.Range(1, 64 - t1));
    if (op == Op::Mul) {
        // The upper end works out as -below - 1. It keeps the other factor's scale, -16445 - below
        // - scaleX, at -16444 or more, so both factors stay on the grid and are exact.
        const int scaleX = rng.Range(kMinSubnormalPower, kMinSubnormalPower - below - 1 + 16445);
        return {ComposeInteger(rng.Sign(), x, scaleX),
                ComposeInteger(rng.Sign(), y, kMinSubnormalPower - below - scaleX)};
    }
    // (x y 2^(s - 16445 - below)) / (y 2^s) = x 2^(-16445 - below)
    const int scaleY = rng.Range(below, kMaxPower - 64);
    // Since scaleY is at least `below`, the dividend's scale doesn't drop under -16445 and the
    // dividend is exact. The common factor y then cancels and leaves x as the odd multiple.
    return {ComposeInteger(rng.Sign(), x * y, scaleY + kMinSubnormalPower - below),
            ComposeInteger(rng.Sign(), y, scaleY)};
}

// a / b where the remainder after the quotient's 64 bits lies within a few
// units of half the divisor (or of nothing, or of the whole divisor): the
// dividend mantissa solves A 2^64 = r (mod B), or A 2^63 = r when A >= B,
// for an odd divisor mantissa B and the chosen remainder r.
std::pair<Extended, Extended> NearHalfQuotient(Rng &rng)
{
    // Not every drawn divisor has a usable dividend, so the search is repeated with a new one, up
    // to 64 times.
    for (int tries = 0; tries < 64; ++tries) {
        // The divisor must be odd for 2 to have an inverse modulo it, and needs bit 63 to be a
        // normal mantissa.
        const U64 b = rng.Next() | kIntegerBit | 1;
        U64 remainder;
        switch (rng.Below(4)) {
        // Remainders of 0 to 3: the quotient is exact or a hair above a representable one.
        case 0: remainder = rng.Below(4); break;
        // One to four below the divisor: the quotient lies a hair below the next representable
        // one.
        case 1: remainder = b - 1 - rng.Below(4); break;
        // With b odd no remainder is exactly half of it: (b - 1) / 2 must round down and (b + 1) /
        // 2 up, the closest calls a division above the subnormal range can present.
        default: remainder = (b >> 1) - 2 + rng.Below(6); break; // (b - 1) / 2 and (b + 1) / 2 among them
        }
        // 2^-64 mod b: the inverse of 2, (b + 1) / 2, squared six times.
        U64 inverse = (b >> 1) + 1;
        // Each squaring doubles the exponent: 2^-1, 2^-2, 2^-4 and so on up to 2^-64 after six
        // rounds, reduced modulo b each time.
        for (int i = 0; i < 6; ++i)
            inverse = DivideBy(UInt128::Product(inverse, inverse), b).remainder;
        // Multiplying the remainder by 2^-64 solves A 2^64 = r. A dividend below the divisor gives
        // a quotient under 1, which takes 64 extra bits to yield a full significand.
        const U64 below = DivideBy(UInt128::Product(remainder, inverse), b).remainder; // A < B
        const U64 above = DivideBy(UInt128::Product(below, 2), b).remainder;           // A >= B, less B
        U64 a;
        // The first solution serves only with bit 63 set, as a mantissa must have. The second one
        // is above + b, which fits 64 bits only if above is less than 2^64 - b, written ~b + 1. If
        // both serve, a coin decides; if neither does, a new divisor is drawn.
        if (below >= kIntegerBit && (rng.Below(2) || above >= ~b + 1))
            a = below;
        else if (above < ~b + 1)
            a = above + b;
        else
            continue;
        const int target = TargetPower(rng);
        // Keeps both the divisor's power pb and the dividend's power target + pb in the normal
        // range: a subnormal operand would lose low bits, and the chosen remainder with them.
        const int pb = rng.Range(std::max(kMinNormalPower, kMinNormalPower - target),
                                 std::min(kMaxPower, kMaxPower - target));
        return {Compose(rng.Sign(), target + pb, a), Compose(rng.Sign(), pb, b)};
    }
    // If all the tries failed, two independent operands take the place of the constructed pair.
    return {RandomOperand(rng), RandomOperand(rng)};
}

// A pseudo-denormal against values near the bottom of the range.
std::pair<Extended, Extended> AroundAPseudoDenormal(Rng &rng)
{
    // Field 0 with the integer bit set. Half of the time the rest is at most 3, so that the value
    // sits right at the smallest normal.
    const Extended p = V(static_cast<std::uint16_t>(rng.Sign() << 15),
                         kIntegerBit | (rng.Below(2) ? rng.Next() >> 1 : rng.Below(4)));
    Extended other;
    switch (rng.Below(5)) {
    case 0: other = Subnormal(rng); break;
    case 1: other = Compose(rng.Sign(), kMinNormalPower + rng.Range(-66, 3), RandomMantissa(rng)); break;
    // The same mantissa or up to two units less. From a mantissa of exactly 2^63 this steps down
    // to a true subnormal, so sums and differences cross the border between the two.
    case 2: other = V(static_cast<std::uint16_t>(rng.Sign() << 15), p.mantissa - rng.Below(3)); break;
    case 3: other = V(static_cast<std::uint16_t>(rng.Sign() << 15), 0); break;
    default: other = RandomOperand(rng); break;
    }
    // Either operand may be the pseudo-denormal, since subtraction and division treat the sides
    // differently.
    return rng.Below(2) ? std::pair{p, other} : std::pair{other, p};
}

// Operands for a binary operation, mixing: independent operands; the second
// aligned against the first at chosen distances (sums with the guard bits,
// halfway points and borrows); the results aimed at the thresholds;
// constructed exact products and quotients with halfway or exact results;
// exact ties, ties on the subnormal grid, quotients near half a unit; a
// pseudo-denormal near the bottom of the range; special values.
std::pair<Extended, Extended> BinaryOperands(Op op, Rng &rng)
{
    switch (rng.Below(9)) {
    case 0: return {RandomOperand(rng), RandomOperand(rng)};
    case 1: {
        const int power = RandomPower(rng);
        const Extended a = Compose(rng.Sign(), power, RandomMantissa(rng));
        // The second operand is placed relative to the first, so that cancellation, guard bits and
        // halfway points occur far more often than between independent powers.
        const Extended b = Compose(rng.Sign(), power - AlignmentDistance(rng), RandomMantissa(rng));
        return rng.Below(2) ? std::pair{a, b} : std::pair{b, a};
    }
    case 2: {
        // Odd mantissas whose product needs about 65 bits: with exactly 65
        // the last bit is half a unit, a tie.
        const int t1 = rng.Range(1, 64);
        // Clamped to a valid width: for t1 = 64 the unclamped value could be 0.
        const int t2 = std::max(1, std::min(64, 65 - t1 + rng.Range(-1, 1)));
        const U64 x = OddOfWidth(rng, t1), y = OddOfWidth(rng, t2);
        if (op == Op::Div || op == Op::Mul) {
            const int target = TargetPower(rng);
            if (op == Op::Mul) {
                // Splits the target power into pa and target - pa, both between the smallest
                // subnormal's power and the largest finite one's.
                const int pa = rng.Range(std::max(kMinSubnormalPower, target - kMaxPower),
                                         std::min(kMaxPower, target - kMinSubnormalPower));
                // The shift moves each odd number's leading one to bit 63, where Compose expects
                // it.
                return {Compose(rng.Sign(), pa, x << (64 - t1)),
                        Compose(rng.Sign(), target - pa, y << (64 - t2))};
            }
            // a = q * b exactly, for a quotient q of few enough bits.
            const int tq = rng.Range(1, 63);
            // The widths of q and b add up to at most 64, so that their product fits the
            // dividend's mantissa.
            const int tb = rng.Range(1, 64 - tq);
            const U64 q = OddOfWidth(rng, tq), b = OddOfWidth(rng, tb);
            U64 product = q * b;
            // One unit off an exact multiple leaves a small remainder, so the quotient must be
            // rounded and not taken as exact. A product of 1 can become 0 this way, which
            // ComposeInteger turns into a signed zero.
            if (rng.Below(4) == 0)
                product += rng.Below(2) ? 1 : -1; // next to an exact quotient
            const int pb = rng.Range(std::max(kMinSubnormalPower, kMinSubnormalPower - target),
                                     std::min(kMaxPower, kMaxPower - target));
            // The scale belongs to an integer's last bit and the power to its first one; they
            // differ by the width less one. This puts b's leading bit at pb, and the next line
            // puts the quotient's at the target.
            const int scaleB = pb - (tb - 1);
            const int scaleQ = target - (tq - 1);
            return {ComposeInteger(rng.Sign(), product, scaleQ + scaleB),
                    ComposeInteger(rng.Sign(), b, scaleB)};
        }
        // Sums: a power of two or a full mantissa against a value of one
        // or two bits at the guard positions.
        const int power = RandomPower(rng);
        const Extended a = Compose(rng.Sign(), power, rng.Below(2) ? x << (64 - t1) : kIntegerBit);
        // At distance 63 the second operand starts at the first one's last bit, at 64 at half a
        // unit. Below a power of two the spacing is halved, so there the tie of a difference needs
        // 65.
        const Extended b = Compose(rng.Sign(), power - rng.Range(62, 66), y << (64 - t2));
        return {a, b};
    }
    case 3: {
        // Results near the thresholds.
        const int target = TargetPower(rng);
        const U64 ma = RandomMantissa(rng), mb = RandomMantissa(rng);
        switch (op) {
        case Op::Add:
        case Op::Sub: {
            const Extended a = Compose(rng.Sign(), target, ma);
            // The remainder by 4 keeps the operands within three powers of each other, so the
            // result stays near the target, or cancels when the signs call for it.
            return {a, Compose(rng.Sign(), target - AlignmentDistance(rng) % 4, mb)};
        }
        case Op::Mul: {
            // The same split as in the case above, but with mantissas that aren't built to be
            // exact.
            const int pa = rng.Range(std::max(kMinSubnormalPower, target - kMaxPower),
                                     std::min(kMaxPower, target - kMinSubnormalPower));
            return {Compose(rng.Sign(), pa, ma), Compose(rng.Sign(), target - pa, mb)};
        }
        case Op::Div: {
            // pb is bounded so that both the divisor's power and the dividend's, target + pb, can
            // be represented.
            const int pb = rng.Range(std::max(kMinSubnormalPower, kMinSubnormalPower - target),
                                     std::min(kMaxPower, kMaxPower - target));
            return {Compose(rng.Sign(), target + pb, ma), Compose(rng.Sign(), pb, mb)};
        }
        }
        // Not reached for the four operations; it stands for a pair of zeros.
        return {};
    }
    case 4: return ExactTie(op, rng);
    case 5: return SubnormalGridTie(op, rng);
    // Only division needs the remainder construction; the other operations get a second share of
    // exact ties.
    case 6: return op == Op::Div ? NearHalfQuotient(rng) : ExactTie(op, rng);
    case 7: return AroundAPseudoDenormal(rng);
    default: {
        // A special value on either side.
        const Extended s = Special(rng);
        // In one draw of three both operands are special, which covers infinity against infinity,
        // zero against zero and NaN against NaN.
        const Extended o = rng.Below(3) ? RandomOperand(rng) : Special(rng);
        return rng.Below(2) ? std::pair{s, o} : std::pair{o, s};
    }
    }
}

// Values for the integer conversions: around ±2^62 and ±2^63, halves,
// fractions, integers, specials.
Extended IntegerishOperand(Rng &rng)
{
    const unsigned sign = rng.Sign();
    switch (rng.Below(7)) {
    // From about an eighth, which rounds to zero, to beyond 2^64, which no int64 holds.
    case 0: return Compose(sign, rng.Range(-3, 66), RandomMantissa(rng));
    case 1: {
        static constexpr U64 kMantissas[] = {kIntegerBit,     kIntegerBit + 1, kIntegerBit + 2,
                                             kIntegerBit + 3, ~U64{0},         ~U64{0} - 1,
                                             ~U64{0} - 2,     ~U64{0} - 3};
        const U64 m = rng.Below(3) ? kMantissas[rng.Below(8)] : rng.Next() | kIntegerBit;
        // The power sets what the mantissa's last bit is worth: a half at 62 and one at 63. So the
        // neighbours of a power of two in the list become ties and values just inside or outside
        // the int64 range.
        return Compose(sign, rng.Range(60, 64), m);
    }
    case 2: {
        // n + 1/2, n + 1/4, n + 3/4 ...
        const int fractionBits = rng.Range(1, 3);
        // The first shift leaves room for the fraction bits, the second varies the magnitude.
        const U64 n = (rng.Next() >> fractionBits) >> rng.Below(64 - fractionBits);
        // The odd integer makes sure that the fraction isn't zero: 5 with one fraction bit is 2.5,
        // a tie, and with two bits 1.25.
        return ComposeInteger(sign, n | 1, -fractionBits);
    }
    // Whole numbers of any length up to 64 bits, so the longest ones exceed the int64 range.
    case 3: return ComposeInteger(sign, rng.Next() >> rng.Below(64), 0);
    case 4: return Special(rng);
    case 5: return Subnormal(rng);
    default: return RandomOperand(rng);
    }
}

std::int64_t RandomInt64(Rng &rng)
{
    static constexpr std::int64_t kEdges[] = {0,         1,         -1,         INT64_MAX,
                                              INT64_MIN, INT64_MIN + 1, INT64_MAX - 1,
                                              std::int64_t{1} << 62, -(std::int64_t{1} << 62)};
    // One draw in eight takes an edge value, which random bits would hardly ever hit.
    if (rng.Below(8) == 0)
        return kEdges[rng.Below(sizeof kEdges / sizeof kEdges[0])];
    const auto n = static_cast<std::int64_t>(rng.Next() >> rng.Below(64));
    return rng.Sign() ? n : -n;
}

// The next larger or smaller magnitude of the same sign (NaNs, infinities
// and zeros stay as they are).
Extended Neighbour(Extended x, Rng &rng)
{
    // The field without the sign decides the borders; the sign is carried over, so the step is one
    // in magnitude and not in value.
    const unsigned field = x.signExponent & 0x7FFFu;
    const auto sign = static_cast<std::uint16_t>(x.signExponent & 0x8000u);
    // These have no neighbour that keeps the sign and kind, so the caller then gets a pair of
    // equal operands.
    if (field == 0x7FFF || (field == 0 && x.mantissa == 0))
        return x;
    if (rng.Below(2)) {
        // The mantissa is full, so the next number is a power of two in the next field. From the
        // largest finite, 0x7FFE, this leads to 0x7FFF, an infinity.
        if (x.mantissa == ~U64{0})
            return V(static_cast<std::uint16_t>(x.signExponent + 1), kIntegerBit);
        // From the largest subnormal the step enters the normal range: the field becomes 1,
        // although the value grows by only one smallest subnormal.
        if (field == 0 && x.mantissa == ~U64{0} >> 1)
            return V(sign | 1, kIntegerBit);
        return V(x.signExponent, x.mantissa + 1);
    }
    // The same border crossed downwards, from the smallest normal to the largest subnormal.
    if (field == 1 && x.mantissa == kIntegerBit)
        return V(sign, ~U64{0} >> 1);
    // Below a power of two the numbers lie in the previous field, starting from a full mantissa.
    if (field > 1 && x.mantissa == kIntegerBit)
        return V(static_cast<std::uint16_t>(x.signExponent - 1), ~U64{0});
    // The plain step down; the smallest subnormal becomes a zero of the same sign.
    return V(x.signExponent, x.mantissa - 1);
}

std::pair<Extended, Extended> ComparisonOperands(Rng &rng)
{
    Extended a = rng.Below(4) ? RandomOperand(rng) : Special(rng);
    switch (rng.Below(5)) {
    // Identical bits must compare equal, except for NaNs and unsupported encodings, which must
    // not.
    case 0: return {a, a};
    // Differs in the sign only: unequal for non-zero numbers, but equal for a pair of zeros.
    case 1: return {a, V(a.signExponent ^ 0x8000, a.mantissa)};
    // Neighbours differ by one unit in the last place, so a comparison that ignored the lowest
    // bit, or mixed up the order of negatives, would show here.
    case 2: return rng.Below(2) ? std::pair{a, Neighbour(a, rng)} : std::pair{Neighbour(a, rng), a};
    case 3: return {a, Special(rng)};
    default: return {a, RandomOperand(rng)};
    }
}

// ---------------------------------------------------------------------------
// Time-bounded generated runs

U64 BaseSeed()
{
    // Base 0 lets strtoull take decimal and 0x-hex. A text that doesn't start with a number yields
    // the seed 0.
    if (const char *text = std::getenv("VRH_DIFF_SEED"))
        return std::strtoull(text, nullptr, 0);
    return 0x5EED0F87AB1E5EEDu;
}

double SecondsPerOperation()
{
    if (const char *text = std::getenv("VRH_DIFF_SECONDS")) {
        const double s = std::strtod(text, nullptr);
        // A text that isn't a positive number falls through to the default.
        if (s > 0)
            return s;
    }
    return 3.0;
}

// Derives a seed from the base seed and the operation's name alone, so an operation gets the same
// stream whether it is run by itself or with the others.
U64 SeedFor(const char *operation)
{
    U64 h = 0xCBF29CE484222325u; // FNV-1a of the name: one stream per operation
    for (const char *p = operation; *p; ++p)
        h = (h ^ static_cast<unsigned char>(*p)) * 0x100000001B3u;
    return BaseSeed() ^ h;
}

// Runs `check` on one generated stream until the time is up or a few
// mismatches were reported; `check` returns a text for a mismatch, empty when
// the x87 and the soft code agree.
void RunGenerated(const char *operation, std::string (*check)(Rng &rng))
{
    // Any other precision or rounding mode would make the x87 give different bits and blame the
    // soft code for them. The fatal assertion ends the run before the first operand.
    ASSERT_EQ(X87ControlWord() & 0x0F3F, 0x033F) << "x87 not at 64-bit precision, nearest, all masked";
    const U64 seed = SeedFor(operation);
    Rng rng(seed);
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(SecondsPerOperation());
    int mismatches = 0;
    U64 iteration = 0;
    // Eight mismatches are enough to see a pattern; a broken operation would otherwise flood the
    // log for the whole time budget.
    for (; mismatches < 8; ++iteration) {
        // The clock is read only once in 256 iterations, so that most of the time goes into
        // checks. The run may therefore overshoot its deadline by up to 255 of them.
        if ((iteration & 255) == 0 && std::chrono::steady_clock::now() >= deadline)
            break;
        const std::string mismatch = check(rng);
        if (!mismatch.empty()) {
            ++mismatches;
            // Names the base seed, the one to put into VRH_DIFF_SEED, and not the seed derived for
            // this operation.
            ADD_FAILURE() << operation << " differs from the x87 (VRH_DIFF_SEED=0x" << std::hex
                          << BaseSeed() << std::dec << ", iteration " << iteration << ")\n"
                          << mismatch;
        }
    }
    std::printf("[ %-12s ] %.3g s of generated operands, base seed 0x%016" PRIX64 "\n", operation,
                SecondsPerOperation(), BaseSeed());
}

// Empty when both agree; else the operands (described only then), the x87
// form that judged and both results.
template <class Result, class Operands>
std::string Mismatch(const char *form, Result x87, Result soft, Operands describeOperands)
{
    // The usual way out. The operands come as a callable so that their costly formatting is
    // skipped for the many checks that agree.
    if (Same(x87, soft))
        return {};
    return "  operands " + describeOperands() + "\n  x87 by " + form + ": " + Describe(x87) + "\n  soft " +
           Describe(soft);
}

// ---------------------------------------------------------------------------
// Named cases: each expectation is checked against every x87 form and the
// soft code.

TEST(X87Judge, RunsAt64BitPrecisionNearestWithAllExceptionsMasked)
{
    // Precision control 11, rounding control 00, the six exception masks set.
    EXPECT_EQ(X87ControlWord() & 0x0F3F, 0x033F) << std::hex << X87ControlWord();
}

struct ArithmeticCase {
    // Shown in failure messages and turned into the test's name by ScenarioName, so within one
    // table no two texts may lead to the same name.
    const char *scenario;
    Op op;
    // In the order a op b, which matters for differences, quotients and the sign of a zero.
    Extended a, b;
    Extended expected;
    unsigned flags;
};

// To read the halfway cases: the last bit of 1 is worth 2^-63, and field 0x3FBF is 2^(16319 -
// 16383) = 2^-64, half of that. Just below 1 the spacing is 2^-64, so there the half unit is
// 2^-65, field 0x3FBE. At the top, field 0x7FBE is 2^16319, half of the largest finite number's
// last bit.
const ArithmeticCase kArithmeticCases[] = {
    {"one third rounds up", Op::Div, kOne, kThree, V(0x3FFD, 0xAAAAAAAAAAAAAAAB), 0},
    {"exact quotient stays exact", Op::Div, V(0x4002, 0xA000000000000000), V(0x4001, kIntegerBit),
     V(0x4000, 0xA000000000000000), 0},
    {"halfway add rounds down to even", Op::Add, kOne, V(0x3FBF, kIntegerBit), kOne, 0},
    {"halfway add rounds up to even", Op::Add, V(0x3FFF, kIntegerBit | 1), V(0x3FBF, kIntegerBit),
     V(0x3FFF, kIntegerBit | 2), 0},
    {"halfway sum carries into the next binade", Op::Add, V(0x3FFF, ~U64{0}), V(0x3FBF, kIntegerBit),
     kTwo, 0},
    {"just above halfway rounds up", Op::Add, kOne, V(0x3FBF, kIntegerBit | 1), V(0x3FFF, kIntegerBit | 1),
     0},
    {"difference just below a power of two is exact", Op::Sub, kOne, V(0x3FBF, kIntegerBit),
     kJustBelowOne, 0},
    {"halfway difference below a power of two rounds to even", Op::Sub, kOne, V(0x3FBE, kIntegerBit),
     kOne, 0},
    {"far smaller subtrahend rounds back to the power of two", Op::Sub, kOne, V(0x3F00, kIntegerBit),
     kOne, 0},
    {"subtrahend of one bit over half a unit below a power of two", Op::Sub, kOne,
     V(0x3FBE, kIntegerBit | 1), kJustBelowOne, 0},
    {"exact cancellation gives +0", Op::Sub, kThree, kThree, kPlusZero, 0},
    {"exact cancellation of negatives gives +0", Op::Add, V(0xC000, 0xC000000000000000), kThree,
     kPlusZero, 0},
    {"(-0) + (-0) stays -0", Op::Add, kMinusZero, kMinusZero, kMinusZero, 0},
    {"(-0) - (+0) is -0", Op::Sub, kMinusZero, kPlusZero, kMinusZero, 0},
    {"(+0) + (-0) is +0", Op::Add, kPlusZero, kMinusZero, kPlusZero, 0},
    {"x + 0 is x, also for a subnormal", Op::Add, kMaxSubnormal, kMinusZero, kMaxSubnormal, 0},
    {"two subnormals add up to the smallest normal", Op::Add, kMaxSubnormal, kMinSubnormal, kMinNormal,
     0},
    {"normal minus subnormal becomes subnormal", Op::Sub, kMinNormal, kMinSubnormal, kMaxSubnormal, 0},
    {"sum overflows", Op::Add, kMaxFinite, kMaxFinite, kPlusInf, kOverflow},
    {"quarter unit above the largest finite rounds back", Op::Add, kMaxFinite, V(0x7FBD, kIntegerBit),
     kMaxFinite, 0},
    {"half unit above the largest finite overflows", Op::Add, kMaxFinite, V(0x7FBE, kIntegerBit),
     kPlusInf, kOverflow},
    {"product halfway rounds down to even", Op::Mul, V(0x3FFF, 0x8000000080000000),
     V(0x3FFF, 0x8000000080000000), V(0x3FFF, 0x8000000100000000), 0},
    {"product halfway rounds up to even", Op::Mul, V(0x3FFF, 0x8000000080000000),
     V(0x3FFF, 0x8000000180000000), V(0x3FFF, 0x8000000200000002), 0},
    {"product overflows", Op::Mul, kMaxFinite, kTwo, kPlusInf, kOverflow},
    {"negative product overflows to -inf", Op::Mul, kMaxFinite, V(0xC000, kIntegerBit), kMinusInf,
     kOverflow},
    {"product is the smallest subnormal exactly", Op::Mul, kMinNormal, V(0x3FC0, kIntegerBit),
     kMinSubnormal, 0},
    {"half the smallest subnormal rounds to zero", Op::Mul, kMinSubnormal, kHalfValue, kPlusZero, 0},
    {"three quarters of the smallest subnormal rounds up", Op::Mul, kMinSubnormal,
     V(0x3FFE, 0xC000000000000000), kMinSubnormal, 0},
    {"product halfway on the subnormal grid rounds up to even", Op::Mul, V(0x0000, 3), kHalfValue,
     V(0x0000, 2), 0},
    {"product halfway on the subnormal grid rounds down to even", Op::Mul, V(0x0000, 5), kHalfValue,
     V(0x0000, 2), 0},
    {"product a quarter past the subnormal grid rounds down", Op::Mul, V(0x0000, 5),
     V(0x3FFD, kIntegerBit), V(0x0000, 1), 0},
    {"product of normals halfway on the subnormal grid", Op::Mul, kMinNormal, V(0x3FC0, 0xC000000000000000),
     V(0x0000, 2), 0},
    {"product rounds up to the smallest normal", Op::Mul, kMinNormal, kJustBelowOne, kMinNormal, 0},
    {"product of zero and a negative is -0", Op::Mul, kPlusZero, kMinusOne, kMinusZero, 0},
    {"quotient halfway on the subnormal grid rounds to even", Op::Div, V(0x0000, 3), kTwo,
     V(0x0000, 2), 0},
    {"quotient halfway on the subnormal grid rounds down to even", Op::Div, V(0x0000, 5), kTwo,
     V(0x0000, 2), 0},
    {"quotient just below the smallest normal", Op::Div, kMinNormal, V(0x3FFF, kIntegerBit | 1),
     kMaxSubnormal, 0},
    {"quotient of the smallest normal by two is subnormal", Op::Div, kMinNormal, kTwo,
     V(0x0000, 0x4000000000000000), 0},
    // Remainders next to half the divisor, on either side; the quotient's
    // mantissa and the rounding are in the comments' order.
    {"quotient a hair above half a unit rounds up (one by two less a unit)", Op::Div, kOne,
     V(0x3FFF, ~U64{0}), V(0x3FFE, 0x8000000000000001), 0},
    {"quotient a hair below half a unit rounds down", Op::Div, V(0x3FFF, 0xF000000000000002),
     V(0x3FFF, 0xC000000000000001), V(0x3FFF, 0xA000000000000000), 0},
    {"quotient a hair above half a unit rounds up", Op::Div, V(0x3FFF, 0xEAAAAAAAAAAAAAB0),
     V(0x3FFF, 0x8000000000000003), V(0x3FFF, 0xEAAAAAAAAAAAAAAB), 0},
    {"quotient below one a hair above half a unit rounds up", Op::Div, V(0x3FFF, 0xAAAAAAAAAAAAAAAA),
     V(0x3FFF, 0xAAAAAAAAAAAAAAAB), V(0x3FFE, ~U64{0}), 0},
    {"quotient below one, remainder half a divisor unit plus a half", Op::Div, V(0x3FFF, 0xD555555555555553),
     V(0x3FFF, 0xFFFFFFFFFFFFFFFD), V(0x3FFE, 0xD555555555555556), 0},
    {"quotient overflows", Op::Div, kMaxFinite, kHalfValue, kPlusInf, kOverflow},
    {"one divided by zero", Op::Div, kOne, kPlusZero, kPlusInf, kDivideByZero},
    {"minus one divided by zero", Op::Div, kMinusOne, kPlusZero, kMinusInf, kDivideByZero},
    {"one divided by minus zero", Op::Div, kOne, kMinusZero, kMinusInf, kDivideByZero},
    {"subnormal divided by zero", Op::Div, kMinSubnormal, kPlusZero, kPlusInf, kDivideByZero},
    {"zero divided by zero", Op::Div, kPlusZero, kPlusZero, kDefaultNaN, kInvalid},
    {"infinity divided by infinity", Op::Div, kPlusInf, kMinusInf, kDefaultNaN, kInvalid},
    {"infinity divided by zero stays infinite", Op::Div, kPlusInf, kMinusZero, kMinusInf, 0},
    {"zero divided by infinity", Op::Div, kMinusZero, kPlusInf, kMinusZero, 0},
    {"finite divided by infinity", Op::Div, kOne, kMinusInf, kMinusZero, 0},
    {"infinity minus infinity", Op::Sub, kPlusInf, kPlusInf, kDefaultNaN, kInvalid},
    {"infinity plus minus infinity", Op::Add, kMinusInf, kPlusInf, kDefaultNaN, kInvalid},
    {"infinity plus infinity", Op::Add, kPlusInf, kPlusInf, kPlusInf, 0},
    {"finite minus infinity", Op::Sub, kOne, kPlusInf, kMinusInf, 0},
    {"zero times infinity", Op::Mul, kMinusZero, kPlusInf, kDefaultNaN, kInvalid},
    {"quiet NaN comes back unchanged", Op::Add, kQuietNaN, kOne, kQuietNaN, 0},
    {"quiet NaN wins over an invalid operation", Op::Mul, kPlusZero, kQuietNaN, kQuietNaN, 0},
    {"subtraction keeps the sign of a NaN", Op::Sub, kOne, V(0xFFFF, 0xC000000000000001),
     V(0xFFFF, 0xC000000000000001), 0},
    {"signalling NaN is quietened and invalid", Op::Mul, kSignallingNaN, kOne,
     V(0x7FFF, 0xC000000000001234), kInvalid},
    {"signalling NaN divisor", Op::Div, kPlusZero, kSignallingNaN, V(0x7FFF, 0xC000000000001234),
     kInvalid},
    {"of two NaNs the larger significand wins", Op::Add, V(0x7FFF, 0xC000000000000005),
     V(0xFFFF, 0xC000000000000009), V(0xFFFF, 0xC000000000000009), 0},
    {"equal significands: the positive NaN wins (first)", Op::Div, V(0x7FFF, 0xC000000000000003),
     V(0xFFFF, 0xC000000000000003), V(0x7FFF, 0xC000000000000003), 0},
    {"equal significands: the positive NaN wins (second)", Op::Sub, V(0xFFFF, 0xC000000000000003),
     V(0x7FFF, 0xC000000000000003), V(0x7FFF, 0xC000000000000003), 0},
    {"quiet NaN beats a signalling one of larger payload", Op::Mul, V(0x7FFF, 0xBFFFFFFFFFFFFFFF),
     V(0xFFFF, 0xC000000000000001), V(0xFFFF, 0xC000000000000001), kInvalid},
    {"two signalling NaNs: the larger, quietened", Op::Add, V(0xFFFF, 0x8000000000000007),
     V(0x7FFF, 0x8000000000000006), V(0xFFFF, 0xC000000000000007), kInvalid},
    // Unsupported encodings: an invalid operation, whatever the other operand.
    {"unnormal addend is invalid", Op::Add, kOne, kUnnormalHalf, kDefaultNaN, kInvalid},
    {"unnormal plus zero is invalid", Op::Add, kUnnormalHalf, kMinusZero, kDefaultNaN, kInvalid},
    {"unnormal minuend is invalid", Op::Sub, V(0xC000, 0x7FFFFFFFFFFFFFFF), kOne, kDefaultNaN, kInvalid},
    {"unnormal factor is invalid", Op::Mul, kUnnormalHalf, kTwo, kDefaultNaN, kInvalid},
    {"dividing by an unnormal is invalid", Op::Div, kOne, V(0x4000, 1), kDefaultNaN, kInvalid},
    {"dividing by the largest unnormal is invalid", Op::Div, kMaxFinite, V(0x7FFE, ~U64{0} >> 1),
     kDefaultNaN, kInvalid},
    {"unnormal divided by zero is invalid, not a division by zero", Op::Div, kUnnormalHalf, kPlusZero,
     kDefaultNaN, kInvalid},
    {"pseudo-zero times zero is invalid", Op::Mul, kPseudoZero, kPlusZero, kDefaultNaN, kInvalid},
    {"pseudo-zero plus one is invalid", Op::Add, kPseudoZero, kOne, kDefaultNaN, kInvalid},
    {"pseudo-infinity is invalid", Op::Sub, kOne, kPseudoInfinity, kDefaultNaN, kInvalid},
    {"pseudo-infinity times zero is invalid", Op::Mul, V(0xFFFF, 0), kPlusZero, kDefaultNaN, kInvalid},
    {"pseudo-NaN is invalid", Op::Mul, kPseudoNaN, kOne, kDefaultNaN, kInvalid},
    {"unsupported beats a quiet NaN", Op::Add, kQuietNaN, kUnnormalHalf, kDefaultNaN, kInvalid},
    {"unsupported beats a signalling NaN", Op::Div, kPseudoInfinity, kSignallingNaN, kDefaultNaN, kInvalid},
    {"unsupported beats an infinity", Op::Sub, kPlusInf, kPseudoNaN, kDefaultNaN, kInvalid},
    // Pseudo-denormals: read as if their exponent were 1, so the result is a
    // normal value of the same mantissa.
    {"pseudo-denormal plus zero is the smallest normal", Op::Add, kPseudoDenormal, kPlusZero, kMinNormal,
     0},
    {"minus zero plus a negative pseudo-denormal", Op::Add, kMinusZero, V(0x8000, 0xC000000000000001),
     V(0x8001, 0xC000000000000001), 0},
    {"zero minus a pseudo-denormal", Op::Sub, kPlusZero, kPseudoDenormal, V(0x8001, kIntegerBit), 0},
    {"pseudo-denormal minus the smallest normal is +0", Op::Sub, kPseudoDenormal, kMinNormal, kPlusZero, 0},
    {"pseudo-denormal plus the smallest subnormal", Op::Add, kPseudoDenormal, kMinSubnormal,
     V(0x0001, kIntegerBit | 1), 0},
    {"pseudo-denormal less the smallest subnormal is the largest subnormal", Op::Sub, kPseudoDenormal,
     kMinSubnormal, kMaxSubnormal, 0},
    {"pseudo-denormal times one", Op::Mul, V(0x0000, 0xC000000000000001), kOne,
     V(0x0001, 0xC000000000000001), 0},
    {"pseudo-denormal times zero", Op::Mul, V(0x8000, 0xC000000000000001), kPlusZero, kMinusZero, 0},
    {"one divided by a pseudo-denormal", Op::Div, kOne, kPseudoDenormal, V(0x7FFD, kIntegerBit), 0},
    {"pseudo-denormal halved is a tie on the subnormal grid", Op::Div, V(0x0000, kIntegerBit | 1), kTwo,
     V(0x0000, 0x4000000000000000), 0},
    {"pseudo-denormal divided by zero", Op::Div, kPseudoDenormal, kMinusZero, kMinusInf, kDivideByZero},
    {"pseudo-denormal plus a quiet NaN", Op::Add, kPseudoDenormal, kQuietNaN, kQuietNaN, 0},
};

// GoogleTest finds this overload by its argument's type and prints the scenario instead of a dump
// of the struct's bytes.
void PrintTo(const ArithmeticCase &c, std::ostream *os) { *os << c.scenario; }

// Adds nothing to the base class; it ties the test body to its table, one test per row.
class NamedArithmetic : public ::testing::TestWithParam<ArithmeticCase> {};

// Holds the x87 to the written expectation as well as the soft code, so a wrong row in the table
// is told apart from a wrong soft result.
TEST_P(NamedArithmetic, GivesTheKnownBitsOnTheX87AndInSoftware)
{
    const ArithmeticCase &c = GetParam();
    const Outcome expected{c.expected, c.flags};
    const std::string operands = std::string(OpName(c.op)) + " " + Describe(c.a) + ", " + Describe(c.b);
    // The expectations in the loop are non-fatal, so one run lists all the forms that disagree.
    for (const BinaryForm &form : FormsOf(c.op)) {
        const Outcome x87 = form.compute(c.a, c.b);
        EXPECT_TRUE(Same(x87, expected)) << operands << "\n  x87 by " << form.name << ": " << Describe(x87)
                                         << "\n  expected " << Describe(expected);
    }
    const Outcome soft = SoftBinary(c.op, c.a, c.b);
    EXPECT_TRUE(Same(soft, expected)) << operands << "\n  soft     " << Describe(soft)
                                      << "\n  expected " << Describe(expected);
}

// The scenario as a test name: letters and digits kept, signs spelled out.
std::string ScenarioName(const char *scenario)
{
    // GoogleTest accepts only letters, digits and underscores in these names. For example "(-0) +
    // (-0) stays -0" becomes minus0_plus_minus0_stays_minus0: the opening bracket is dropped, and
    // a run of other characters leaves a single underscore.
    std::string name;
    for (const char *p = scenario; *p; ++p) {
        // The cast is needed because isalnum is undefined for a negative char.
        if (std::isalnum(static_cast<unsigned char>(*p)))
            name += *p;
        else if (*p == '+')
            name += "plus";
        else if (*p == '-' && p > scenario && std::isalpha(static_cast<unsigned char>(p[-1])))
            name += '_'; // a hyphenated word: pseudo-zero
        else if (*p == '-')
            name += "minus";
        else if (*p == '^')
            name += "pow";
        else if (*p == '/')
            name += "over";
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, NamedArithmetic, ::testing::ValuesIn(kArithmeticCases),
                         [](const auto &info) { return ScenarioName(info.param.scenario); });

struct ConversionCase {
    const char *scenario;
    Extended value;
    // Rounded to the nearest integer, ties to even, with its own flags, because rounding can leave
    // the range where truncating does not.
    std::int64_t rounded;
    unsigned roundedFlags;
    // Cut off towards zero.
    std::int64_t truncated;
    unsigned truncatedFlags;
};

// The border case to know is 2^63 - 1/2, field 0x403D with a full mantissa: rounding carries it to
// 2^63, which doesn't fit and gives INT64_MIN with the invalid flag, while truncating gives
// INT64_MAX without one.
const ConversionCase kConversionCases[] = {
    {"+0 gives zero", kPlusZero, 0, 0, 0, 0},
    {"minus zero gives zero", kMinusZero, 0, 0, 0, 0},
    {"half rounds to even zero", kHalfValue, 0, 0, 0, 0},
    {"minus a half rounds to even zero", V(0xBFFE, kIntegerBit), 0, 0, 0, 0},
    {"just above a half rounds up", V(0x3FFE, kIntegerBit | 1), 1, 0, 0, 0},
    {"one and a half rounds to two", V(0x3FFF, 0xC000000000000000), 2, 0, 1, 0},
    {"minus one and a half rounds to minus two", V(0xBFFF, 0xC000000000000000), -2, 0, -1, 0},
    {"two and a half rounds to two", V(0x4000, 0xA000000000000000), 2, 0, 2, 0},
    {"three and a half rounds to four", V(0x4000, 0xE000000000000000), 4, 0, 3, 0},
    {"minus two and a half rounds to minus two", V(0xC000, 0xA000000000000000), -2, 0, -2, 0},
    {"minus three quarters", V(0xBFFE, 0xC000000000000000), -1, 0, 0, 0},
    {"2^53 + 1 is exact", V(0x4034, kIntegerBit | 0x400), (std::int64_t{1} << 53) + 1, 0,
     (std::int64_t{1} << 53) + 1, 0},
    {"2^62 and a half rounds to even", V(0x403D, kIntegerBit | 1), std::int64_t{1} << 62, 0,
     std::int64_t{1} << 62, 0},
    {"2^62 and one and a half rounds up", V(0x403D, kIntegerBit | 3), (std::int64_t{1} << 62) + 2, 0,
     (std::int64_t{1} << 62) + 1, 0},
    {"largest int64", V(0x403D, ~U64{0} - 1), INT64_MAX, 0, INT64_MAX, 0},
    {"2^63 - 1/2 rounds out of range", V(0x403D, ~U64{0}), INT64_MIN, kInvalid, INT64_MAX, 0},
    {"2^63 is out of range", V(0x403E, kIntegerBit), INT64_MIN, kInvalid, INT64_MIN, kInvalid},
    {"-2^63 fits", V(0xC03E, kIntegerBit), INT64_MIN, 0, INT64_MIN, 0},
    {"-(2^63 - 1/2) rounds to -2^63", V(0xC03D, ~U64{0}), INT64_MIN, 0, INT64_MIN + 1, 0},
    {"-2^63 - 1 is out of range", V(0xC03E, kIntegerBit | 1), INT64_MIN, kInvalid, INT64_MIN, kInvalid},
    {"2^64 is out of range", V(0x403F, kIntegerBit), INT64_MIN, kInvalid, INT64_MIN, kInvalid},
    {"largest finite is out of range", kMaxFinite, INT64_MIN, kInvalid, INT64_MIN, kInvalid},
    {"infinity is invalid", kMinusInf, INT64_MIN, kInvalid, INT64_MIN, kInvalid},
    {"quiet NaN is invalid", kQuietNaN, INT64_MIN, kInvalid, INT64_MIN, kInvalid},
    {"signalling NaN is invalid", kSignallingNaN, INT64_MIN, kInvalid, INT64_MIN, kInvalid},
    {"negative subnormal gives zero", V(0x8000, 1), 0, 0, 0, 0},
    {"unnormal one half is invalid", kUnnormalHalf, INT64_MIN, kInvalid, INT64_MIN, kInvalid},
    {"unnormal in the integer range is invalid", V(0x403D, 0x4000000000000000), INT64_MIN, kInvalid,
     INT64_MIN, kInvalid},
    {"pseudo-zero is invalid", kPseudoZero, INT64_MIN, kInvalid, INT64_MIN, kInvalid},
    {"pseudo-infinity is invalid", kPseudoInfinity, INT64_MIN, kInvalid, INT64_MIN, kInvalid},
    {"pseudo-NaN is invalid", kPseudoNaN, INT64_MIN, kInvalid, INT64_MIN, kInvalid},
    {"pseudo-denormal gives zero", V(0x8000, kIntegerBit | 5), 0, 0, 0, 0},
};

void PrintTo(const ConversionCase &c, std::ostream *os) { *os << c.scenario; }

// Each x87 store of one conversion, and the soft function.
struct ConversionForms {
    const char *name;
    IntOutcome (*soft)(Extended a);
    // Pairs of the instruction's name and its function; a span, so that rounding can have one
    // store and truncating two.
    std::span<const std::pair<const char *, IntOutcome (*)(Extended)>> x87;
};

const std::pair<const char *, IntOutcome (*)(Extended)> kRoundingStores[] = {{"fistp", X87RoundToInt64}};
// Both ways of truncating have to give the same integers and flags.
const std::pair<const char *, IntOutcome (*)(Extended)> kTruncatingStores[] = {
    {"fisttp", X87TruncByFisttp},
    {"fistp, truncating control word", X87TruncByFistp},
};

// Named objects at namespace scope, because CheckConversion takes them by reference as template
// arguments.
const ConversionForms kRoundToInt64{"RoundToInt64", SoftRoundToInt64, kRoundingStores};
const ConversionForms kTruncToInt64{"TruncToInt64", SoftTruncToInt64, kTruncatingStores};

// Checks one value against all x87 stores of a conversion and then against the soft function, with
// the same expected outcome for all of them.
void ExpectConversion(const ConversionForms &forms, Extended value, IntOutcome expected)
{
    for (const auto &[name, store] : forms.x87) {
        const IntOutcome x87 = store(value);
        EXPECT_TRUE(Same(x87, expected)) << forms.name << " " << Describe(value) << "\n  x87 by " << name
                                         << ": " << Describe(x87) << "\n  expected " << Describe(expected);
    }
    const IntOutcome soft = forms.soft(value);
    EXPECT_TRUE(Same(soft, expected)) << forms.name << " " << Describe(value) << "\n  soft     "
                                      << Describe(soft) << "\n  expected " << Describe(expected);
}

class NamedConversion : public ::testing::TestWithParam<ConversionCase> {};

// Each row is run through both conversions, so one value shows where rounding and truncating part.
TEST_P(NamedConversion, GivesTheKnownIntegersOnTheX87AndInSoftware)
{
    const ConversionCase &c = GetParam();
    ExpectConversion(kRoundToInt64, c.value, {c.rounded, c.roundedFlags});
    ExpectConversion(kTruncToInt64, c.value, {c.truncated, c.truncatedFlags});
}

INSTANTIATE_TEST_SUITE_P(Scenarios, NamedConversion, ::testing::ValuesIn(kConversionCases),
                         [](const auto &info) { return ScenarioName(info.param.scenario); });

// Truncating with fistp needs another rounding mode in the control word. If that stayed in place,
// later operations in this thread would truncate too, and the judge would be wrong without notice.
TEST(TruncatingStore, ByFistpPutsTheControlWordBack)
{
    const std::uint16_t before = X87ControlWord();
    // Goes through all the rows, so the invalid conversions, which produce no proper integer, are
    // covered as well.
    for (const ConversionCase &c : kConversionCases) {
        X87TruncByFistp(c.value);
        // Fatal, because once the control word is wrong the checks after it mean nothing.
        ASSERT_EQ(X87ControlWord(), before) << std::hex << "after " << c.scenario;
    }
}

TEST(TruncatingStore, ByFisttpExactlyWhereTheProcessorHasSse3)
{
    // Fills the processor data that __builtin_cpu_supports reads.
    __builtin_cpu_init();
    // The fisttp instruction came with SSE3, so that feature bit is the independent answer the x87
    // path's own detection must match.
    EXPECT_EQ(x87::processorHasFisttp, __builtin_cpu_supports("sse3") != 0);
}

// No flags here: a 64-bit integer always fits the significand, so the conversion is exact.
struct FromIntCase {
    const char *scenario;
    std::int64_t n;
    Extended expected;
};

// The int32 edges go through the 64-bit conversion. For example 2^31 - 1 is 31 ones starting at
// 2^30: field 0x401D and mantissa 0xFFFFFFFE00000000.
const FromIntCase kFromIntCases[] = {
    {"zero is +0", 0, kPlusZero},
    {"one", 1, kOne},
    {"minus one", -1, kMinusOne},
    {"three", 3, kThree},
    {"largest int64", INT64_MAX, V(0x403D, ~U64{0} - 1)},
    {"smallest int64", INT64_MIN, V(0xC03E, kIntegerBit)},
    {"smallest int32", INT32_MIN, V(0xC01E, kIntegerBit)},
    {"largest int32", INT32_MAX, V(0x401D, 0xFFFFFFFE00000000)},
};

void PrintTo(const FromIntCase &c, std::ostream *os) { *os << c.scenario; }

class NamedFromInt : public ::testing::TestWithParam<FromIntCase> {};

// Compares bits only, which also makes sure that 0 becomes +0 and not -0.
TEST_P(NamedFromInt, GivesTheKnownBitsOnTheX87AndInSoftware)
{
    const FromIntCase &c = GetParam();
    EXPECT_TRUE(SameBits(X87FromInt64(c.n), c.expected))
        << c.n << ": x87 " << Describe(X87FromInt64(c.n)) << ", expected " << Describe(c.expected);
    EXPECT_TRUE(SameBits(vrh::soft::FromInt64(c.n), c.expected))
        << c.n << ": soft " << Describe(vrh::soft::FromInt64(c.n)) << ", expected " << Describe(c.expected);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, NamedFromInt, ::testing::ValuesIn(kFromIntCases),
                         [](const auto &info) { return ScenarioName(info.param.scenario); });

struct ComparisonCase {
    const char *scenario;
    Extended a, b;
    // All three false with no flags means that a is the greater one; all three false with the
    // invalid flag in the ordered comparisons means unordered.
    bool equal, less, lessEqual;
    // Kept apart from the ordered flags because a quiet NaN raises invalid only in Less and
    // LessEqual, while a signalling NaN or an unsupported encoding raises it in Equal too.
    unsigned equalFlags;   // of the quiet comparison
    unsigned orderedFlags; // of the ordered ones
};

// Numbers compare by value and not by encoding: the two zeros are equal, and a pseudo-denormal
// equals the smallest normal. The unsupported encodings are unordered even against themselves.
const ComparisonCase kComparisonCases[] = {
    {"+0 equals -0", kPlusZero, kMinusZero, true, false, true, 0, 0},
    {"-0 equals +0", kMinusZero, kPlusZero, true, false, true, 0, 0},
    {"quiet NaN: unequal quietly, unordered and invalid", kOne, kQuietNaN, false, false, false, 0, kInvalid},
    {"NaN is not equal to itself", kQuietNaN, kQuietNaN, false, false, false, 0, kInvalid},
    {"signalling NaN is invalid in every comparison", kSignallingNaN, kOne, false, false, false, kInvalid,
     kInvalid},
    {"minus infinity below the most negative finite", kMinusInf, V(0xFFFE, ~U64{0}), false, true, true, 0, 0},
    {"zero below the smallest subnormal", kPlusZero, kMinSubnormal, false, true, true, 0, 0},
    {"negative subnormal below minus zero", V(0x8000, 1), kMinusZero, false, true, true, 0, 0},
    {"largest subnormal below the smallest normal", kMaxSubnormal, kMinNormal, false, true, true, 0, 0},
    {"one ulp apart", V(0x3FFF, kIntegerBit | 1), kOne, false, false, false, 0, 0},
    {"negatives order by magnitude reversed", V(0xC000, kIntegerBit), kMinusOne, false, true, true, 0, 0},
    {"infinity equals itself", kPlusInf, kPlusInf, true, false, true, 0, 0},
    {"pseudo-denormal equals the smallest normal", kPseudoDenormal, kMinNormal, true, false, true, 0, 0},
    {"largest subnormal below a pseudo-denormal", kMaxSubnormal, kPseudoDenormal, false, true, true, 0, 0},
    {"negative pseudo-denormal below minus zero", V(0x8000, kIntegerBit | 7), kMinusZero, false, true, true,
     0, 0},
    {"unnormal is invalid even against itself", kUnnormalHalf, kUnnormalHalf, false, false, false, kInvalid,
     kInvalid},
    {"unnormal against the value it spells", kUnnormalHalf, kHalfValue, false, false, false, kInvalid,
     kInvalid},
    {"pseudo-zero is not zero", kPseudoZero, kPlusZero, false, false, false, kInvalid, kInvalid},
    {"pseudo-infinity is not infinity", kPlusInf, kPseudoInfinity, false, false, false, kInvalid, kInvalid},
    {"pseudo-NaN is invalid", kOne, kPseudoNaN, false, false, false, kInvalid, kInvalid},
};

void PrintTo(const ComparisonCase &c, std::ostream *os) { *os << c.scenario; }

class NamedComparison : public ::testing::TestWithParam<ComparisonCase> {};

TEST_P(NamedComparison, GivesTheKnownAnswersAndFlagsOnTheX87AndInSoftware)
{
    const ComparisonCase &c = GetParam();
    // In the order of kComparisonKinds, which the loop walks with the same index; the two ordered
    // comparisons share their flags.
    const Answer expected[] = {{c.equal, c.equalFlags}, {c.less, c.orderedFlags}, {c.lessEqual, c.orderedFlags}};
    for (std::size_t k = 0; k < std::size(kComparisonKinds); ++k) {
        const ComparisonKind &kind = kComparisonKinds[k];
        const std::string operands = std::string(kind.name) + " " + Describe(c.a) + ", " + Describe(c.b);
        for (const ComparisonForm &form : kind.forms) {
            const Answer x87 = form.answer(c.a, c.b);
            EXPECT_TRUE(Same(x87, expected[k])) << operands << "\n  x87 by " << form.name << ": "
                                                << Describe(x87) << "\n  expected " << Describe(expected[k]);
        }
        // The soft function of the same kind is held to the same answer as the x87 forms above.
        const Answer soft = kind.soft(c.a, c.b);
        EXPECT_TRUE(Same(soft, expected[k])) << operands << "\n  soft     " << Describe(soft) << "\n  expected "
                                             << Describe(expected[k]);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, NamedComparison, ::testing::ValuesIn(kComparisonCases),
                         [](const auto &info) { return ScenarioName(info.param.scenario); });

// ---------------------------------------------------------------------------
// Generated runs, one per operation.

struct GeneratedRun {
    const char *operation;
    std::string (*check)(Rng &rng); // a mismatch, or empty
};

// One generated pair of operands judged by each x87 form. The soft result is computed once, and
// the first form that disagrees ends the check, so a pair counts as one mismatch at most.
template <Op op>
std::string CheckBinary(Rng &rng)
{
    const auto operands = BinaryOperands(op, rng);
    const Extended a = operands.first, b = operands.second;
    const Outcome soft = SoftBinary(op, a, b);
    for (const BinaryForm &form : FormsOf(op)) {
        std::string mismatch =
            Mismatch(form.name, form.compute(a, b), soft, [&] { return Describe(a) + ", " + Describe(b); });
        if (!mismatch.empty())
            return mismatch;
    }
    return {};
}

// The forms are a template argument, so each instance is a plain function without captures and
// fits the pointer that RunGenerated takes.
template <const ConversionForms &forms>
std::string CheckConversion(Rng &rng)
{
    const Extended a = IntegerishOperand(rng);
    const IntOutcome soft = forms.soft(a);
    for (const auto &[name, store] : forms.x87) {
        std::string mismatch = Mismatch(name, store(a), soft, [&] { return Describe(a); });
        if (!mismatch.empty())
            return mismatch;
    }
    return {};
}

std::string CheckFromInt64(Rng &rng)
{
    const std::int64_t n = RandomInt64(rng);
    // Both outcomes carry flags 0, so only the bits are compared, through the same Mismatch as
    // everything else.
    return Mismatch("fild", Outcome{X87FromInt64(n), 0}, Outcome{vrh::soft::FromInt64(n), 0},
                    [&] { return std::to_string(n); });
}

std::string CheckFromInt32(Rng &rng)
{
    static constexpr std::int32_t kEdges[] = {0, 1, -1, INT32_MAX, INT32_MIN, INT32_MIN + 1};
    // Sign-extended right shifts by 32 to 63 leave a value that fits 32 bits, so the cast loses
    // nothing, and all magnitudes down to 0 and -1 occur.
    const auto n = rng.Below(8) == 0
                       ? kEdges[rng.Below(6)]
                       : static_cast<std::int32_t>(static_cast<std::int64_t>(rng.Next()) >> rng.Range(32, 63));
    // The soft side has the 64-bit conversion to answer with: n is widened to it and must give the
    // same bits as the x87's 32-bit load.
    return Mismatch("fild", Outcome{X87FromInt32(n), 0}, Outcome{vrh::soft::FromInt64(n), 0},
                    [&] { return std::to_string(n); });
}

// Puts one pair through Equal, Less and LessEqual in turn, so the three answers are checked on the
// same operands.
std::string CheckComparisons(Rng &rng)
{
    const auto operands = ComparisonOperands(rng);
    const Extended a = operands.first, b = operands.second;
    for (const ComparisonKind &kind : kComparisonKinds) {
        const Answer soft = kind.soft(a, b);
        for (const ComparisonForm &form : kind.forms) {
            std::string mismatch = Mismatch(form.name, form.answer(a, b), soft, [&] {
                return std::string(kind.name) + " " + Describe(a) + ", " + Describe(b);
            });
            if (!mismatch.empty())
                return mismatch;
        }
    }
    return {};
}

void PrintTo(const GeneratedRun &run, std::ostream *os) { *os << run.operation; }

// The name serves twice: as the test's name, taken over unchanged and so limited to letters,
// digits and underscores, and as input to SeedFor, so renaming an operation changes its operands.
const GeneratedRun kGeneratedRuns[] = {
    {"Add", CheckBinary<Op::Add>},
    {"Sub", CheckBinary<Op::Sub>},
    {"Mul", CheckBinary<Op::Mul>},
    {"Div", CheckBinary<Op::Div>},
    {"RoundToInt64", CheckConversion<kRoundToInt64>},
    {"TruncToInt64", CheckConversion<kTruncToInt64>},
    {"FromInt64", CheckFromInt64},
    {"FromInt32", CheckFromInt32},
    {"Comparisons", CheckComparisons},
};

class GeneratedAgainstX87 : public ::testing::TestWithParam<GeneratedRun> {};

// Each operation has the full time budget to itself, so the suite takes about the number of rows
// times VRH_DIFF_SECONDS.
TEST_P(GeneratedAgainstX87, AgreesForTheWholeTimeBudget)
{
    RunGenerated(GetParam().operation, GetParam().check);
}

INSTANTIATE_TEST_SUITE_P(Operations, GeneratedAgainstX87, ::testing::ValuesIn(kGeneratedRuns),
                         [](const auto &info) { return std::string(info.param.operation); });

} // namespace
