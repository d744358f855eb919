// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The steps of a curve shown, as numbers: the very rows that vrh-data lists
// for its inputs (throw/curve_data.h), made once for the probe on the picture
// and for the data saved from it.
#pragma once

#include "form/picture_description.h"
#include "throw/curve_data.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace vrh {

struct CurveSteps {
    std::size_t number;       // in the order drawn, from 1
    std::int32_t colourIndex; // the curve counter when it was drawn
    std::string v0Text;       // the inputs as typed
    std::string kText;
    // The start and a row per step, stopped where the drawing stops (once
    // the curve can no longer be seen) or at an arithmetic error.
    std::vector<StepRow> rows;
    // The highest row: the first of the highest, the start (height 0)
    // counting, as the picture's description tells it.
    std::size_t top;
    // The error's text when the stepping ended at one (in the catalogue's
    // language StepsOfCurves was given); empty otherwise. The error itself,
    // for its text in another language (ErrorBoxText); null otherwise.
    std::string errorText;
    std::exception_ptr error;
    Palette palette = Palette::Usual; // the curve's, as shown
};

// The steps of each curve, in the order drawn, on a picture of the given
// size, the errors' texts in the catalogue's language. Never throws: an arithmetic error ends a curve's rows where it
// happened. A curve whose inputs no longer read (never the case for a curve
// drawn) gets no rows.
//
// Example: v0 "10", k "0.008" on 585 x 441 gives 356 rows, (40, 382) to
// (395, 382), the top at row 176 (3.64 m at 0.81 s).
std::vector<CurveSteps> StepsOfCurves(const std::vector<CurveAccount> &curves, std::int32_t pictureWidth,
                                      std::int32_t pictureHeight, const Catalogue &texts = Catalogue());

} // namespace vrh
