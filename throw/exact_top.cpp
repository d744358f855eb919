// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The exact top for vrh-data from the model's elementary functions and its
// quiet operations, in a fixed order, so both arithmetic paths give the same
// bits. A value out of range becomes infinity or NaN and prints as an empty
// field.
#include "throw/exact_top.h"

#include "numbers/arithmetic.h"
#include "throw/throw_constants.h"
#include "numbers/elementary.h"

VRH_PATH_BEGIN
namespace {

using constants::kHalf;
using constants::kMinusHalf;
using constants::kMinusOne;
using constants::kNaN;
using constants::kOne;
using constants::kTen;
using constants::kTwenty;
using constants::kZero;
using detail::QuietAdd;
using detail::QuietDiv;
using detail::QuietMul;
using detail::QuietSub;

// Below this |k v0^2| the series of the top need only their first two terms.
constexpr Real kTinyKv2 = FromBits({0x3FFF - 33, 0x8000000000000000});

// a * b = product + error exactly (Dekker's product: each factor split into
// two halves of 32 bits, whose products are exact), barring overflow and
// underflow.
struct ExactProduct {
    Real product;
    Real error;
};

void Split(Real a, Real &high, Real &low)
{
    constexpr Real kSplitter = FromBits({0x3FFF + 32, 0x8000000100000000}); // 2^32 + 1
    const Real c = QuietMul(kSplitter, a);
    high = QuietSub(c, QuietSub(c, a));
    low = QuietSub(a, high);
}

ExactProduct TwoProduct(Real a, Real b)
{
    const Real product = QuietMul(a, b);
    Real aHigh, aLow, bHigh, bLow;
    Split(a, aHigh, aLow);
    Split(b, bHigh, bLow);
    Real error = QuietSub(QuietMul(aHigh, bHigh), product);
    error = QuietAdd(error, QuietMul(aHigh, bLow));
    error = QuietAdd(error, QuietMul(aLow, bHigh));
    error = QuietAdd(error, QuietMul(aLow, bLow));
    return {product, error};
}

// h = ln(1 + k v0^2) / (20 k); where 20 k overflows (k above about 6e4930)
// in two divisions, so that a tiny top does not come out as 0.
Real HeightOfTop(Real logarithm, Real k)
{
    const Real twentyK = QuietMul(kTwenty, k);
    if (detail::IsFinite(twentyK))
        return QuietDiv(logarithm, twentyK);
    return QuietDiv(QuietDiv(logarithm, k), kTwenty);
}

} // namespace

std::optional<Top> ExactTop(Real v0, Real k)
{
    using namespace detail;
    using namespace elementary;
    struct FlagsLeftClear {
        ~FlagsLeftClear() { ClearFlags(); }
    } flagsLeftClear;

    if (!IsFinite(v0) || !IsFinite(k))
        return Top{kNaN, kNaN};
    if (detail::Equal(k, kZero))
        return Top{QuietDiv(v0, kTen), QuietDiv(QuietMul(v0, v0), kTwenty)};
    const Real kv2 = QuietMul(QuietMul(k, v0), v0);
    if (IsNan(kv2) || detail::LessEqual(kv2, kMinusOne))
        return std::nullopt;
    // For tiny k v0^2 both tops are their k = 0 values times the first two
    // terms of their series: t (1 - k v0^2/3), h (1 - k v0^2/2); the next
    // terms are below half an ulp. This also keeps full precision where
    // k v0^2 would be subnormal.
    if (detail::Less(Abs(kv2), kTinyKv2)) {
        const Real t = QuietMul(QuietDiv(v0, kTen), QuietSub(kOne, QuietDiv(kv2, FromInt(3))));
        const Real h = QuietMul(QuietDiv(QuietMul(v0, v0), kTwenty), QuietSub(kOne, QuietMul(kv2, kHalf)));
        return Top{t, h};
    }
    const Real root = Sqrt(Abs(k));
    const Real x = QuietMul(Abs(v0), root);
    Real angle;
    Real h;
    if (!SignBit(k)) {
        angle = Atan(x);
        h = HeightOfTop(Log1p(kv2), k);
    } else {
        // Towards k v0^2 = -1 both tops hang on 1 + k v0^2, which is exact
        // from -1/2 on, but k v0^2 itself carries two roundings. Their
        // error, carried alongside, keeps the tops accurate there.
        Real kv2Error = kZero;
        if (detail::LessEqual(kv2, kMinusHalf)) {
            const ExactProduct first = TwoProduct(k, v0);
            const ExactProduct second = TwoProduct(first.product, v0);
            kv2Error = QuietAdd(second.error, QuietMul(first.error, v0));
            if (!IsFinite(kv2Error))
                kv2Error = kZero;
        }
        const Real onePlusKv2 = QuietAdd(kOne, kv2);
        // x^2 = -k v0^2: atanh takes 1 - x^2 from there, not from x.
        angle = Atanh(x, QuietAdd(onePlusKv2, kv2Error));
        // ln(1 + k v0^2 + error) = ln(1 + k v0^2) + ln(1 + error/(1 + k v0^2)).
        const Real logOnePlusKv2 = QuietAdd(Log1p(kv2), Log1p(QuietDiv(kv2Error, onePlusKv2)));
        h = HeightOfTop(logOnePlusKv2, k);
    }
    const Real t = QuietDiv(angle, QuietMul(kTen, root));
    return Top{SignBit(v0) ? Negate(t) : t, h};
}

VRH_PATH_END
