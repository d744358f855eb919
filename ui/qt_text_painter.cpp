// Texts on the picture with QPainter, unsmoothed, on their opaque boxes.
#include "ui/qt_text_painter.h"

#include "plot/plot_surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>

namespace vrh {

QFont QtTextPainter::FontForPixels(int pixels)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels < 1 ? 1 : pixels);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QtTextPainter &QtTextPainter::Instance()
{
    static QtTextPainter painter;
    return painter;
}

void QtTextPainter::UseSize(int pixels)
{
    if (cachedPixels_ == pixels)
        return;
    cachedFont_ = FontForPixels(pixels);
    const QFontMetrics metrics(cachedFont_);
    cachedAscent_ = metrics.ascent();
    cachedHeight_ = metrics.height();
    cachedPixels_ = pixels;
}

int QtTextPainter::PaintText(Raster &raster, int x, int y, const std::string &text, int pixelSize, Rgb colour,
                             Rgb brush)
{
    UseSize(pixelSize);
    const QString string = QString::fromStdString(text);
    const int advance = QFontMetrics(cachedFont_).horizontalAdvance(string);
    QImage image = ImageOf(&raster);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.fillRect(QRect(x, y, advance, cachedHeight_), QColor::fromRgb(brush));
    painter.setFont(cachedFont_);
    painter.setPen(QColor::fromRgb(colour));
    painter.drawText(QPoint(x, y + cachedAscent_), string);
    return advance;
}

QImage ImageOf(const Raster *raster)
{
    if (!raster)
        return QImage();
    // Rgb is 0xffRRGGBB, exactly the 32-bit RGB image format.
    auto *bits = const_cast<uchar *>(reinterpret_cast<const uchar *>(raster->pixels()));
    return QImage(bits, raster->width(), raster->height(), raster->width() * 4, QImage::Format_RGB32);
}

QImage PictureImage(const PlotSurface &surface)
{
    return ImageOf(surface.picture());
}

} // namespace vrh
