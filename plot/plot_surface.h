// The picture of the image control: a raster of exact pixels with the drawing
// state (pen, font, brush) that it keeps from one drawing to the next, and the
// control's size and visible flag.
#pragma once

#include "plot/raster.h"

#include <memory>
#include <string>

namespace vrh {

class TextPainter;

class PlotSurface {
public:
    // The control's size in pixels; the picture takes it when it is created.
    // Texts are painted by `text`, which must outlive the surface. A fresh
    // picture's font colour is the system's window-text colour.
    PlotSurface(int controlWidth, int controlHeight, TextPainter &text, Rgb windowTextColour = kBlackRgb);

    int controlWidth() const { return controlWidth_; }
    int controlHeight() const { return controlHeight_; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    // Null until the first drawing or erase creates the white picture.
    const Raster *picture() const { return picture_.get(); }

    // Drawing state. A fresh picture has a black, 1-pixel pen, a white
    // brush and an 8-point font in the window-text colour.
    Rgb penColor() const { return penColor_; }
    int penWidth() const { return penWidth_; }
    void setPenColor(Rgb colour) { penColor_ = colour; }
    void setPenWidth(int width) { penWidth_ = width; }
    int fontSize() const { return fontPoints_; }
    Rgb fontColor() const { return fontColor_; }
    void setFontSize(int points) { fontPoints_ = points; }
    void setFontColor(Rgb colour) { fontColor_ = colour; }
    void setBrushColor(Rgb colour) { brushColor_ = colour; }

    // Sets the current position; paints nothing.
    void MoveTo(int x, int y);
    // A line with the pen from the current position to (x, y), which becomes
    // the current position. A 1-pixel pen leaves the end point itself
    // unpainted, in every direction, so consecutive lines meet without
    // overlap; a wider pen is a disc swept along the line (round ends and
    // joins), so a curve keeps an even thickness.
    void LineTo(int x, int y);
    // The text with its top-left corner at (x, y) on an opaque box of the
    // brush colour, as wide as the text's advance and as high as the font's
    // full cell; the current position becomes (x + advance, y).
    void TextOut(int x, int y, const std::string &text);
    // Fills the rectangle (right and bottom edges excluded) with the brush
    // colour; what lies outside the picture is ignored.
    void FillRect(PixelRect rect);

private:
    // The picture, created white on first use.
    Raster &CreatedPicture();

    int controlWidth_;
    int controlHeight_;
    TextPainter &text_;
    bool visible_ = true;
    std::unique_ptr<Raster> picture_;
    int positionX_ = 0;
    int positionY_ = 0;
    Rgb penColor_ = kBlackRgb;
    int penWidth_ = 1;
    int fontPoints_ = 8;
    Rgb fontColor_;
    Rgb brushColor_ = kWhiteRgb;
};

} // namespace vrh
