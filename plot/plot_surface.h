// The picture of the image control: a raster of exact pixels with the drawing
// state (pen, font, brush) that it keeps from one drawing to the next.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace vrh {

class PlotSurface {
public:
    // The control's size in pixels; the picture takes it when it is created.
    explicit PlotSurface(QSize controlSize);

    QSize controlSize() const { return controlSize_; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    // Null until the first drawing or erase creates the white picture.
    const QImage &picture() const { return picture_; }

    // Drawing state. A fresh picture has a black, solid, 1-pixel pen, a white
    // brush and a 12-point font in the system's window-text colour.
    QColor penColor() const { return penColor_; }
    int penWidth() const { return penWidth_; }
    void setPenColor(QColor color) { penColor_ = color; }
    void setPenWidth(int width) { penWidth_ = width; }
    void setPenStyle(Qt::PenStyle style) { penStyle_ = style; }
    int fontSize() const { return fontPoints_; }
    QColor fontColor() const { return fontColor_; }
    void setFontSize(int points) { fontPoints_ = points; }
    void setFontColor(QColor color) { fontColor_ = color; }
    void setBrushColor(QColor color) { brushColor_ = color; }

    // Sets the current position; paints nothing.
    void MoveTo(int x, int y);
    // A line with the pen from the current position to (x, y), which becomes
    // the current position. A 1-pixel pen leaves the end point itself
    // unpainted, in every direction, so consecutive lines meet without
    // overlap. Wider pens end flat at their end points.
    void LineTo(int x, int y);
    // The text with its top-left corner at (x, y) on an opaque box of the
    // brush colour, as wide as the text's advance and as high as the font's
    // full cell; the current position becomes (x + advance, y).
    void TextOut(int x, int y, const QString &text);
    // Fills the rectangle (right and bottom edges excluded) with the brush
    // colour; what lies outside the picture is ignored.
    void FillRect(const QRect &rect);

    // The font as this picture sets it: Liberation Sans (else the system's
    // sans-serif face) at the pixel size of a 96-dpi screen, no antialiasing.
    static QFont FontForPoints(int points);

private:
    QImage &Picture();
    // The font of the current size, made once per size (a number on every
    // pixel column of a long flight would otherwise build hundreds).
    const QFont &Font();

    QSize controlSize_;
    bool visible_ = true;
    QImage picture_;
    QPoint position_;
    QColor penColor_{Qt::black};
    int penWidth_ = 1;
    Qt::PenStyle penStyle_ = Qt::SolidLine;
    int fontPoints_;
    int cachedFontPoints_ = 0;
    QFont cachedFont_;
    int cachedAscent_ = 0;
    int cachedHeight_ = 0;
    QColor fontColor_;
    QColor brushColor_{Qt::white};
};

} // namespace vrh
