// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The surface's operations: each is kept with the state it used and rendered
// onto the raster at the current scale when the picture is looked at; texts
// are measured and rasterised by the front end's painter, boxed and blended
// here.
#include "plot/plot_surface.h"

#include "plot/text_painter.h"

#include <algorithm>
#include <span>
#include <utility>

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

// The part of a text's device box, inside a raster of this size, that none of
// the rectangles painted over after it hides: a rectangle holding all that
// can be seen of it, empty when nothing can.
PixelRect SeenPart(PixelRect box, std::int32_t width, std::int32_t height, std::span<const PixelRect> laterCovers)
{
    PixelRect seen{std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, width),
                   std::min(box.bottom, height)};
    // A rectangle that reaches across the whole part still seen, at one of
    // its edges, cuts that edge back; a cut can let a rectangle looked at
    // before reach across, so all are looked at again until nothing changes.
    for (bool changed = true; changed;) {
        changed = false;
        for (const PixelRect &cover : laterCovers) {
            if (seen.left >= seen.right || seen.top >= seen.bottom)
                return {0, 0, 0, 0};
            const bool allRows = cover.top <= seen.top && cover.bottom >= seen.bottom;
            const bool allColumns = cover.left <= seen.left && cover.right >= seen.right;
            const PixelRect before = seen;
            if (allRows && cover.left <= seen.left && cover.right > seen.left)
                seen.left = std::min(cover.right, seen.right);
            else if (allRows && cover.right >= seen.right && cover.left < seen.right)
                seen.right = std::max(cover.left, seen.left);
            else if (allColumns && cover.top <= seen.top && cover.bottom > seen.top)
                seen.top = std::min(cover.bottom, seen.bottom);
            else if (allColumns && cover.bottom >= seen.bottom && cover.top < seen.bottom)
                seen.bottom = std::max(cover.top, seen.top);
            changed = changed || seen.left != before.left || seen.right != before.right ||
                      seen.top != before.top || seen.bottom != before.bottom;
        }
    }
    if (seen.left >= seen.right || seen.top >= seen.bottom)
        return {0, 0, 0, 0};
    return seen;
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

void PlotSurface::CreatePicture()
{
    if (!picture_) {
        const std::int32_t width = Clamp32(ScaledEdge(controlWidth_, scale_));
        const std::int32_t height = Clamp32(ScaledEdge(controlHeight_, scale_));
        if (prepared_ && prepared_->width() == width && prepared_->height() == height)
            picture_ = std::move(prepared_);
        else
            picture_ = std::make_unique<Raster>(width, height, kWhiteRgb);
        prepared_.reset();
        rendered_ = 0;
        damage_ = {true, {}};
    }
}

void PlotSurface::PrepareRaster()
{
    if (picture_)
        return;
    const std::int32_t width = Clamp32(ScaledEdge(controlWidth_, scale_));
    const std::int32_t height = Clamp32(ScaledEdge(controlHeight_, scale_));
    if (!prepared_ || prepared_->width() != width || prepared_->height() != height) {
        prepared_.reset();
        prepared_ = std::make_unique<Raster>(width, height, kWhiteRgb);
    }
}

const Raster *PlotSurface::picture() const
{
    RenderPending();
    return picture_.get();
}

void PlotSurface::SetScale(RenderScale scale)
{
    if (scale == scale_)
        return;
    scale_ = scale;
    if (!picture_)
        return;
    picture_.reset();
    CreatePicture();
}

Rgb PlotSurface::PixelAt(int x, int y) const
{
    return picture()->pixel(static_cast<std::int32_t>(DevicePixelOf(x, scale_)),
                            static_cast<std::int32_t>(DevicePixelOf(y, scale_)));
}

void PlotSurface::Record(const Operation &operation)
{
    CreatePicture();
    operations_.push_back(operation);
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
    // A fill over the whole picture leaves nothing of what came before it,
    // drawn or not.
    if (rect.left <= 0 && rect.top <= 0 && rect.right >= controlWidth_ && rect.bottom >= controlHeight_) {
        operations_.clear();
        texts_.clear();
        rendered_ = 0;
    }
    Record({Operation::Kind::Fill, brushColor_, 0, rect.left, rect.top, rect.right, rect.bottom, 0, 0, 0, 0});
}

PixelRect PlotSurface::DeviceRect(PixelRect rect) const
{
    return {Clamp32(ScaledEdge(rect.left, scale_)), Clamp32(ScaledEdge(rect.top, scale_)),
            Clamp32(ScaledEdge(rect.right, scale_)), Clamp32(ScaledEdge(rect.bottom, scale_))};
}

std::string PlotSurface::TextOf(const Operation &op) const
{
    return texts_.substr(op.textStart, op.textLength);
}

void PlotSurface::RenderPending() const
{
    if (!picture_ || rendered_ == operations_.size())
        return;
    const std::span<const Operation> pending = std::span(operations_).subspan(rendered_);
    // Each text's box and each fill paints every pixel of its rectangle; a
    // line hides nothing. The pending ones in device pixels:
    std::vector<PixelRect> covers(pending.size(), PixelRect{0, 0, 0, 0});
    for (std::size_t k = 0; k < pending.size(); ++k) {
        const Operation &op = pending[k];
        if (op.kind != Operation::Kind::Line)
            covers[k] = DeviceRect(op.kind == Operation::Kind::Text ? TextBox(op) : PixelRect{op.a, op.b, op.c, op.d});
    }
    // What is seen of each pending text, and its glyphs there, all asked for
    // at once; each window's mask lies in `coverage` at its own offset.
    std::vector<PixelRect> seen(pending.size());
    std::vector<std::size_t> maskStart(pending.size());
    std::vector<TextPainter::GlyphWindow> windows;
    std::vector<std::size_t> windowMaskStart;
    std::size_t maskBytes = 0;
    for (std::size_t k = 0; k < pending.size(); ++k) {
        const Operation &op = pending[k];
        if (op.kind != Operation::Kind::Text)
            continue;
        const PixelRect &box = covers[k];
        const PixelRect part = seen[k] =
            SeenPart(box, picture_->width(), picture_->height(), std::span(covers).subspan(k + 1));
        if (part.left >= part.right)
            continue;
        const std::string text = TextOf(op);
        const int pixels = ScaledWidth(op.e, scale_);
        const int baseline = pixels == op.e ? op.ascent : text_.Measure(text, pixels).ascent;
        windows.push_back({text, pixels, baseline,
                           {part.left - box.left, part.top - box.top, part.right - box.left, part.bottom - box.top},
                           nullptr});
        maskStart[k] = maskBytes;
        windowMaskStart.push_back(maskBytes);
        maskBytes +=
            static_cast<std::size_t>(part.right - part.left) * static_cast<std::size_t>(part.bottom - part.top);
    }
    std::vector<std::uint8_t> coverage(maskBytes, 0);
    for (std::size_t w = 0; w < windows.size(); ++w)
        windows[w].mask = coverage.data() + windowMaskStart[w];
    if (!windows.empty())
        text_.Coverage(windows);
    for (std::size_t k = 0; k < pending.size(); ++k) {
        if (pending[k].kind == Operation::Kind::Text) {
            DrawText(pending[k], seen[k], coverage.data() + maskStart[k]);
            AddDamage(seen[k]);
        } else {
            Draw(pending[k]);
            AddDamage(DamageOf(pending[k]));
        }
    }
    rendered_ = operations_.size();
}

PlotSurface::Damage PlotSurface::TakeDamage()
{
    RenderPending();
    return std::exchange(damage_, {});
}

PixelRect PlotSurface::DamageOf(const Operation &op) const
{
    PixelRect rect = DeviceRect({op.a, op.b, op.c, op.d});
    if (op.kind == Operation::Kind::Line) {
        // Both ends' pixels, and the pen's whole width (and a pixel of
        // rounding) around them: a generous box, never a short one.
        const std::int64_t margin = std::int64_t{ScaledWidth(std::max(op.e, 1), scale_)} + 2;
        const std::int64_t left = ScaledEdge(std::min(op.a, op.c), scale_) - margin;
        const std::int64_t top = ScaledEdge(std::min(op.b, op.d), scale_) - margin;
        const std::int64_t right = ScaledEdge(std::int64_t{std::max(op.a, op.c)} + 1, scale_) + margin;
        const std::int64_t bottom = ScaledEdge(std::int64_t{std::max(op.b, op.d)} + 1, scale_) + margin;
        rect = {Clamp32(left), Clamp32(top), Clamp32(right), Clamp32(bottom)};
    }
    return {std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, picture_->width()),
            std::min(rect.bottom, picture_->height())};
}

void PlotSurface::AddDamage(PixelRect rect) const
{
    // Past this many rectangles (or where nobody takes them: the desktop
    // shows the whole raster), the whole raster stands for them. Once a
    // rectangle is the whole raster (that, or an erase), nothing more adds to
    // it.
    constexpr std::size_t kMostRects = 4096;
    const PixelRect whole{0, 0, picture_->width(), picture_->height()};
    const auto isWhole = [&whole](const PixelRect &r) {
        return r.left <= whole.left && r.top <= whole.top && r.right >= whole.right && r.bottom >= whole.bottom;
    };
    if (rect.left >= rect.right || rect.top >= rect.bottom ||
        (!damage_.rects.empty() && isWhole(damage_.rects.front())))
        return;
    if (isWhole(rect) || damage_.rects.size() >= kMostRects) {
        damage_.rects.assign(1, whole);
        return;
    }
    // A line's box overlaps the one before it along a curve: where their
    // common box is no larger than the two, it stands for both, and the
    // pixels they share are not copied twice.
    if (!damage_.rects.empty()) {
        PixelRect &last = damage_.rects.back();
        const PixelRect both{std::min(last.left, rect.left), std::min(last.top, rect.top),
                             std::max(last.right, rect.right), std::max(last.bottom, rect.bottom)};
        const auto area = [](const PixelRect &r) {
            return std::int64_t{r.right - r.left} * std::int64_t{r.bottom - r.top};
        };
        if (area(both) <= area(last) + area(rect)) {
            last = both;
            return;
        }
    }
    damage_.rects.push_back(rect);
}

void PlotSurface::Draw(const Operation &op) const
{
    Raster &raster = *picture_;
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
        // Texts need the batch's glyphs: DrawText draws them.
        break;
    case Operation::Kind::Fill:
        raster.Fill(DeviceRect({op.a, op.b, op.c, op.d}), op.colour);
        break;
    }
}

// The box's brush under the seen part (what is hidden is painted over later
// anyway) and the glyphs blended over it.
void PlotSurface::DrawText(const Operation &op, PixelRect seen, const std::uint8_t *coverage) const
{
    Raster &raster = *picture_;
    if (seen.left >= seen.right)
        return;
    raster.Fill(seen, op.brush);
    const int width = seen.right - seen.left;
    for (int y = seen.top; y < seen.bottom; ++y) {
        const std::uint8_t *alpha = coverage + static_cast<std::size_t>(y - seen.top) * static_cast<std::size_t>(width);
        Rgb *row = raster.pixels() + static_cast<std::size_t>(y) * static_cast<std::size_t>(raster.width());
        for (int x = seen.left; x < seen.right; ++x) {
            const std::uint8_t a = alpha[x - seen.left];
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
        texts.push_back({box, DeviceRect(box), TextOf(op)});
    }
    return texts;
}

} // namespace vrh
