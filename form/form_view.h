// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The parts of the main window that the buttons' actions read and change.
// The desktop window and the web page each implement it; the actions
// (ThrowForm, form/throw_form.h) are written once against it.
#pragma once

#include "form/picture_description.h"

#include <string>
#include <vector>

namespace vrh {

class PlotSurface;

class FormView {
public:
    enum class Field { V0, K };
    enum class Result { TimeToTop, TopHeight }; // the red t_v and h_max

    virtual ~FormView() = default;

    virtual std::string FieldText(Field field) const = 0;
    virtual void ClearField(Field field) = 0;
    virtual void SetFieldReadOnly(Field field, bool readOnly) = 0;
    // Focuses the field and selects its whole text.
    virtual void EnterField(Field field) = 0;
    // The red label's text; empty for none.
    virtual void ShowResult(Result result, const std::string &text) = 0;
    // A message with one OK button ("Chybně zadaný údaj v0").
    virtual void ShowMessage(const std::string &text) = 0;
    // The image control's picture.
    virtual PlotSurface &Picture() = 0;
    // The picture changed: show it, or hide the control, when the action ends.
    virtual void RefreshPicture() = 0;
    // The picture in words for a screen reader, a sentence per curve
    // (form/picture_description.h).
    virtual void DescribePicture(const std::vector<std::string> &sentences) = 0;
    // The curves shown changed (a drawing, also one that stopped at an
    // error, an erase, or a switch of palette): everything that follows them (the probe, the
    // page's address) hears it here, after the description.
    virtual void CurvesChanged(const std::vector<CurveAccount> &curves) = 0;
    // Says the text to a screen reader at once, politely: after what it is
    // saying, without moving the focus ("t_v = 1.02 s, h_max = 5.10 m. …").
    virtual void Announce(const std::string &text) = 0;
    // The main window's current outer size, which "Mazání" erases.
    virtual int OuterWidth() const = 0;
    virtual int OuterHeight() const = 0;
};

} // namespace vrh
