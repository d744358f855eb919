// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The probe's choices: the nearest step to the pointer, and the keyboard's
// moves along the steps and between the curves.
#include "form/probe.h"

#include "form/form_texts.h"
#include "i18n/fill_in.h"
#include "plot/curve_colors.h"

#include <algorithm>

namespace vrh {

void Probe::SetCurves(const std::vector<CurveAccount> &curves, std::int32_t pictureWidth,
                      std::int32_t pictureHeight)
{
    accounts_ = curves;
    curves_.reset();
    width_ = pictureWidth;
    height_ = pictureHeight;
    mark_.reset();
}

const std::vector<CurveSteps> &Probe::curves() const
{
    if (!curves_)
        curves_ = StepsOfCurves(accounts_, width_, height_);
    return *curves_;
}

bool Probe::SetMark(std::optional<Mark> mark)
{
    if (mark == mark_)
        return false;
    mark_ = mark;
    return true;
}

bool Probe::PointAt(double x, double y)
{
    const std::vector<CurveSteps> &steps = curves();
    std::optional<Mark> best;
    double bestDistance = 0;
    // Later curves first: on a tie the one on top keeps the marker.
    for (std::size_t c = steps.size(); c-- > 0;) {
        const std::vector<StepRow> &rows = steps[c].rows;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const CurvePoint p = rows[r].point;
            if (p.x < 0 || p.x >= width_ || p.y < 0 || p.y >= height_)
                continue;
            const double dx = p.x + 0.5 - x, dy = p.y + 0.5 - y;
            const double distance = dx * dx + dy * dy;
            if (!best || distance < bestDistance) {
                best = Mark{c, r};
                bestDistance = distance;
            }
        }
    }
    return SetMark(best);
}

bool Probe::Step(Move move)
{
    const std::vector<CurveSteps> &steps = curves();
    // Only curves with rows can hold the marker.
    std::vector<std::size_t> usable;
    for (std::size_t c = 0; c < steps.size(); ++c)
        if (!steps[c].rows.empty())
            usable.push_back(c);
    if (usable.empty())
        return false;
    Mark mark = mark_.value_or(Mark{usable.back(), 0});
    const CurveSteps &curve = steps[mark.curve];
    const std::size_t last = curve.rows.size() - 1;
    const auto position = std::find(usable.begin(), usable.end(), mark.curve);
    switch (move) {
    case Move::PreviousStep:
        if (mark_ && mark.row > 0)
            --mark.row;
        break;
    case Move::NextStep:
        if (mark_ && mark.row < last)
            ++mark.row;
        break;
    case Move::Top:
        mark.row = curve.top;
        break;
    case Move::Landing:
        mark.row = last;
        break;
    case Move::PreviousCurve:
    case Move::NextCurve:
        if (!mark_)
            break;
        if (move == Move::PreviousCurve && position != usable.begin())
            mark.curve = *(position - 1);
        else if (move == Move::NextCurve && position + 1 != usable.end())
            mark.curve = *(position + 1);
        mark.row = std::min(mark.row, steps[mark.curve].rows.size() - 1);
        break;
    }
    return SetMark(mark);
}

bool Probe::Leave()
{
    return SetMark(std::nullopt);
}

const StepRow &Probe::MarkedRow() const
{
    return curves()[mark_->curve].rows[mark_->row];
}

Rgb Probe::MarkedColour() const
{
    return PenColorFor(curves()[mark_->curve].palette, curves()[mark_->curve].colourIndex);
}

std::string StepReadout(const CurveSteps &curve, const StepRow &row, std::int32_t width, std::int32_t height,
                        const Catalogue &texts)
{
    // Translators: the probe's readout beside its marker on the picture:
    // %1$s the curve's name ("Křivka 2, zelená"), then that step's time in
    // s (%2$s), height in m (%3$s) and speed in m/s (%4$s), with a decimal
    // point; the notes say where the step lies outside the picture (above
    // its top edge, below its bottom edge, past its right edge).
    const char *pattern = row.point.y < 0 ? texts.Tr("%1$s: t = %2$s s, h = %3$s m, v = %4$s m/s (nad horním okrajem obrázku)")
                          : row.point.y >= height
                              ? texts.Tr("%1$s: t = %2$s s, h = %3$s m, v = %4$s m/s (pod dolním okrajem obrázku)")
                          : row.point.x >= width
                              ? texts.Tr("%1$s: t = %2$s s, h = %3$s m, v = %4$s m/s (za pravým okrajem obrázku)")
                              : texts.Tr("%1$s: t = %2$s s, h = %3$s m, v = %4$s m/s");
    return FillIn(pattern, {CurveName(curve.number, curve.colourIndex, curve.palette, texts), ShownNumber(row.t),
                            ShownNumber(row.h), ShownNumber(row.v)});
}

std::string Probe::Readout(const Catalogue &texts) const
{
    if (!mark_)
        return {};
    return StepReadout(curves()[mark_->curve], MarkedRow(), width_, height_, texts);
}

} // namespace vrh
