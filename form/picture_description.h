// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The picture in words, for a screen reader: each curve drawn since the
// picture was last erased, in the order drawn, with its colour, its inputs as
// typed, the top of its stepped motion and how its drawing ended. The
// numbers are the model's steps (SummarizeCurve), the very steps vrh-data
// lists, in the red labels' two-decimal form.
//
// Example, "Kreslení" with the initial inputs:
//   "Křivka 1, černá: v0 = 10, k = 0.008; nejvyšší bod 3.64 m v čase 0.81 s;
//    dopad v čase 1.63 s."
#pragma once

#include "i18n/catalogue.h"
#include "plot/curve_colors.h"
#include "throw/trajectory.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vrh {

struct CurveAccount {
    std::int32_t colourIndex; // the form's curve counter when it was drawn
    std::string v0Text;
    std::string kText;
    CurveSummary summary;
    // The error box's text when the drawing stopped at an error (in the curve,
    // its marks or their numbers); empty otherwise.
    std::string errorText;
    // The palette it is shown in: the form's when it was drawn or last drawn
    // again.
    Palette palette = Palette::Usual;
};

// The colour's name, as PenColorFor picks it in the palette: "černá",
// "červená", … in Czech; the projector's orange (in yellow's place) is
// "oranžová". Each text below is in the catalogue's language, Czech by
// default.
std::string ColourName(std::int32_t curveIndex, Palette palette = Palette::Usual,
                       const Catalogue &texts = Catalogue());

// A curve as every text names it: its number in the order drawn (from 1) and
// its colour, "Křivka 2, zelená".
std::string CurveName(std::size_t number, std::int32_t curveIndex, Palette palette = Palette::Usual,
                      const Catalogue &texts = Catalogue());

// One sentence per curve, its colour named in the curve's palette, or "Obrázek je prázdný." for none. Curves drawn
// one after another that the sentence would tell alike (the same inputs as
// typed, the same course) lie on one another, the last one's colour on top:
// they are one sentence with that colour and how many times it was drawn:
//   "Křivka 1–200, černá, nakreslena 200×: v0 = 10, k = 0.008; …"
// Each sentence is one whole sentence of the catalogue, the curve's name,
// inputs and numbers filled in (numbers always with a decimal point).
std::vector<std::string> PictureDescription(const std::vector<CurveAccount> &curves,
                                            const Catalogue &texts = Catalogue());

} // namespace vrh
