// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The picture of the image control: a raster of exact pixels with the drawing
// state (pen, font, brush) that it keeps from one drawing to the next, and the
// control's size and visible flag. Positions are picture pixels; the raster
// holds them at a render scale (device pixels per picture pixel), and a new
// scale renders everything drawn since the last erase again, never
// stretching a raster.
//
// Operations are kept as they come and rendered when the picture is looked
// at, all that came since together: a text that later texts or fills hide
// is then rasterised only where it can still be seen, and the front end
// rasterises the texts' glyphs in one go. The pixels are the same as those
// of drawing each operation as soon as it comes.
#pragma once

#include "plot/raster.h"
#include "plot/render_scale.h"

#include <memory>
#include <string>
#include <vector>

namespace vrh {

class TextPainter;

class PlotSurface {
public:
    // The control's size in picture pixels; the picture takes it when it is
    // created. Texts are measured and rasterised by `text`, which must
    // outlive the surface. A fresh picture's font colour is the system's
    // window-text colour.
    PlotSurface(int controlWidth, int controlHeight, TextPainter &text, Rgb windowTextColour = kBlackRgb);

    int controlWidth() const { return controlWidth_; }
    int controlHeight() const { return controlHeight_; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    // Null until the first drawing or erase creates the white picture; then
    // round(s * width) x round(s * height) device pixels at scale s, with
    // every operation so far rendered. Looking at the picture is what renders
    // it, so the surface belongs to one thread.
    const Raster *picture() const;

    // The render scale, 1 until set. Setting a different one makes a new
    // raster of the new size, on which every operation since the picture was
    // created or last filled whole is rendered when the picture is next
    // looked at: the same pixels as drawing them afresh at that scale.
    RenderScale scale() const { return scale_; }
    void SetScale(RenderScale scale);

    // Makes the memory of the picture to come ready at the present scale: a
    // white raster of its size, kept aside, which the drawing or erase that
    // creates the picture takes instead of a new one, so that it does not
    // pay for fresh memory. Nothing that can be seen changes (picture()
    // stays null); by another scale then, the raster kept is dropped. Does
    // nothing once the picture exists.
    //   surface.PrepareRaster();   // at scale 2: a white 1170 x 882 raster aside
    //   surface.FillRect(...);     // the picture is that raster
    void PrepareRaster();

    // What changed on the raster since the last time this was asked, once
    // what is pending is rendered: device rectangles inside it, which may
    // overlap, and which together hold every pixel that the operations may
    // have painted (past a few thousand, one rectangle of the whole raster).
    // Where the raster was made anew since (the first drawing, another
    // scale), it is `fresh`: white but for those rectangles. A front end that
    // keeps a copy of the pixels brings only these up to date.
    //   surface.MoveTo(10, 10); surface.LineTo(20, 10);
    //   surface.TakeDamage();   // fresh, one rectangle around the line
    //   surface.LineTo(20, 20);
    //   surface.TakeDamage();   // not fresh, one rectangle around that line
    struct Damage {
        bool fresh = false;
        std::vector<PixelRect> rects;
    };
    Damage TakeDamage();

    // The raster's colour under the centre of picture pixel (x, y); at scale
    // 1 the pixel itself. The picture must exist.
    Rgb PixelAt(int x, int y) const;

    // Drawing state. A fresh picture has a black, 1-pixel pen, a white
    // brush and an 8-point font in the window-text colour.
    int penWidth() const { return penWidth_; }
    void setPenColor(Rgb colour) { penColor_ = colour; }
    void setPenWidth(int width) { penWidth_ = width; }
    void setFontSize(int points) { fontPoints_ = points; }
    void setFontColor(Rgb colour) { fontColor_ = colour; }
    void setBrushColor(Rgb colour) { brushColor_ = colour; }

    // Sets the current position; paints nothing.
    void MoveTo(int x, int y);
    // A line with the pen from the current position to (x, y), which becomes
    // the current position.
    //
    // A pen of width 1 or less is thin: round(s), at least 1, device pixels
    // thick, placed across on the picture pixel's device centre
    // (ThinLineStart), from the device position of the start towards that of
    // the end, which itself is left unpainted, in every direction, so
    // consecutive lines meet without overlap (Raster::ThinLine). A wider pen
    // is round(s * width) device pixels wide and a disc swept from the
    // start's device centre to the end's (WideLineCentre; round ends and
    // joins), so a curve keeps an even thickness (Raster::WideLine).
    void LineTo(int x, int y);
    // The text with its top-left corner at (x, y) on an opaque box of the
    // brush colour, as wide as the text's advance and as high as the font's
    // full cell (both measured at the font's pixel size; the box's edges
    // scaled like every position); the glyphs are rasterised at s times the
    // pixel size, their baseline the ascent at that size below the box's top,
    // and blended over the box in the font colour, cut to the box. The
    // current position becomes (x + advance, y).
    void TextOut(int x, int y, const std::string &text);
    // Fills the rectangle (right and bottom edges excluded) with the brush
    // colour; what lies outside the picture is ignored.
    void FillRect(PixelRect rect);

    // A text painted since the picture was created or last filled whole: its
    // box in picture pixels and in the raster's device pixels.
    struct DrawnText {
        PixelRect box;
        PixelRect deviceBox;
        std::string text;
    };
    std::vector<DrawnText> TextsDrawn() const;

private:
    // One operation as drawn, with the state it used, to be drawn again at
    // another scale. Texts keep their characters in texts_.
    struct Operation {
        enum class Kind : std::uint8_t { Line, Text, Fill } kind;
        Rgb colour;     // pen, font or brush
        Rgb brush;      // a text's box
        std::int32_t a; // line: x0, y0, x1, y1, width; text: x, y, advance,
        std::int32_t b; // height, pixel size; fill: the rectangle
        std::int32_t c;
        std::int32_t d;
        std::int32_t e;
        std::int32_t ascent;     // a text's, at its pixel size
        std::uint32_t textStart; // a text's characters in texts_
        std::uint32_t textLength;
    };

    // The picture, created white on first use.
    void CreatePicture();
    void Record(const Operation &operation);
    // Renders the operations not yet on the raster.
    void RenderPending() const;
    void Draw(const Operation &operation) const;
    void DrawText(const Operation &operation, PixelRect seen, const std::uint8_t *coverage) const;
    PixelRect DeviceRect(PixelRect rect) const;
    // The device pixels that an operation may paint, inside the raster.
    PixelRect DamageOf(const Operation &operation) const;
    void AddDamage(PixelRect rect) const;
    static PixelRect TextBox(const Operation &operation);
    std::string TextOf(const Operation &operation) const;

    int controlWidth_;
    int controlHeight_;
    TextPainter &text_;
    bool visible_ = true;
    RenderScale scale_;
    // Rendered on demand: the raster holds operations_[0, rendered_).
    std::unique_ptr<Raster> picture_;
    // The picture's raster made ahead (PrepareRaster), until it is taken.
    std::unique_ptr<Raster> prepared_;
    mutable std::size_t rendered_ = 0;
    // What changed since TakeDamage last asked.
    mutable Damage damage_;
    std::vector<Operation> operations_;
    std::string texts_;
    int positionX_ = 0;
    int positionY_ = 0;
    Rgb penColor_ = kBlackRgb;
    int penWidth_ = 1;
    int fontPoints_ = 8;
    Rgb fontColor_;
    Rgb brushColor_ = kWhiteRgb;
};

} // namespace vrh
