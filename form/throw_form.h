// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The main window's form: what its buttons do, once for both front ends, and
// the state those actions share: the curve counter, from which each drawing
// takes its colour, and the curves drawn since the last erase. The desktop
// window and the web page each own one form, implement FormView and call
// these actions from their buttons.
//
// Each action that changes the curves shown tells the view
// (FormView::CurvesChanged) after their description.
//
// Example, a fresh form and the initial inputs (v0 10, k 0.008):
//   Draw      -> the red labels "1.02" and "5.10", a black curve; curveIndex() 1
//   NewInput  -> v0 read-only, k empty and focused;             curveIndex() 2
//   Draw      -> "Chybně zadaný údaj k" (k is empty);           curveIndex() 2
//   Erase     -> a white, hidden picture; curvesShown() empty;  curveIndex() 0
//   SetPalette(view, Palette::Projector) with curves shown -> the same curves
//             drawn again in the projector's colours; curveIndex() unchanged
#pragma once

#include "form/form_view.h"
#include "form/picture_description.h"
#include "i18n/catalogue.h"
#include "plot/curve_colors.h"

#include <cstdint>
#include <vector>

namespace vrh {

class ThrowForm {
public:
    // "Kreslení": makes v0 editable, reads v0 and then k (an unreadable text
    // is answered by "Chybně zadaný údaj v0" or "… k" with the focus back in
    // its field), shows t_v and h_max in the red labels and draws the next
    // curve in the counter's colour (PenColorFor), counting on. An
    // ArithmeticError leaves this function for the front end's general error
    // handler; what was drawn stays and is shown, and the counter has
    // counted on when the drawing had begun.
    void Draw(FormView &view);

    // "Nové zadání": v0 read-only, k empty and focused, the next curve takes
    // a further colour.
    void NewInput(FormView &view);

    // "Mazání": a white, hidden picture, empty fields and labels, v0 editable
    // and focused, the first colour again.
    void Erase(FormView &view);

    // The curve counter: 0 at start, the next drawing's colour index; wraps
    // like the 32-bit counter it is.
    std::int32_t curveIndex() const { return curveIndex_; }

    // The curves drawn since the picture was last erased, in the order drawn.
    const std::vector<CurveAccount> &curvesShown() const { return curvesShown_; }

    // The language of every text the form shows or says; Czech until a
    // front end sets another. The front ends take their own texts from it.
    const Catalogue &texts() const { return texts_; }

    // Another language, at once: the curves shown are drawn again as they
    // were (their frame's labels in the new language), the picture described
    // anew; the fields, the red labels and the counter stay.
    void SetLanguage(FormView &view, Catalogue texts);

    // The view "Pro projektor": the palette the next drawing takes its
    // colour from (PenColorFor(palette(), curveIndex())); the usual one at
    // start.
    Palette palette() const { return palette_; }

    // Switches the palette. With curves shown, the picture is erased and
    // each curve drawn again, in the order drawn, with its own counter value
    // in the new palette, from the pen a fresh picture has, so the picture
    // always shows one palette. The description is told again (a front end
    // that records the view in its link takes it up there). The fields,
    // the red labels, the focus and the counter stay as they are, and
    // nothing is announced (the menu item's checked state tells the change).
    // A curve whose drawing ended at an error ends at it again, silently:
    // the error box told it the first time. Nothing happens for the palette
    // in use.
    void SetPalette(FormView &view, Palette palette);

private:
    // The curves shown drawn again on a white picture, as "Kreslení" made
    // them, in the palette and the language now set; described again.
    void DrawShownAgain(FormView &view);

    Catalogue texts_;
    std::int32_t curveIndex_ = 0;
    Palette palette_ = Palette::Usual;
    std::vector<CurveAccount> curvesShown_;
};

} // namespace vrh
