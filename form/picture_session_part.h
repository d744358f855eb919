// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// A part of the picture's session beside the probe (the flight player, the
// curve's sound): it hears the curves change, may take keys and menu items
// before the session's own, and runs on the front end's clock while it asks
// for frames. Each part is one class implementing this; the session
// (form/picture_session.h) hands it what comes.
//
// Example, a part that counts Space presses and wants no frames:
//   bool Key(const PictureKey &key) override
//   { return key.name == PictureKey::Name::Space && ++presses_; }
#pragma once

#include "form/picture_description.h"
#include "form/picture_menu.h"

#include <vector>

namespace vrh {

// A key pressed on the focused picture, toolkit-free.
struct PictureKey {
    enum class Name { Left, Right, Up, Down, Space, S, H, Escape, Other };
    Name name = Name::Other;
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    bool meta = false;
    // Any of the four held.
    bool modified() const { return ctrl || alt || shift || meta; }
};

class PictureSession;
class Probe;

class PictureSessionPart {
public:
    virtual ~PictureSessionPart() = default;

    // The curves shown changed (a drawing, an erase).
    virtual void CurvesChanged(const std::vector<CurveAccount> &curves) { (void)curves; }
    // A key on the focused picture; true when the part took it.
    virtual bool Key(const PictureKey &key)
    {
        (void)key;
        return false;
    }
    // The front end's monotonic clock, seconds, once per animation frame
    // while any part wants frames (PictureSession::FramesWanted).
    virtual void Tick(double nowSeconds) { (void)nowSeconds; }
    virtual bool WantsFrames() const { return false; }
    // A menu item chosen; true when it was the part's. A checkable item's
    // check, asked as the menu opens.
    virtual bool Choose(PictureMenuId id)
    {
        (void)id;
        return false;
    }
    virtual bool Checked(PictureMenuId id) const
    {
        (void)id;
        return false;
    }
    // The probe's marker moved by a key (not by the pointer).
    virtual void ProbeStepped(const Probe &probe) { (void)probe; }
};

} // namespace vrh
