// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// vrh-data's blocks for one curve. Every number is written by the model's own
// exact decimal conversion and every top is computed with the model's
// operations, so the text is the same, byte for byte, on every processor and
// with either arithmetic path.
#include "throw/curve_data.h"

#include "numbers/arithmetic.h"
#include "numbers/decimal.h"
#include "throw/exact_top.h"
#include "throw/format.h"

#include <optional>
#include <ostream>

VRH_PATH_BEGIN
namespace {

// 21 significant digits tell every extended value apart; "." is the decimal
// point whatever the locale. Infinity and NaN leave the field empty.
std::string Number(Real x)
{
    if (!detail::IsFinite(x))
        return {};
    return DecimalText(x, 21);
}

} // namespace

std::string StepRowText(const StepRow &row)
{
    return std::to_string(row.step) + ',' + Number(row.t) + ',' + Number(row.v) + ',' + Number(row.h) + ',' +
           std::to_string(row.point.x) + ',' + std::to_string(row.point.y);
}

TraceEnd TraceRows(Real v0, Real k, const ThrowResults &results, PlotGeometry geometry, std::int32_t pictureWidth,
                   bool all, const std::function<void(const StepRow &)> &receive)
{
    const Real zero = detail::FromInt(0);
    receive(StepRow{0, zero, v0, zero, CurvePoint{kTimeOriginColumn, TimeAxisRow(geometry)}});
    return TraceCurve(v0, k, results, geometry, [&](const CurveStep &s) {
        receive(StepRow{s.step, StepTime(s), s.v, s.y, s.point});
        return all || CurveCanStillBeSeen(s.point.x, pictureWidth);
    });
}

TraceEnd WriteCurveData(const std::function<void(std::string_view)> &write, Real v0, Real k, std::int32_t width,
                        std::int32_t height, bool all)
{
    const ThrowResults results = ComputeThrow(v0);
    const std::optional<Top> top = ExactTop(v0, k);
    write(std::string(kResultsHeader) + '\n' + FormatResult(results.t_v) + ',' + FormatResult(results.h_max) + ',' +
          (top ? Number(top->t) : "") + ',' + (top ? Number(top->h) : "") + "\n\n" + kStepTableHeader + '\n');
    return TraceRows(v0, k, results, GeometryForControl(width, height), width, all,
                     [&](const StepRow &row) { write(StepRowText(row) + '\n'); });
}

TraceEnd WriteCurveData(std::ostream &out, Real v0, Real k, std::int32_t width, std::int32_t height, bool all)
{
    return WriteCurveData([&out](std::string_view text) { out << text; }, v0, k, width, height, all);
}

VRH_PATH_END
