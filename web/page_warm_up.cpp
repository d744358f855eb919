// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The page's warm-up, step by step.
#include "web/page_warm_up.h"

#include "form/warm_up_drawing.h"
#include "throw/frame.h"
#include "plot/render_scale.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vrh {

bool PageWarmUp::Step()
{
    if (surface_.picture())
        return false;
    watchDisplay_();
    const int step = steps_++;
    if (step == 0) {
        surface_.PrepareRaster();
        return true;
    }
    if (step == 1) {
        // (The raster's size at the scale, as the surface makes it.)
        canvas_.Prepare(static_cast<std::int32_t>(ScaledEdge(kPictureWidth, surface_.scale())),
                        static_cast<std::int32_t>(ScaledEdge(kPictureHeight, surface_.scale())));
        // The overlay's raster and canvas at that size, transparent.
        session_.OverlaysChanged();
        return true;
    }
    PlotSurface scratch(kPictureWidth, kPictureHeight, texts_, kBlackRgb);
    scratch.SetScale(surface_.scale());
    const double start = emscripten_get_now();
    WarmUpDrawing(scratch);
    // (Its pixels converted as a picture's are, into a copy of its own.)
    const Raster &drawn = *scratch.picture();
    std::vector<std::uint32_t> bytes(static_cast<std::size_t>(drawn.width()) *
                                     static_cast<std::size_t>(drawn.height()));
    PictureCanvas::ToCanvasBytes(drawn, {0, 0, drawn.width(), drawn.height()}, bytes);
    const double time = emscripten_get_now() - start;
    const bool faster = time < 0.9 * fastest_;
    fastest_ = std::min(fastest_, time);
    return faster && step - 1 < kWarmUpDrawings;
}

} // namespace vrh
