// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The desktop's text painter and the picture as a Qt image.
#pragma once

#include "plot/text_painter.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>

#include <vector>

namespace vrh {

class PlotSurface;
class Raster;

// The program's one face: Liberation Sans (else the system's sans-serif
// face) at the given character height in pixels. The windows and the
// picture's texts both start from it.
QFont LiberationSans(int pixels);

class QtTextPainter : public TextPainter {
public:
    TextMeasures Measure(const std::string &text, int pixelSize) override;
    void Coverage(std::span<const GlyphWindow> texts) override;

    // The font that measures the picture's texts: Liberation Sans (else the
    // system's sans-serif face) at the pixel size of a 96-dpi screen, hinted
    // for whole pixels (unsmoothed), so that a text's box does not depend on
    // how its glyphs are smoothed.
    static QFont FontForPixels(int pixels);

    // The process's one painter; the surfaces of the desktop share it.
    static QtTextPainter &Instance();

private:
    // The fonts of one pixel size, made once per size (a number on every
    // pixel column of a long flight would otherwise build hundreds; the
    // picture's size and the render scale's alternate).
    struct Size {
        int pixels;
        QFont measuring;
        QFont painting;
        QFontMetrics metrics;
    };
    const Size &SizeOf(int pixels);

    std::vector<Size> sizes_;
    QImage glyphs_; // the coverage of the last text, reused
};

// The raster as an image that shares its pixels (valid while the raster
// lives and keeps its size); a null image when there is no picture yet.
QImage ImageOf(const Raster *raster);
QImage PictureImage(const PlotSurface &surface);

} // namespace vrh
