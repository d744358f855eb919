// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The page's side of the picture's session (form/picture_session.h): the
// browser's part of the probe, the overlays, the menu and its deeds
// (web/probe.js): the readout's box, the overlay's canvas above the picture
// (through PictureCanvas), the menu's buttons from the table's entries,
// downloads, the clipboard, the animation frames and sound.
//
// Example: the pointer over the green top; the session's OverlayChanged puts
// the marker's box onto the overlay's canvas, ShowReadout shows the readout
// and measures it, PlaceReadout puts it beside the marker in CSS pixels.
#pragma once

#include "form/picture_session.h"
#include "form/picture_session_view.h"
#include "web/picture_canvas.h"

namespace vrh {

class PlotSurface;

class PageSession : public PictureSessionView {
public:
    // The session of the surface's picture, shown on the canvases; both
    // outlive it.
    PageSession(PlotSurface &surface, PictureCanvas &canvas);

    PictureSession &session() { return session_; }

    ShownSize ShowReadout(const std::string &text) override;
    ShownSize ShowReadoutQuietly(const std::string &text) override;
    void PlaceReadout(double left, double top) override;
    void HideReadout() override;
    void OverlayChanged(PixelRect damage) override;
    void WantFrames(bool wanted) override;
    void PlaySound(const SampleBuffer &sound) override;
    void StopSound() override;
    void Announce(const std::string &text) override;
    void ShowMenu(const std::vector<PictureMenuEntry> &entries) override;
    void SaveText(const FileRequest &file, const std::string &bytes) override;
    void SavePicture(const FileRequest &file) override;
    void CopyPicture() override;
    void CopyText(const std::string &text) override;
    void CopyLink(const std::string &link) override;

private:
    // The picture (R, G, B, A) downloaded under the name, or copied.
    void GivePicture(const char *name);

    PlotSurface &surface_;
    PictureCanvas &canvas_;
    PictureSession session_;
};

} // namespace vrh
