// The surface's operations on its raster; texts go to the front end's painter.
#include "plot/plot_surface.h"

#include "plot/text_painter.h"

namespace vrh {

int PixelsForPoints(int points)
{
    // 12 points is a character height of 16 pixels, as on a 96-dpi screen;
    // halves away from zero, in integers so every platform agrees.
    const int scaled = points * 96;
    return scaled >= 0 ? (scaled + 36) / 72 : -((-scaled + 36) / 72);
}

PlotSurface::PlotSurface(int controlWidth, int controlHeight, TextPainter &text, Rgb windowTextColour)
    : controlWidth_(controlWidth), controlHeight_(controlHeight), text_(text), fontColor_(windowTextColour)
{
}

Raster &PlotSurface::CreatedPicture()
{
    if (!picture_)
        picture_ = std::make_unique<Raster>(controlWidth_, controlHeight_, kWhiteRgb);
    return *picture_;
}

void PlotSurface::MoveTo(int x, int y)
{
    positionX_ = x;
    positionY_ = y;
}

void PlotSurface::LineTo(int x, int y)
{
    Raster &raster = CreatedPicture();
    if (penWidth_ <= 1)
        raster.ThinLine(positionX_, positionY_, x, y, penColor_);
    else
        raster.WideLine(positionX_, positionY_, x, y, penWidth_, penColor_);
    positionX_ = x;
    positionY_ = y;
}

void PlotSurface::TextOut(int x, int y, const std::string &text)
{
    Raster &raster = CreatedPicture();
    const int pixels = PixelsForPoints(fontPoints_);
    const int advance = text_.PaintText(raster, x, y, text, pixels < 1 ? 1 : pixels, fontColor_, brushColor_);
    positionX_ = x + advance;
    positionY_ = y;
}

void PlotSurface::FillRect(PixelRect rect)
{
    CreatedPicture().Fill(rect, brushColor_);
}

} // namespace vrh
