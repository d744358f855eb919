// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Texts on the picture with Qt: measured with the whole-pixel font, their
// glyphs smoothed in greyscale.
#include "ui/qt_text_painter.h"

#include "plot/plot_surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cstring>

namespace vrh {

// Measures texts, renders them into greyscale coverage masks, and wraps a raster's pixels as a
// QImage. Measuring and rendering both look their fonts up in one short list keyed by pixel size,
// so a text's box and its glyphs come from the same face. Rendering draws each text into a shared
// scratch image and copies the wanted window of it to the caller's mask.
QFont LiberationSans(int pixels)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

QFont QtTextPainter::FontForPixels(int pixels)
{
    // QFont refuses a pixel size of zero or less, so such a request becomes 1.
    QFont font = LiberationSans(pixels < 1 ? 1 : pixels);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QtTextPainter &QtTextPainter::Instance()
{
    static QtTextPainter painter;
    return painter;
}

const QtTextPainter::Size &QtTextPainter::SizeOf(int pixels)
{
    for (const Size &size : sizes_)
        if (size.pixels == pixels)
            return size;
    // A ninth size empties the list. That, or a push_back that reallocates, ends earlier
    // references, so a caller finishes with one before asking for another size.
    if (sizes_.size() >= 8)
        sizes_.clear();
    QFont measuring = FontForPixels(pixels);
    QFont painting = measuring;
    painting.setStyleStrategy(QFont::PreferAntialias);
    const QFontMetrics metrics(measuring);
    sizes_.push_back({pixels, measuring, painting, metrics});
    return sizes_.back();
}

TextMeasures QtTextPainter::Measure(const std::string &text, int pixelSize)
{
    const Size &size = SizeOf(pixelSize);
    return {size.metrics.horizontalAdvance(QString::fromStdString(text)), size.metrics.ascent(),
            size.metrics.height()};
}

void QtTextPainter::Coverage(std::span<const GlyphWindow> texts)
{
    for (const GlyphWindow &text : texts) {
        const int width = text.window.right - text.window.left;
        const int height = text.window.bottom - text.window.top;
        if (width <= 0 || height <= 0)
            continue;
        const Size &size = SizeOf(text.pixelSize);
        // Each side only grows: 100 x 20 followed by 60 x 30 gives 100 x 30.
        if (glyphs_.width() < width || glyphs_.height() < height)
            glyphs_ = QImage(std::max(width, glyphs_.width()), std::max(height, glyphs_.height()),
                             QImage::Format_Alpha8);
        for (int y = 0; y < height; ++y)
            std::memset(glyphs_.scanLine(y), 0, static_cast<std::size_t>(width));
        {
            // A whole-pixel shift of the pen moves every glyph by whole
            // pixels: the window's pixels are those of the whole text.
            QPainter painter(&glyphs_);
            painter.setClipRect(0, 0, width, height);
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            painter.setFont(size.painting);
            painter.setPen(QColor(0, 0, 0, 255));
            // With a window from left 10, top 18 and a baseline at 30, the pen stands at (-10,
            // 12), so column 10 of the text lands in column 0.
            painter.drawText(QPoint(-text.window.left, text.baseline - text.window.top),
                             QString::fromStdString(text.text));
        }
        // The painter's scope has closed, so the drawing is complete. Mask rows are packed, while
        // QImage pads its own, hence the copy row by row: at width 5, row 2 starts at mask byte
        // 10.
        for (int y = 0; y < height; ++y)
            std::memcpy(text.mask + static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                        glyphs_.constScanLine(y), static_cast<std::size_t>(width));
    }
}

QImage ImageOf(const Raster *raster)
{
    if (!raster)
        return QImage();
    // Rgb is 0xffRRGGBB, exactly the 32-bit RGB image format.
    auto *bits = const_cast<uchar *>(reinterpret_cast<const uchar *>(raster->pixels()));
    // The image neither copies nor frees these pixels.
    return QImage(bits, raster->width(), raster->height(), raster->width() * 4, QImage::Format_RGB32);
}

QImage PictureImage(const PlotSurface &surface)
{
    return ImageOf(surface.picture());
}

} // namespace vrh
