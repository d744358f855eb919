// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The rows of the curves shown, from their inputs as typed.
#include "form/curve_steps.h"

#include "form/form_texts.h"
#include "numbers/arithmetic.h"
#include "throw/reading.h"
#include "throw/throw.h"

#include <exception>
#include <optional>

namespace vrh {

std::vector<CurveSteps> StepsOfCurves(const std::vector<CurveAccount> &curves, std::int32_t pictureWidth,
                                      std::int32_t pictureHeight, const Catalogue &texts)
{
    std::vector<CurveSteps> all;
    all.reserve(curves.size());
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const CurveAccount &c = curves[i];
        // The braces fill the fields in declaration order; top starts at 0 and the error stays
        // null unless the stepping throws.
        CurveSteps steps{i + 1, c.colourIndex, c.v0Text, c.kText, {}, 0, {}, {}, c.palette};
        const std::optional<Real> v0 = ReadReal(c.v0Text);
        const std::optional<Real> k = ReadReal(c.kText);
        if (v0 && k) {
            try {
                const ThrowResults results = ComputeThrow(*v0);
                // Rows are appended as TraceRows hands them over, so those made before an
                // ArithmeticError stay in the curve.
                TraceRows(*v0, *k, results, GeometryForControl(pictureWidth, pictureHeight), pictureWidth, false,
                          [&](const StepRow &row) {
                              // The first row is compared with itself, so top stays 0. The strict
                              // comparison keeps the first of equal heights: 0, 1, 3, 3, 2 leaves
                              // top at 2. The index is taken before the row is appended.
                              if (detail::Less(steps.rows.empty() ? row.h : steps.rows[steps.top].h, row.h))
                                  steps.top = steps.rows.size();
                              steps.rows.push_back(row);
                          });
            } catch (const ArithmeticError &) {
                steps.error = std::current_exception();
                steps.errorText = ErrorBoxText(steps.error, texts);
            }
        }
        // Added even without rows, so entry i always belongs to curves[i], as CurvesWorkbook
        // expects.
        all.push_back(std::move(steps));
    }
    return all;
}

} // namespace vrh
