// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The warm-up: the initial input's curve on a picture of its own, and its results.
#include "form/warm_up_drawing.h"

#include "form/window_layout.h"
#include "throw/format.h"
#include "throw/frame.h"
#include "throw/reading.h"
#include "throw/throw.h"
#include "plot/curve_colors.h"
#include "plot/plot_drawing.h"
#include "plot/plot_surface.h"

#include <optional>
#include <string>
#include <vector>

namespace vrh {
namespace {

// The initial input of the main window's table, as "Kreslení" reads it.
struct InitialInput {
    std::optional<Real> v0 = ReadReal(ControlNamed(kMainWindowLayout, "v0Field").text);
    std::optional<Real> k = ReadReal(ControlNamed(kMainWindowLayout, "kField").text);
};

} // namespace

void WarmUpDrawing(PlotSurface &picture)
{
    ErasePlot(picture, picture.controlWidth(), picture.controlHeight());
    const auto [v0, k] = InitialInput();
    if (v0 && k) {
        try {
            const ThrowResults results = ComputeThrow(*v0);
            DrawPlot(picture, PenColorFor(0), *v0, *k, results,
                     GeometryForControl(picture.controlWidth(), picture.controlHeight()),
                     FormatResult(results.h_max));
        } catch (const ArithmeticError &) {
            // What was drawn stays, as after "Kreslení".
        }
    }
    picture.picture();
}

std::vector<std::string> WarmUpResults()
{
    const auto [v0, k] = InitialInput();
    if (!v0 || !k)
        return {};
    try {
        const ThrowResults results = ComputeThrow(*v0);
        return {FormatResult(results.t_v), FormatResult(results.h_max)};
    } catch (const ArithmeticError &) {
        return {};
    }
}

} // namespace vrh
