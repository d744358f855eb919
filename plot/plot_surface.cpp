// Raster operations of the picture on QPainter, without antialiasing.
#include "plot/plot_surface.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineF>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace vrh {
namespace {

// Far outside any picture; segments reaching beyond are cut to this box
// before they reach the rasteriser, whose fixed-point coordinates would wrap.
constexpr double kFarAway = 1 << 20;

// Cuts the segment to the box |x|, |y| <= kFarAway (Liang-Barsky). The part
// that stays is the same mathematical line, so every pixel near the picture
// comes out as it would uncut.
bool ClipFar(QLineF &line)
{
    double t0 = 0, t1 = 1;
    const double dx = line.dx(), dy = line.dy();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {line.x1() + kFarAway, kFarAway - line.x1(), line.y1() + kFarAway, kFarAway - line.y1()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
        } else {
            const double t = q[i] / p[i];
            if (p[i] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
        }
    }
    if (t0 > t1)
        return false;
    const QPointF start = line.pointAt(t0), end = line.pointAt(t1);
    line = QLineF(start, end);
    return true;
}

int PixelsForPoints(int points)
{
    // 12 points is a character height of 16 pixels, as on a 96-dpi screen.
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

} // namespace

PlotSurface::PlotSurface(QSize controlSize)
    : controlSize_(controlSize),
      fontPoints_(8),
      fontColor_(QGuiApplication::palette().color(QPalette::WindowText))
{
}

QFont PlotSurface::FontForPoints(int points)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, PixelsForPoints(points)));
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QImage &PlotSurface::Picture()
{
    if (picture_.isNull()) {
        picture_ = QImage(controlSize_, QImage::Format_RGB32);
        picture_.fill(Qt::white);
    }
    return picture_;
}

void PlotSurface::MoveTo(int x, int y)
{
    position_ = QPoint(x, y);
}

void PlotSurface::LineTo(int x, int y)
{
    QImage &image = Picture();
    const QPoint end(x, y);
    QLineF line(position_, end);
    position_ = end;
    if (line.isNull())
        return;
    const bool far = std::abs(line.x1()) > kFarAway || std::abs(line.y1()) > kFarAway ||
                     std::abs(line.x2()) > kFarAway || std::abs(line.y2()) > kFarAway;
    if (far && !ClipFar(line))
        return;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(penColor_, penWidth_, penStyle_);
    if (penWidth_ <= 1) {
        // Qt's 1-pixel line with a flat cap drops whichever end lies further
        // right or down, not always the end point. With a square cap it
        // paints both ends; putting the end pixel back gives the rule.
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        const bool restore = image.rect().contains(end);
        const QRgb saved = restore ? image.pixel(end) : 0;
        painter.drawLine(line);
        painter.end();
        if (restore)
            image.setPixel(end, saved);
    } else {
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.drawLine(line);
    }
}

const QFont &PlotSurface::Font()
{
    if (cachedFontPoints_ != fontPoints_) {
        cachedFont_ = FontForPoints(fontPoints_);
        const QFontMetrics metrics(cachedFont_);
        cachedAscent_ = metrics.ascent();
        cachedHeight_ = metrics.height();
        cachedFontPoints_ = fontPoints_;
    }
    return cachedFont_;
}

void PlotSurface::TextOut(int x, int y, const QString &text)
{
    QImage &image = Picture();
    const QFont &font = Font();
    const int advance = QFontMetrics(font).horizontalAdvance(text);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.fillRect(QRect(x, y, advance, cachedHeight_), brushColor_);
    painter.setFont(font);
    painter.setPen(fontColor_);
    painter.drawText(QPoint(x, y + cachedAscent_), text);
    position_ = QPoint(x + advance, y);
}

void PlotSurface::FillRect(const QRect &rect)
{
    QImage &image = Picture();
    QPainter painter(&image);
    painter.fillRect(rect.intersected(image.rect()), brushColor_);
}

} // namespace vrh
