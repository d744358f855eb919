// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The page's warm-up for its first drawing: while the page waits for it, one
// step at a time, what that drawing would otherwise do for the first time.
// The first step makes the picture's raster ready at the canvas's scale;
// the second the canvases' backing stores and copies (the picture's and
// the overlay's, all transparent, so that nothing changes on the screen);
// each later one draws the warm-up drawing (form/warm_up_drawing.h) on a
// picture of its own (the module's code runs better once the browser has
// seen it run, the glyphs' canvas is made) and converts it for the canvas
// without showing it.
//
// Example: on a fresh page, Step() is true for the first two steps and then
// while a drawing is faster than the fastest before it, at most
// kWarmUpDrawings drawings; once the page has a picture it is false at once.
#pragma once

#include "form/picture_session.h"
#include "plot/plot_surface.h"
#include "plot/text_cache.h"
#include "web/picture_canvas.h"

#include <functional>

namespace vrh {

class PageWarmUp {
public:
    // All of them outlive it; `watchDisplay` reads the canvas's size and
    // density once.
    PageWarmUp(PlotSurface &surface, PictureCanvas &canvas, TextCache &texts, PictureSession &session,
               std::function<void()> watchDisplay)
        : surface_(surface),
          canvas_(canvas),
          texts_(texts),
          session_(session),
          watchDisplay_(std::move(watchDisplay))
    {
    }

    // One step; true while another is worth its time.
    bool Step();

private:
    static constexpr int kWarmUpDrawings = 8;

    PlotSurface &surface_;
    PictureCanvas &canvas_;
    TextCache &texts_;
    PictureSession &session_;
    std::function<void()> watchDisplay_;
    int steps_ = 0;
    double fastest_ = 1e300;
};

} // namespace vrh
