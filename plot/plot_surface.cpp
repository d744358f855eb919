// The surface's operations: each is kept with the state it used and drawn
// onto the raster at the current scale; texts are measured and rasterised by
// the front end's painter, boxed and blended here.
#include "plot/plot_surface.h"

#include "plot/text_painter.h"

#include <algorithm>

namespace vrh {
namespace {

// The glyph's colour over the box's brush at coverage alpha (0 … 255), per
// channel, rounded to nearest.
Rgb Blend(Rgb brush, Rgb colour, std::uint32_t alpha)
{
    Rgb out = 0xff000000;
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t under = (brush >> shift) & 0xff, over = (colour >> shift) & 0xff;
        out |= ((under * (255 - alpha) + over * alpha + 127) / 255) << shift;
    }
    return out;
}

std::int32_t Clamp32(std::int64_t v)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

} // namespace

PixelRect PlotSurface::TextBox(const Operation &op)
{
    return {op.a, op.b, Clamp32(std::int64_t{op.a} + op.c), Clamp32(std::int64_t{op.b} + op.d)};
}

PlotSurface::PlotSurface(int controlWidth, int controlHeight, TextPainter &text, Rgb windowTextColour)
    : controlWidth_(controlWidth), controlHeight_(controlHeight), text_(text), fontColor_(windowTextColour)
{
}

Raster &PlotSurface::CreatedPicture()
{
    if (!picture_)
        picture_ = std::make_unique<Raster>(Clamp32(ScaledEdge(controlWidth_, scale_)),
                                            Clamp32(ScaledEdge(controlHeight_, scale_)), kWhiteRgb);
    return *picture_;
}

void PlotSurface::SetScale(RenderScale scale)
{
    if (scale == scale_)
        return;
    scale_ = scale;
    if (!picture_)
        return;
    picture_.reset();
    Raster &raster = CreatedPicture();
    for (const Operation &operation : operations_)
        Draw(raster, operation);
}

Rgb PlotSurface::PixelAt(int x, int y) const
{
    return picture_->pixel(static_cast<std::int32_t>(DevicePixelOf(x, scale_)),
                           static_cast<std::int32_t>(DevicePixelOf(y, scale_)));
}

void PlotSurface::Record(const Operation &operation)
{
    operations_.push_back(operation);
    Draw(CreatedPicture(), operation);
}

void PlotSurface::MoveTo(int x, int y)
{
    positionX_ = x;
    positionY_ = y;
}

void PlotSurface::LineTo(int x, int y)
{
    Record({Operation::Kind::Line, penColor_, 0, positionX_, positionY_, x, y, penWidth_, 0, 0, 0});
    positionX_ = x;
    positionY_ = y;
}

void PlotSurface::TextOut(int x, int y, const std::string &text)
{
    const int pixels = std::max(1, PixelsForPoints(fontPoints_));
    const TextMeasures measures = text_.Measure(text, pixels);
    const auto start = static_cast<std::uint32_t>(texts_.size());
    texts_ += text;
    Record({Operation::Kind::Text, fontColor_, brushColor_, x, y, measures.advance, measures.height, pixels,
            measures.ascent, start, static_cast<std::uint32_t>(text.size())});
    positionX_ = x + measures.advance;
    positionY_ = y;
}

void PlotSurface::FillRect(PixelRect rect)
{
    // A fill over the whole picture leaves nothing of what came before it.
    if (rect.left <= 0 && rect.top <= 0 && rect.right >= controlWidth_ && rect.bottom >= controlHeight_) {
        operations_.clear();
        texts_.clear();
    }
    Record({Operation::Kind::Fill, brushColor_, 0, rect.left, rect.top, rect.right, rect.bottom, 0, 0, 0, 0});
}

PixelRect PlotSurface::DeviceRect(PixelRect rect) const
{
    return {Clamp32(ScaledEdge(rect.left, scale_)), Clamp32(ScaledEdge(rect.top, scale_)),
            Clamp32(ScaledEdge(rect.right, scale_)), Clamp32(ScaledEdge(rect.bottom, scale_))};
}

void PlotSurface::Draw(Raster &raster, const Operation &op)
{
    switch (op.kind) {
    case Operation::Kind::Line:
        if (op.e <= 1) {
            const std::int32_t thickness = ScaledWidth(1, scale_);
            raster.ThinLine(ThinLineStart(op.a, thickness, scale_), ThinLineStart(op.b, thickness, scale_),
                            ThinLineStart(op.c, thickness, scale_), ThinLineStart(op.d, thickness, scale_), thickness,
                            op.colour);
        } else {
            const std::int32_t width = ScaledWidth(op.e, scale_);
            raster.WideLine({WideLineCentre(op.a, width, scale_), WideLineCentre(op.b, width, scale_)},
                            {WideLineCentre(op.c, width, scale_), WideLineCentre(op.d, width, scale_)}, width,
                            op.colour);
        }
        break;
    case Operation::Kind::Text:
        DrawText(raster, op);
        break;
    case Operation::Kind::Fill:
        raster.Fill(DeviceRect({op.a, op.b, op.c, op.d}), op.colour);
        break;
    }
}

void PlotSurface::DrawText(Raster &raster, const Operation &op)
{
    const PixelRect box = DeviceRect(TextBox(op));
    raster.Fill(box, op.brush);
    const int boxWidth = box.right - box.left, boxHeight = box.bottom - box.top;
    if (boxWidth <= 0 || boxHeight <= 0)
        return;
    const std::string text = texts_.substr(op.textStart, op.textLength);
    const int pixels = ScaledWidth(op.e, scale_);
    const int baseline = pixels == op.e ? op.ascent : text_.Measure(text, pixels).ascent;
    coverage_.assign(static_cast<std::size_t>(boxWidth) * static_cast<std::size_t>(boxHeight), 0);
    text_.Coverage(text, pixels, boxWidth, boxHeight, baseline, coverage_.data());
    // Only the part of the box inside the picture.
    const int left = std::max(box.left, 0), right = std::min(box.right, raster.width());
    const int top = std::max(box.top, 0), bottom = std::min(box.bottom, raster.height());
    for (int y = top; y < bottom; ++y) {
        const std::uint8_t *alpha = coverage_.data() + static_cast<std::size_t>(y - box.top) * boxWidth;
        Rgb *row = raster.pixels() + static_cast<std::size_t>(y) * static_cast<std::size_t>(raster.width());
        for (int x = left; x < right; ++x) {
            const std::uint8_t a = alpha[x - box.left];
            if (a != 0)
                row[x] = Blend(op.brush, op.colour, a);
        }
    }
}

std::vector<PlotSurface::DrawnText> PlotSurface::TextsDrawn() const
{
    std::vector<DrawnText> texts;
    for (const Operation &op : operations_) {
        if (op.kind != Operation::Kind::Text)
            continue;
        const PixelRect box = TextBox(op);
        texts.push_back({box, DeviceRect(box), texts_.substr(op.textStart, op.textLength)});
    }
    return texts;
}

} // namespace vrh
