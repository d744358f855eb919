// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The probe on the picture: a marker on one step of one curve shown, with
// its readout, moved by the pointer or by the arrow keys. It only chooses;
// each front end draws the marker over the picture (form/probe_overlay.h)
// and shows the readout, never touching the picture itself.
//
// Example: the curves of "Kreslení" with the initial inputs, then "Nové
// zadání", k 0 and "Kreslení": the pointer at (258.5, 12) picks step 218 of
// the green curve, its top, with the readout "Křivka 2, zelená: t = 1.00 s,
// h = 4.98 m, v = 0.01 m/s"; Ctrl+Right then jumps to its landing, Up to the
// black curve.
#pragma once

#include "form/curve_steps.h"
#include "i18n/catalogue.h"
#include "plot/raster.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vrh {

// A step's readout, the probe's form of it for every front end and the
// flight's: "Křivka 2, zelená: t = 1.00 s, h = 4.98 m, v = 0.01 m/s", in the
// red labels' two-decimal form; a step outside a picture of width x height
// says where it is (" (nad horním okrajem obrázku)").
std::string StepReadout(const CurveSteps &curve, const StepRow &row, std::int32_t width, std::int32_t height,
                        const Catalogue &texts = Catalogue());

class Probe {
public:
    // What the keyboard asks for, the picture having the focus: Left and
    // Right one step, with a modifier the top and the landing (the last step
    // drawn), Up and Down the curve drawn before or after.
    enum class Move { PreviousStep, NextStep, Top, Landing, PreviousCurve, NextCurve };

    // Where the marker is: a curve (index into curves()) and a row of it.
    struct Mark {
        std::size_t curve;
        std::size_t row;
        friend bool operator==(Mark, Mark) = default;
    };

    // The curves shown, in the order drawn, on a picture of the given size
    // in picture pixels; the marker goes away. Their steps are made when the
    // probe is first used on them, not by every drawing.
    void SetCurves(const std::vector<CurveAccount> &curves, std::int32_t pictureWidth, std::int32_t pictureHeight);
    const std::vector<CurveSteps> &curves() const;

    // The pointer at (x, y) in picture pixels (pixel (i, j) spans x in [i,
    // i + 1)): the marker goes to the nearest step that lies in the picture,
    // measured to the step's pixel centre; on a tie the curve drawn later
    // (which lies on top) and then the earlier step win. No step in the
    // picture: no marker. Answers whether the marker changed.
    bool PointAt(double x, double y);
    // The keyboard. Without a marker, every move starts on the curve drawn
    // last: at its start, or at its top or landing. Steps and curves stop at
    // the ends; a move to another curve keeps the step (the same column), or
    // takes that curve's last one. Answers whether the marker changed.
    bool Step(Move move);
    // The pointer or the focus has left: no marker.
    bool Leave();

    const std::optional<Mark> &mark() const { return mark_; }
    // The marked step's row, its pixel point and its curve's colour; only
    // with a marker.
    const StepRow &MarkedRow() const;
    Rgb MarkedColour() const;
    // "Křivka 2, zelená: t = 1.00 s, h = 4.98 m, v = 0.01 m/s", in the red
    // labels' two-decimal form; a step outside the picture says where it is
    // (" (nad horním okrajem obrázku)"). Empty without a marker.
    // In the catalogue's language, Czech by default.
    std::string Readout(const Catalogue &texts = Catalogue()) const;

private:
    bool SetMark(std::optional<Mark> mark);

    std::vector<CurveAccount> accounts_;
    // accounts_' steps, once asked for.
    mutable std::optional<std::vector<CurveSteps>> curves_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::optional<Mark> mark_;
};

} // namespace vrh
