// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// DrawPlot and ErasePlot on the picture.
#include "plot/plot_drawing.h"

#include "plot/plot_surface.h"

#include <algorithm>
#include <string>

namespace vrh {

void DrawPlot(PlotSurface &surface, Rgb penColor, Real v0, Real k, const ThrowResults &results,
              PlotGeometry geometry, const std::string &hMaxText, const Catalogue &texts)
{
    const int W = geometry.W;
    const int H = geometry.H;
    const int axisRow = TimeAxisRow(geometry);
    const int origin = kTimeOriginColumn;

    surface.setVisible(true);
    surface.setFontSize(12);
    surface.TextOut(50, 2, hMaxText);
    surface.TextOut(28, H - 34, "0");
    // Translators: the picture's label of the time axis (time in seconds),
    // right of its end: at most 4 characters of 12-pixel text.
    surface.TextOut(W + 56, H - 34, texts.Tr("t/s"));
    // Translators: the picture's label of the height axis (height in
    // metres), at its top: at most 4 characters of 12-pixel text.
    surface.TextOut(5, 4, texts.Tr("h/m"));

    surface.setPenColor(penColor);

    surface.setFontColor(kBlackRgb);
    surface.MoveTo(0, axisRow);
    surface.LineTo(W + 80, axisRow);
    surface.MoveTo(origin, 0);
    surface.LineTo(origin, H);

    surface.setPenWidth(3);
    surface.MoveTo(origin, axisRow);
    const int pictureWidth = surface.controlWidth();
    TraceCurve(v0, k, results, geometry, [&surface, pictureWidth](const CurveStep &step) {
        surface.LineTo(step.point.x, step.point.y);
        return CurveCanStillBeSeen(step.point.x, pictureWidth);
    });

    surface.setPenWidth(1);
    surface.setFontSize(12);
    const std::vector<TimeTick> ticks = TimeTicks(results, geometry);
    for (const TimeTick &tick : ticks) {
        const int column = static_cast<int>(origin + tick.px);
        surface.MoveTo(column, H - 44);
        surface.LineTo(column, H - 34);
    }
    surface.MoveTo(35, 5);
    surface.LineTo(45, 5);
    for (const TimeTick &tick : ticks) {
        if (tick.i >= 1)
            surface.TextOut(static_cast<int>(origin - 2 + tick.px), H - 34, std::to_string(tick.i));
    }
}

void ErasePlot(PlotSurface &surface, int width, int height)
{
    surface.setBrushColor(kWhiteRgb);
    // At least the whole picture, so that nothing of the old curves survives
    // in a part the given size would not cover.
    surface.FillRect({0, 0, std::max(width, surface.controlWidth()), std::max(height, surface.controlHeight())});
    surface.setVisible(false);
}

} // namespace vrh
