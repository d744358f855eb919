// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// One drawing of a curve with its frame, and the erase.
#pragma once

#include "i18n/catalogue.h"

#include "throw/frame.h"
#include "throw/throw.h"
#include "throw/trajectory.h"
#include "plot/raster.h"

#include <string>

namespace vrh {

class PlotSurface;

// DrawPlot draws, in this order: the h_max text at (50, 2), "0", "t/s" and
// "h/m" (in the picture's current font colour), then in black font and the
// given pen colour (the form picks it: PenColorFor of its curve counter) the
// time axis (row H - 39) and the height axis (column 40), the curve with a
// 3-pixel pen from (40, H - 39) through every point of TraceCurve, and with a
// 1-pixel pen the whole-second marks, the mark at the top of the height axis
// and the seconds' numbers. It makes the control visible first.
//
// The curve is followed until it lands or has left the picture on the right
// (nothing more of it could be seen there).
//
// An ArithmeticError inside the curve or the marks ends the drawing where it
// happened: what was painted stays, and the picture keeps its state of that moment (a 3-pixel pen after an error in the
// curve, so the next drawing's axes are 3 pixels wide).
// The frame's labels "t/s" and "h/m" come from the catalogue, Czech by
// default (the numbers are the same in every language).
void DrawPlot(PlotSurface &surface, Rgb penColor, Real v0, Real k, const ThrowResults &results,
              PlotGeometry geometry, const std::string &hMaxText, const Catalogue &texts = Catalogue());

// ErasePlot fills the picture white (creating it if need be) over the given
// size, at least the whole picture, and hides the control.
void ErasePlot(PlotSurface &surface, int width, int height);

} // namespace vrh
