// The desktop's text painter and the picture as a Qt image.
#pragma once

#include "plot/text_painter.h"

#include <QFont>
#include <QImage>

namespace vrh {

class PlotSurface;

class QtTextPainter : public TextPainter {
public:
    int PaintText(Raster &raster, int x, int y, const std::string &text, int pixelSize, Rgb colour,
                  Rgb brush) override;

    // The picture's font: Liberation Sans (else the system's sans-serif face)
    // at the pixel size of a 96-dpi screen, no antialiasing.
    static QFont FontForPixels(int pixels);

    // The process's one painter; the surfaces of the desktop share it.
    static QtTextPainter &Instance();

private:
    // The font of the current size, made once per size (a number on every
    // pixel column of a long flight would otherwise build hundreds).
    void UseSize(int pixels);

    int cachedPixels_ = 0;
    QFont cachedFont_;
    int cachedAscent_ = 0;
    int cachedHeight_ = 0;
};

// The raster as an image that shares its pixels (valid while the raster
// lives and keeps its size); a null image when there is no picture yet.
QImage ImageOf(const Raster *raster);
QImage PictureImage(const PlotSurface &surface);

} // namespace vrh
