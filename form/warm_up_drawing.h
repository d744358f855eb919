// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// A drawing that no one sees, made while the program waits for its first
// "Kreslení", so that the first drawing the pupil asks for finds ready what a
// drawing needs the first time: the code that reads, steps and draws, the
// text painter's fonts and glyphs at the picture's sizes, and memory for a
// raster at the picture's scale. The picture shown is not touched.
#pragma once

#include <string>
#include <vector>

namespace vrh {

class PlotSurface;

// Erases `picture` (a picture of the caller's own) and draws on it the
// curve of the main window's initial input as the first "Kreslení" draws it (v0 10,
// k 0.008 from the window's table), then renders it. An arithmetic error
// ends the drawing there, as it ends "Kreslení"'s; nothing is reported.
//   PlotSurface scratch(kPictureWidth, kPictureHeight, painter);
//   scratch.SetScale(shown.scale());
//   WarmUpDrawing(scratch);   // scratch.picture(): the reference curve
void WarmUpDrawing(PlotSurface &picture);

// The red results that the first "Kreslení" of the initial input shows, t_v
// then h_max ({"1.02", "5.10"}), for a front end to lay out and paint their
// text once ahead; none where that drawing would show none (an input that
// does not read, an arithmetic error).
std::vector<std::string> WarmUpResults();

} // namespace vrh
