// The portable extended arithmetic (model/soft_extended) against the x87
// itself: named cases with known bits first, then time-bounded runs of
// generated operands aimed at rounding ties, the overflow and underflow
// thresholds, subnormals, zeros, infinities and NaNs. Every result is
// compared in all 80 bits, together with the invalid, divide-by-zero and
// overflow flags.
//
// Environment: VRH_DIFF_SECONDS (seconds per operation, default 3) and
// VRH_DIFF_SEED (the base seed, default fixed; decimal or 0x-hex).
#include "model/soft_extended.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <utility>

#if !defined(__x86_64__)
#error "the differential test needs the x87 of an x86-64 processor as its judge"
#endif

namespace {

using vrh::soft::Extended;
using U64 = std::uint64_t;

constexpr unsigned kInvalid = vrh::soft::kInvalid;
constexpr unsigned kDivideByZero = vrh::soft::kDivideByZero;
constexpr unsigned kOverflow = vrh::soft::kOverflow;
// IE, ZE and OE of the status word; DE, UE, PE and the rest are not compared.
constexpr unsigned kComparedFlags = 0x0Du;
constexpr unsigned kStackFault = 0x40u;

constexpr int kBias = 16383;
constexpr U64 kIntegerBit = U64{1} << 63;
constexpr U64 kQuietBit = U64{1} << 62;

// ---------------------------------------------------------------------------
// Printing

std::string Hex(Extended x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%04X:%016" PRIX64, x.signExponent, x.mantissa);
    return text;
}

long double ToLongDouble(Extended x)
{
    long double v;
    std::memset(&v, 0, sizeof v);
    std::memcpy(&v, &x.mantissa, 8);
    std::memcpy(reinterpret_cast<char *>(&v) + 8, &x.signExponent, 2);
    return v;
}

std::string Describe(Extended x)
{
    char text[96];
    std::snprintf(text, sizeof text, "%s (%La)", Hex(x).c_str(), ToLongDouble(x));
    return text;
}

bool SameBits(Extended a, Extended b)
{
    return a.mantissa == b.mantissa && a.signExponent == b.signExponent;
}

// ---------------------------------------------------------------------------
// The judge: the x87, through volatile asm with every operand in memory, so
// that the compiler can neither fold nor move the operation. The status word
// is cleared after the loads and read right after the operation.

struct Outcome {
    Extended value;
    unsigned flags;
};

struct IntOutcome {
    std::int64_t value;
    unsigned flags;
};

std::uint16_t X87ControlWord()
{
    std::uint16_t cw;
    asm volatile("fnstcw %0" : "=m"(cw));
    return cw;
}

enum class Op { Add, Sub, Mul, Div };

const char *OpName(Op op)
{
    switch (op) {
    case Op::Add: return "Add";
    case Op::Sub: return "Sub";
    case Op::Mul: return "Mul";
    case Op::Div: return "Div";
    }
    return "?";
}

// st(0) = a, st(1) = b, then st(0) = st(0) op st(1): a op b.
#define VRH_X87_BINARY(instruction)                                                       \
    asm volatile("fldt %[b]\n\t"                                                          \
                 "fldt %[a]\n\t"                                                          \
                 "fnclex\n\t" instruction " %%st(1), %%st\n\t"                            \
                 "fnstsw %[status]\n\t"                                                   \
                 "fstpt %[r]\n\t"                                                         \
                 "fstp %%st(0)"                                                           \
                 : [r] "=m"(r), [status] "=m"(status)                                     \
                 : [a] "m"(a), [b] "m"(b)                                                 \
                 : "st", "st(1)", "memory")

Outcome X87Binary(Op op, Extended a, Extended b)
{
    Extended r{};
    std::uint16_t status = 0;
    switch (op) {
    case Op::Add: VRH_X87_BINARY("fadd"); break;
    case Op::Sub: VRH_X87_BINARY("fsub"); break;
    case Op::Mul: VRH_X87_BINARY("fmul"); break;
    case Op::Div: VRH_X87_BINARY("fdiv"); break;
    }
    // A stack fault would mean the harness itself is broken.
    EXPECT_EQ(status & kStackFault, 0u) << "x87 stack fault";
    return {r, status & kComparedFlags};
}

#undef VRH_X87_BINARY

IntOutcome X87RoundToInt64(Extended a)
{
    std::int64_t r = 0;
    std::uint16_t status = 0;
    asm volatile("fldt %[a]\n\t"
                 "fnclex\n\t"
                 "fistpll %[r]\n\t"
                 "fnstsw %[status]"
                 : [r] "=m"(r), [status] "=m"(status)
                 : [a] "m"(a)
                 : "st", "memory");
    EXPECT_EQ(status & kStackFault, 0u) << "x87 stack fault";
    return {r, status & kComparedFlags};
}

IntOutcome X87TruncToInt64(Extended a)
{
    std::int64_t r = 0;
    std::uint16_t status = 0;
    asm volatile("fldt %[a]\n\t"
                 "fnclex\n\t"
                 "fisttpll %[r]\n\t"
                 "fnstsw %[status]"
                 : [r] "=m"(r), [status] "=m"(status)
                 : [a] "m"(a)
                 : "st", "memory");
    EXPECT_EQ(status & kStackFault, 0u) << "x87 stack fault";
    return {r, status & kComparedFlags};
}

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

struct Comparison {
    bool equal, less, lessEqual;
    bool operator==(const Comparison &) const = default;
};

// The C++ comparisons on long double, each on values the compiler cannot see.
Comparison X87Compare(Extended a, Extended b)
{
    long double x = ToLongDouble(a), y = ToLongDouble(b);
    asm volatile("" : "+m"(x), "+m"(y));
    return {x == y, x < y, x <= y};
}

// ---------------------------------------------------------------------------
// The soft side, in the same shapes.

Outcome SoftBinary(Op op, Extended a, Extended b)
{
    unsigned flags = 0;
    Extended r{};
    switch (op) {
    case Op::Add: r = vrh::soft::Add(a, b, flags); break;
    case Op::Sub: r = vrh::soft::Sub(a, b, flags); break;
    case Op::Mul: r = vrh::soft::Mul(a, b, flags); break;
    case Op::Div: r = vrh::soft::Div(a, b, flags); break;
    }
    return {r, flags};
}

IntOutcome SoftRoundToInt64(Extended a)
{
    unsigned flags = 0;
    const std::int64_t r = vrh::soft::RoundToInt64(a, flags);
    return {r, flags};
}

IntOutcome SoftTruncToInt64(Extended a)
{
    unsigned flags = 0;
    const std::int64_t r = vrh::soft::TruncToInt64(a, flags);
    return {r, flags};
}

Comparison SoftCompare(Extended a, Extended b)
{
    return {vrh::soft::Equal(a, b), vrh::soft::Less(a, b), vrh::soft::LessEqual(a, b)};
}

std::string Describe(Outcome o)
{
    char flags[32];
    std::snprintf(flags, sizeof flags, " flags 0x%02X", o.flags);
    return Describe(o.value) + flags;
}

std::string Describe(IntOutcome o)
{
    char text[64];
    std::snprintf(text, sizeof text, "%" PRId64 " (0x%016" PRIX64 ") flags 0x%02X", o.value,
                  static_cast<U64>(o.value), o.flags);
    return text;
}

std::string Describe(Comparison c)
{
    return std::string("== ") + (c.equal ? "true" : "false") + ", < " + (c.less ? "true" : "false") +
           ", <= " + (c.lessEqual ? "true" : "false");
}

bool Same(Outcome a, Outcome b) { return SameBits(a.value, b.value) && a.flags == b.flags; }
bool Same(IntOutcome a, IntOutcome b) { return a.value == b.value && a.flags == b.flags; }
bool Same(Comparison a, Comparison b) { return a == b; }

// ---------------------------------------------------------------------------
// Named values

constexpr Extended V(std::uint16_t signExponent, U64 mantissa) { return {mantissa, signExponent}; }

constexpr Extended kPlusZero = V(0x0000, 0);
constexpr Extended kMinusZero = V(0x8000, 0);
constexpr Extended kOne = V(0x3FFF, kIntegerBit);
constexpr Extended kMinusOne = V(0xBFFF, kIntegerBit);
constexpr Extended kTwo = V(0x4000, kIntegerBit);
constexpr Extended kThree = V(0x4000, 0xC000000000000000);
constexpr Extended kHalfValue = V(0x3FFE, kIntegerBit);
constexpr Extended kPlusInf = V(0x7FFF, kIntegerBit);
constexpr Extended kMinusInf = V(0xFFFF, kIntegerBit);
constexpr Extended kDefaultNaN = V(0xFFFF, 0xC000000000000000);
constexpr Extended kMaxFinite = V(0x7FFE, ~U64{0});
constexpr Extended kMinNormal = V(0x0001, kIntegerBit);
constexpr Extended kMaxSubnormal = V(0x0000, ~U64{0} >> 1);
constexpr Extended kMinSubnormal = V(0x0000, 1);
constexpr Extended kJustBelowOne = V(0x3FFE, ~U64{0}); // 1 - 2^-64
constexpr Extended kQuietNaN = V(0x7FFF, 0xC000000000001234);
constexpr Extended kSignallingNaN = V(0x7FFF, 0x8000000000001234);

// ---------------------------------------------------------------------------
// Operand generators

class Rng {
public:
    explicit Rng(U64 seed) : state_(seed) {}
    U64 Next()
    {
        U64 z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    unsigned Below(unsigned n) { return static_cast<unsigned>(Next() % n); }
    int Range(int lo, int hi) { return lo + static_cast<int>(Below(static_cast<unsigned>(hi - lo + 1))); }
    unsigned Sign() { return static_cast<unsigned>(Next() >> 63); }

private:
    U64 state_;
};

constexpr int kMinSubnormalPower = -16445; // 2^-16445, the smallest subnormal
constexpr int kMinNormalPower = -16382;
constexpr int kMaxPower = 16383; // the largest finite is just below 2^16384

// sign * mantissa * 2^(power - 63) for a mantissa with bit 63 set: bits below
// the subnormal grid are cut off, beyond the largest finite it is infinity.
Extended Compose(unsigned sign, int power, U64 mantissa)
{
    const int field = power + kBias;
    const auto top = static_cast<std::uint16_t>(sign << 15);
    if (field >= 0x7FFF)
        return V(top | 0x7FFF, kIntegerBit);
    if (field >= 1)
        return V(static_cast<std::uint16_t>(top | field), mantissa);
    const int shift = 1 - field;
    return V(top, shift >= 64 ? 0 : mantissa >> shift);
}

// sign * integer * 2^scale.
Extended ComposeInteger(unsigned sign, U64 integer, int scale)
{
    if (integer == 0)
        return V(static_cast<std::uint16_t>(sign << 15), 0);
    const int lz = __builtin_clzll(integer);
    return Compose(sign, 63 - lz + scale, integer << lz);
}

// An odd number of exactly `bits` bits (1..64).
U64 OddOfWidth(Rng &rng, int bits)
{
    const U64 top = U64{1} << (bits - 1);
    const U64 mask = bits == 64 ? ~U64{0} : (U64{1} << bits) - 1;
    return (rng.Next() & mask) | top | 1;
}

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
        return OddOfWidth(rng, bits) << (64 - bits); // few significant bits
    }
    default: return kIntegerBit | (U64{1} << rng.Below(63)) | (U64{1} << rng.Below(63));
    }
}

int RandomPower(Rng &rng)
{
    switch (rng.Below(7)) {
    case 0: return rng.Range(kMinSubnormalPower - 2, kMaxPower);
    case 1: return rng.Range(-70, 70);
    case 2: return kMinNormalPower + rng.Range(-66, 3);
    case 3: return kMaxPower - rng.Range(0, 3);
    case 4: return rng.Range(-12, 12);
    default: return rng.Range(kMinNormalPower, kMaxPower);
    }
}

Extended Special(Rng &rng)
{
    const unsigned sign = rng.Sign();
    const auto top = static_cast<std::uint16_t>(sign << 15);
    switch (rng.Below(10)) {
    case 0: return V(top, 0);
    case 1: return V(top | 0x7FFF, kIntegerBit);
    case 2: return V(top | 0x7FFF, kIntegerBit | kQuietBit | (rng.Next() >> rng.Range(2, 63)));
    case 3: {
        U64 payload = rng.Next() >> rng.Range(2, 63);
        if (payload == 0)
            payload = 1;
        return V(top | 0x7FFF, kIntegerBit | payload); // signalling
    }
    case 4: return kDefaultNaN;
    case 5: return V(top | 0x7FFE, ~U64{0});
    case 6: return V(top | 0x0001, kIntegerBit);
    case 7: return V(top, ~U64{0} >> 1);
    case 8: return V(top, 1);
    default: return V(top | 0x3FFF, kIntegerBit);
    }
}

Extended Subnormal(Rng &rng)
{
    U64 m = (rng.Next() >> 1) >> rng.Below(63);
    return V(static_cast<std::uint16_t>(rng.Sign() << 15), m == 0 ? 1 : m);
}

Extended RandomOperand(Rng &rng)
{
    const unsigned pick = rng.Below(100);
    if (pick < 8)
        return Special(rng);
    if (pick < 18)
        return Subnormal(rng);
    return Compose(rng.Sign(), RandomPower(rng), RandomMantissa(rng));
}

int AlignmentDistance(Rng &rng)
{
    static constexpr int kDistances[] = {0, 1, 2, 3, 62, 63, 64, 65, 66, 67, 126, 127, 128, 129};
    if (rng.Below(4) == 0)
        return rng.Range(0, 200);
    return kDistances[rng.Below(sizeof kDistances / sizeof kDistances[0])];
}

// A power for a result: near the thresholds more often than not.
int TargetPower(Rng &rng)
{
    switch (rng.Below(6)) {
    case 0: return kMinNormalPower + rng.Range(-3, 2);
    case 1: return kMinNormalPower + rng.Range(-66, 0); // subnormal results
    case 2: return kMinSubnormalPower + rng.Range(-2, 1);
    case 3: return kMaxPower + rng.Range(-1, 1);
    case 4: return rng.Range(-20, 20);
    default: return rng.Range(kMinSubnormalPower, kMaxPower);
    }
}

// Operands for a binary operation, mixing: independent operands; the second
// aligned against the first at chosen distances (sums with the guard bits,
// halfway points and borrows); the results aimed at the thresholds; and
// constructed exact products and quotients with halfway or exact results.
std::pair<Extended, Extended> BinaryOperands(Op op, Rng &rng)
{
    switch (rng.Below(5)) {
    case 0: return {RandomOperand(rng), RandomOperand(rng)};
    case 1: {
        const int power = RandomPower(rng);
        const Extended a = Compose(rng.Sign(), power, RandomMantissa(rng));
        const Extended b = Compose(rng.Sign(), power - AlignmentDistance(rng), RandomMantissa(rng));
        return rng.Below(2) ? std::pair{a, b} : std::pair{b, a};
    }
    case 2: {
        // Odd mantissas whose product needs about 65 bits: with exactly 65
        // the last bit is half a unit, a tie.
        const int t1 = rng.Range(1, 64);
        const int t2 = std::max(1, std::min(64, 65 - t1 + rng.Range(-1, 1)));
        const U64 x = OddOfWidth(rng, t1), y = OddOfWidth(rng, t2);
        if (op == Op::Div || op == Op::Mul) {
            const int target = TargetPower(rng);
            if (op == Op::Mul) {
                const int pa = rng.Range(std::max(kMinSubnormalPower, target - kMaxPower),
                                         std::min(kMaxPower, target - kMinSubnormalPower));
                return {Compose(rng.Sign(), pa, x << (64 - t1)),
                        Compose(rng.Sign(), target - pa, y << (64 - t2))};
            }
            // a = q * b exactly, for a quotient q of few enough bits.
            const int tq = rng.Range(1, 63);
            const int tb = rng.Range(1, 64 - tq);
            const U64 q = OddOfWidth(rng, tq), b = OddOfWidth(rng, tb);
            U64 product = q * b;
            if (rng.Below(4) == 0)
                product += rng.Below(2) ? 1 : -1; // next to an exact quotient
            const int pb = rng.Range(std::max(kMinSubnormalPower, kMinSubnormalPower - target),
                                     std::min(kMaxPower, kMaxPower - target));
            const int scaleB = pb - (tb - 1);
            const int scaleQ = target - (tq - 1);
            return {ComposeInteger(rng.Sign(), product, scaleQ + scaleB),
                    ComposeInteger(rng.Sign(), b, scaleB)};
        }
        // Sums: a power of two or a full mantissa against a value of one
        // or two bits at the guard positions.
        const int power = RandomPower(rng);
        const Extended a = Compose(rng.Sign(), power, rng.Below(2) ? x << (64 - t1) : kIntegerBit);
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
            return {a, Compose(rng.Sign(), target - AlignmentDistance(rng) % 4, mb)};
        }
        case Op::Mul: {
            const int pa = rng.Range(std::max(kMinSubnormalPower, target - kMaxPower),
                                     std::min(kMaxPower, target - kMinSubnormalPower));
            return {Compose(rng.Sign(), pa, ma), Compose(rng.Sign(), target - pa, mb)};
        }
        case Op::Div: {
            const int pb = rng.Range(std::max(kMinSubnormalPower, kMinSubnormalPower - target),
                                     std::min(kMaxPower, kMaxPower - target));
            return {Compose(rng.Sign(), target + pb, ma), Compose(rng.Sign(), pb, mb)};
        }
        }
        return {};
    }
    default: {
        // A special value on either side.
        const Extended s = Special(rng);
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
    case 0: return Compose(sign, rng.Range(-3, 66), RandomMantissa(rng));
    case 1: {
        static constexpr U64 kMantissas[] = {kIntegerBit,     kIntegerBit + 1, kIntegerBit + 2,
                                             kIntegerBit + 3, ~U64{0},         ~U64{0} - 1,
                                             ~U64{0} - 2,     ~U64{0} - 3};
        const U64 m = rng.Below(3) ? kMantissas[rng.Below(8)] : rng.Next() | kIntegerBit;
        return Compose(sign, rng.Range(60, 64), m);
    }
    case 2: {
        // n + 1/2, n + 1/4, n + 3/4 ...
        const int fractionBits = rng.Range(1, 3);
        const U64 n = (rng.Next() >> fractionBits) >> rng.Below(64 - fractionBits);
        return ComposeInteger(sign, n | 1, -fractionBits);
    }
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
    if (rng.Below(8) == 0)
        return kEdges[rng.Below(sizeof kEdges / sizeof kEdges[0])];
    const auto n = static_cast<std::int64_t>(rng.Next() >> rng.Below(64));
    return rng.Sign() ? n : -n;
}

// The next larger or smaller magnitude of the same sign (NaNs, infinities
// and zeros stay as they are).
Extended Neighbour(Extended x, Rng &rng)
{
    const unsigned field = x.signExponent & 0x7FFFu;
    const auto sign = static_cast<std::uint16_t>(x.signExponent & 0x8000u);
    if (field == 0x7FFF || (field == 0 && x.mantissa == 0))
        return x;
    if (rng.Below(2)) {
        if (x.mantissa == ~U64{0})
            return V(static_cast<std::uint16_t>(x.signExponent + 1), kIntegerBit);
        if (field == 0 && x.mantissa == ~U64{0} >> 1)
            return V(sign | 1, kIntegerBit);
        return V(x.signExponent, x.mantissa + 1);
    }
    if (field == 1 && x.mantissa == kIntegerBit)
        return V(sign, ~U64{0} >> 1);
    if (field > 1 && x.mantissa == kIntegerBit)
        return V(static_cast<std::uint16_t>(x.signExponent - 1), ~U64{0});
    return V(x.signExponent, x.mantissa - 1);
}

std::pair<Extended, Extended> ComparisonOperands(Rng &rng)
{
    Extended a = rng.Below(4) ? RandomOperand(rng) : Special(rng);
    switch (rng.Below(5)) {
    case 0: return {a, a};
    case 1: return {a, V(a.signExponent ^ 0x8000, a.mantissa)};
    case 2: return rng.Below(2) ? std::pair{a, Neighbour(a, rng)} : std::pair{Neighbour(a, rng), a};
    case 3: return {a, Special(rng)};
    default: return {a, RandomOperand(rng)};
    }
}

// ---------------------------------------------------------------------------
// Time-bounded generated runs

U64 BaseSeed()
{
    if (const char *text = std::getenv("VRH_DIFF_SEED"))
        return std::strtoull(text, nullptr, 0);
    return 0x5EED0F87AB1E5EEDu;
}

double SecondsPerOperation()
{
    if (const char *text = std::getenv("VRH_DIFF_SECONDS")) {
        const double s = std::strtod(text, nullptr);
        if (s > 0)
            return s;
    }
    return 3.0;
}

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
    ASSERT_EQ(X87ControlWord() & 0x0F3F, 0x033F) << "x87 not at 64-bit precision, nearest, all masked";
    const U64 seed = SeedFor(operation);
    Rng rng(seed);
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(SecondsPerOperation());
    int mismatches = 0;
    U64 iteration = 0;
    for (; mismatches < 8; ++iteration) {
        if ((iteration & 255) == 0 && std::chrono::steady_clock::now() >= deadline)
            break;
        const std::string mismatch = check(rng);
        if (!mismatch.empty()) {
            ++mismatches;
            ADD_FAILURE() << operation << " differs from the x87 (VRH_DIFF_SEED=0x" << std::hex
                          << BaseSeed() << std::dec << ", iteration " << iteration << ")\n"
                          << mismatch;
        }
    }
    std::printf("[ %-12s ] %.3g s of generated operands, base seed 0x%016" PRIX64 "\n", operation,
                SecondsPerOperation(), BaseSeed());
}

// Empty when both agree; else the operands (described only then) and both results.
template <class Result, class Operands>
std::string Mismatch(Result x87, Result soft, Operands describeOperands)
{
    if (Same(x87, soft))
        return {};
    return "  operands " + describeOperands() + "\n  x87  " + Describe(x87) + "\n  soft " + Describe(soft);
}

// ---------------------------------------------------------------------------
// Named cases: each expectation is checked against the x87 and the soft code.

TEST(X87Judge, RunsAt64BitPrecisionNearestWithAllExceptionsMasked)
{
    // Precision control 11, rounding control 00, the six exception masks set.
    EXPECT_EQ(X87ControlWord() & 0x0F3F, 0x033F) << std::hex << X87ControlWord();
}

struct ArithmeticCase {
    const char *scenario;
    Op op;
    Extended a, b;
    Extended expected;
    unsigned flags;
};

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
    {"product rounds up to the smallest normal", Op::Mul, kMinNormal, kJustBelowOne, kMinNormal, 0},
    {"product of zero and a negative is -0", Op::Mul, kPlusZero, kMinusOne, kMinusZero, 0},
    {"quotient halfway on the subnormal grid rounds to even", Op::Div, V(0x0000, 3), kTwo,
     V(0x0000, 2), 0},
    {"quotient just below the smallest normal", Op::Div, kMinNormal, V(0x3FFF, kIntegerBit | 1),
     kMaxSubnormal, 0},
    {"quotient of the smallest normal by two is subnormal", Op::Div, kMinNormal, kTwo,
     V(0x0000, 0x4000000000000000), 0},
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
};

void PrintTo(const ArithmeticCase &c, std::ostream *os) { *os << c.scenario; }

class NamedArithmetic : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(NamedArithmetic, GivesTheKnownBitsOnTheX87AndInSoftware)
{
    const ArithmeticCase &c = GetParam();
    const Outcome expected{c.expected, c.flags};
    const std::string operands = std::string(OpName(c.op)) + " " + Describe(c.a) + ", " + Describe(c.b);
    const Outcome x87 = X87Binary(c.op, c.a, c.b);
    const Outcome soft = SoftBinary(c.op, c.a, c.b);
    EXPECT_TRUE(Same(x87, expected)) << operands << "\n  x87      " << Describe(x87)
                                     << "\n  expected " << Describe(expected);
    EXPECT_TRUE(Same(soft, expected)) << operands << "\n  soft     " << Describe(soft)
                                      << "\n  expected " << Describe(expected);
}

// The scenario as a test name: letters and digits kept, signs spelled out.
std::string ScenarioName(const char *scenario)
{
    std::string name;
    for (const char *p = scenario; *p; ++p) {
        if (std::isalnum(static_cast<unsigned char>(*p)))
            name += *p;
        else if (*p == '+')
            name += "plus";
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
    std::int64_t rounded;
    unsigned roundedFlags;
    std::int64_t truncated;
    unsigned truncatedFlags;
};

const ConversionCase kConversionCases[] = {
    {"half rounds to even zero", kHalfValue, 0, 0, 0, 0},
    {"just above a half rounds up", V(0x3FFE, kIntegerBit | 1), 1, 0, 0, 0},
    {"two and a half rounds to two", V(0x4000, 0xA000000000000000), 2, 0, 2, 0},
    {"three and a half rounds to four", V(0x4000, 0xE000000000000000), 4, 0, 3, 0},
    {"minus two and a half rounds to minus two", V(0xC000, 0xA000000000000000), -2, 0, -2, 0},
    {"minus three quarters", V(0xBFFE, 0xC000000000000000), -1, 0, 0, 0},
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
    {"minus zero gives zero", kMinusZero, 0, 0, 0, 0},
};

void PrintTo(const ConversionCase &c, std::ostream *os) { *os << c.scenario; }

class NamedConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(NamedConversion, GivesTheKnownIntegersOnTheX87AndInSoftware)
{
    const ConversionCase &c = GetParam();
    const IntOutcome rounded{c.rounded, c.roundedFlags}, truncated{c.truncated, c.truncatedFlags};
    const std::string value = Describe(c.value);
    EXPECT_TRUE(Same(X87RoundToInt64(c.value), rounded))
        << "fistp " << value << "\n  x87      " << Describe(X87RoundToInt64(c.value)) << "\n  expected "
        << Describe(rounded);
    EXPECT_TRUE(Same(SoftRoundToInt64(c.value), rounded))
        << "RoundToInt64 " << value << "\n  soft     " << Describe(SoftRoundToInt64(c.value))
        << "\n  expected " << Describe(rounded);
    EXPECT_TRUE(Same(X87TruncToInt64(c.value), truncated))
        << "fisttp " << value << "\n  x87      " << Describe(X87TruncToInt64(c.value)) << "\n  expected "
        << Describe(truncated);
    EXPECT_TRUE(Same(SoftTruncToInt64(c.value), truncated))
        << "TruncToInt64 " << value << "\n  soft     " << Describe(SoftTruncToInt64(c.value))
        << "\n  expected " << Describe(truncated);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, NamedConversion, ::testing::ValuesIn(kConversionCases),
                         [](const auto &info) { return ScenarioName(info.param.scenario); });

struct FromIntCase {
    const char *scenario;
    std::int64_t n;
    Extended expected;
};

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
    Comparison expected;
};

const ComparisonCase kComparisonCases[] = {
    {"+0 equals -0", kPlusZero, kMinusZero, {true, false, true}},
    {"-0 equals +0", kMinusZero, kPlusZero, {true, false, true}},
    {"NaN is unordered", kOne, kQuietNaN, {false, false, false}},
    {"NaN is not equal to itself", kQuietNaN, kQuietNaN, {false, false, false}},
    {"signalling NaN compares quietly", kSignallingNaN, kOne, {false, false, false}},
    {"minus infinity below the most negative finite", kMinusInf, V(0xFFFE, ~U64{0}), {false, true, true}},
    {"zero below the smallest subnormal", kPlusZero, kMinSubnormal, {false, true, true}},
    {"negative subnormal below minus zero", V(0x8000, 1), kMinusZero, {false, true, true}},
    {"largest subnormal below the smallest normal", kMaxSubnormal, kMinNormal, {false, true, true}},
    {"one ulp apart", V(0x3FFF, kIntegerBit | 1), kOne, {false, false, false}},
    {"negatives order by magnitude reversed", V(0xC000, kIntegerBit), kMinusOne, {false, true, true}},
    {"infinity equals itself", kPlusInf, kPlusInf, {true, false, true}},
};

void PrintTo(const ComparisonCase &c, std::ostream *os) { *os << c.scenario; }

class NamedComparison : public ::testing::TestWithParam<ComparisonCase> {};

TEST_P(NamedComparison, GivesTheKnownAnswersOnTheX87AndInSoftware)
{
    const ComparisonCase &c = GetParam();
    const std::string operands = Describe(c.a) + ", " + Describe(c.b);
    EXPECT_EQ(X87Compare(c.a, c.b), c.expected)
        << operands << ": x87 " << Describe(X87Compare(c.a, c.b)) << ", expected " << Describe(c.expected);
    EXPECT_EQ(SoftCompare(c.a, c.b), c.expected)
        << operands << ": soft " << Describe(SoftCompare(c.a, c.b)) << ", expected " << Describe(c.expected);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, NamedComparison, ::testing::ValuesIn(kComparisonCases),
                         [](const auto &info) { return ScenarioName(info.param.scenario); });

// ---------------------------------------------------------------------------
// Generated runs, one per operation.

struct GeneratedRun {
    const char *operation;
    std::string (*check)(Rng &rng); // a mismatch, or empty
};

template <Op op>
std::string CheckBinary(Rng &rng)
{
    const auto operands = BinaryOperands(op, rng);
    const Extended a = operands.first, b = operands.second;
    return Mismatch(X87Binary(op, a, b), SoftBinary(op, a, b), [&] { return Describe(a) + ", " + Describe(b); });
}

std::string CheckRoundToInt64(Rng &rng)
{
    const Extended a = IntegerishOperand(rng);
    return Mismatch(X87RoundToInt64(a), SoftRoundToInt64(a), [&] { return Describe(a); });
}

std::string CheckTruncToInt64(Rng &rng)
{
    const Extended a = IntegerishOperand(rng);
    return Mismatch(X87TruncToInt64(a), SoftTruncToInt64(a), [&] { return Describe(a); });
}

std::string CheckFromInt64(Rng &rng)
{
    const std::int64_t n = RandomInt64(rng);
    return Mismatch(Outcome{X87FromInt64(n), 0}, Outcome{vrh::soft::FromInt64(n), 0},
                    [&] { return std::to_string(n); });
}

std::string CheckFromInt32(Rng &rng)
{
    static constexpr std::int32_t kEdges[] = {0, 1, -1, INT32_MAX, INT32_MIN, INT32_MIN + 1};
    const auto n = rng.Below(8) == 0
                       ? kEdges[rng.Below(6)]
                       : static_cast<std::int32_t>(static_cast<std::int64_t>(rng.Next()) >> rng.Range(32, 63));
    return Mismatch(Outcome{X87FromInt32(n), 0}, Outcome{vrh::soft::FromInt64(n), 0},
                    [&] { return std::to_string(n); });
}

std::string CheckComparisons(Rng &rng)
{
    const auto operands = ComparisonOperands(rng);
    const Extended a = operands.first, b = operands.second;
    return Mismatch(X87Compare(a, b), SoftCompare(a, b), [&] { return Describe(a) + ", " + Describe(b); });
}

void PrintTo(const GeneratedRun &run, std::ostream *os) { *os << run.operation; }

const GeneratedRun kGeneratedRuns[] = {
    {"Add", CheckBinary<Op::Add>},
    {"Sub", CheckBinary<Op::Sub>},
    {"Mul", CheckBinary<Op::Mul>},
    {"Div", CheckBinary<Op::Div>},
    {"RoundToInt64", CheckRoundToInt64},
    {"TruncToInt64", CheckTruncToInt64},
    {"FromInt64", CheckFromInt64},
    {"FromInt32", CheckFromInt32},
    {"Comparisons", CheckComparisons},
};

class GeneratedAgainstX87 : public ::testing::TestWithParam<GeneratedRun> {};

TEST_P(GeneratedAgainstX87, AgreesForTheWholeTimeBudget)
{
    RunGenerated(GetParam().operation, GetParam().check);
}

INSTANTIATE_TEST_SUITE_P(Operations, GeneratedAgainstX87, ::testing::ValuesIn(kGeneratedRuns),
                         [](const auto &info) { return std::string(info.param.operation); });

} // namespace
