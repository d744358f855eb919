// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// What happens on the picture beyond the drawing itself, once for both front
// ends: the probe (its keys, the pointer, the readout and its place), the
// overlays over the picture (form/overlay_stack.h; the probe's marker first),
// the context menu's items (form/picture_menu.h) and their deeds, and the
// parts beside the probe (the flight player, the curve's sound;
// form/picture_session_part.h) on the front end's clock. A front end only
// delivers input and a clock, and shows, plays and saves what the session
// asks through its PictureSessionView (form/picture_session_view.h).
//
// Example, two curves drawn (black k 0.008, green k 0) on a picture shown
// 585 logical pixels wide at scale 1:
//   session.CurvesChanged(form.curvesShown());
//   session.PointerAt(258.5, 12);    // the green top: OverlayChanged(the
//                                    // marker's box), ShowReadout("Křivka 2,
//                                    // zelená: t = 1.00 s, h = 4.98 m, v =
//                                    // 0.01 m/s"), PlaceReadout beside it
//   session.Key({PictureKey::Name::Left, true});  // Ctrl+Left: that curve's top, where
//                                    // the marker is: taken, nothing changes
//   session.PointerLeft();           // OverlayChanged(the old box), HideReadout()
//   session.CurvesChanged({});       // "Mazání": no marker, nothing to save
#pragma once

#include "form/flight_part.h"
#include "form/overlay_stack.h"
#include "form/picture_description.h"
#include "form/picture_menu.h"
#include "form/picture_session_part.h"
#include "form/picture_session_view.h"
#include "form/probe.h"
#include "form/probe_marker_layer.h"

#include <string>
#include <vector>

namespace vrh {

class PlotSurface;

class PictureSession {
public:
    // The session of `surface`'s picture, shown through `view`; both outlive
    // it. `place` picks the menu's items.
    PictureSession(const PlotSurface &surface, PictureSessionView &view, PictureMenuPlace place);
    PictureSession(const PictureSession &) = delete;
    PictureSession &operator=(const PictureSession &) = delete;

    // ---- Events from the form -------------------------------------------
    // The curves shown changed: the marker and its readout go, every part
    // hears it.
    void CurvesChanged(const std::vector<CurveAccount> &curves);
    // The picture's render scale or size changed: the overlay is drawn
    // again at it, whole.
    void ScaleChanged();
    // The picture is shown `shownWidth` front-end units wide (logical or CSS
    // pixels): the pointer's and the readout's units.
    void SetShownWidth(double shownWidth);

    // ---- Input ----------------------------------------------------------
    // The pointer at (x, y) shown units from the picture's corner: the
    // probe's marker to the nearest step (form/probe.h).
    void PointerAt(double x, double y);
    // The pointer or the focus has left the picture.
    void PointerLeft();
    // A key on the focused picture; true when the session took it. The
    // arrows are the probe's (with a modifier Left and Right jump to the top
    // and the landing); Space, S, H and Escape go to the parts.
    bool Key(const PictureKey &key);
    // The context menu asked for (right click, the Menu key, a long press):
    // the view shows the items. The front end tells what its clipboard can
    // take.
    void MenuRequested(bool textClipboard = true, bool pictureClipboard = true);
    // A menu item chosen.
    void Choose(PictureMenuId id);

    // ---- The clock ------------------------------------------------------
    // The front end's monotonic clock, seconds, once per animation frame
    // while FramesWanted (the view is told of every change of it).
    void Tick(double nowSeconds);
    bool FramesWanted() const { return framesWanted_; }

    // ---- Parts and what they read ---------------------------------------
    // A part beside the probe (it outlives the session); its overlay
    // layers go on the stack with overlays().Add, above the marker.
    void AddPart(PictureSessionPart *part);
    OverlayStack &overlays() { return overlays_; }
    // The transparent overlay at the picture's device size, as last
    // changed; null before the first change.
    const Raster *overlay() const { return overlays_.raster(); }
    // A part's overlay changed (a ball moved): the view is told its damage.
    void OverlaysChanged();
    // A part's wish for frames changed.
    void FramesChanged();

    const Probe &probe() const { return probe_; }
    // The flight and the curve's sound (form/flight_part.h).
    const FlightPart &flight() const { return flight_; }
    // The picture's size in picture pixels.
    std::int32_t pictureWidth() const;
    std::int32_t pictureHeight() const;
    // The readout's box with `text` beside the step at `step` (picture
    // pixels), as the probe's is placed; spoken to a screen reader or not.
    void ShowReadoutBeside(const std::string &text, CurvePoint step, bool spoken);
    // The probe's readout again, or none without a marker.
    void ShowProbeReadout();
    const std::vector<CurveAccount> &curves() const { return curves_; }
    // The menu's items as they would open now.
    std::vector<PictureMenuEntry> MenuEntries(bool textClipboard = true, bool pictureClipboard = true) const;
    // The curves' data as the file holds it (form/curves_csv.h), and as the
    // workbook (form/curves_workbook.h).
    std::string DataFile() const;
    std::string WorkbookFile() const;

    // The language of the readout, the menu's items, the file dialogs and
    // the data's header lines: the form's catalogue, which outlives the
    // session (its object stays, its language changes); Czech until set.
    void SetTexts(const Catalogue &texts) { texts_ = &texts; }
    const Catalogue &texts() const { return texts_ ? *texts_ : czech_; }

private:
    // The probe's marker or readout changed.
    void ProbeChanged();
    double ShownPerPicturePixel() const;

    const PlotSurface &surface_;
    PictureSessionView &view_;
    PictureMenuPlace place_;
    std::vector<CurveAccount> curves_;
    Probe probe_;
    ProbeMarkerLayer marker_{probe_};
    OverlayStack overlays_;
    std::vector<PictureSessionPart *> parts_;
    FlightPart flight_{*this, view_};
    double shownWidth_ = 0;
    bool framesWanted_ = false;
    Catalogue czech_;
    const Catalogue *texts_ = nullptr;
};

} // namespace vrh
