// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// What the picture's session (form/picture_session.h) asks of a front end:
// the readout's box, the overlay's damage, a polite word to a screen
// reader, sound, animation frames, the menu, and the deeds that need the
// toolkit (file dialogs, the clipboard, downloads). The desktop's
// PictureSessionAdapter and the page's PageSession implement it; the
// session is written once against it.
//
// Example, the pointer moving onto a curve's step:
//   OverlayChanged({92, 192, 108, 208})        the marker's damage, device pixels
//   ShowReadout("Křivka 1, černá: t = …")  -> {231, 19}, its size
//   PlaceReadout(110, 170)                     beside the marker, shown units
#pragma once

#include "form/picture_menu.h"
#include "form/sample_buffer.h"
#include "plot/raster.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vrh {

// A file the user is asked where to save: the dialog's caption, the name
// offered, its type ("Data CSV (*.csv)") and, for a download, its media type
// ("text/csv;charset=utf-8").
struct FileRequest {
    const char *caption;
    const char *fileName;
    const char *fileType;
    const char *mediaType;
};

// The readout's box in the front end's own units (logical or CSS pixels).
struct ShownSize {
    double width;
    double height;
};

class PictureSessionView {
public:
    virtual ~PictureSessionView() = default;

    // ---- The probe's readout ------------------------------------------
    // Shows the box with the text and answers its size; the box's place
    // follows at once. A screen reader hears each new text, politely.
    virtual ShownSize ShowReadout(const std::string &text) = 0;
    // The same box and text, which a screen reader is not told: the
    // flight's readout on every frame. Where a front end cannot keep it
    // from a screen reader, it is ShowReadout.
    virtual ShownSize ShowReadoutQuietly(const std::string &text) { return ShowReadout(text); }
    // The box's top left corner, in shown units from the picture's corner.
    virtual void PlaceReadout(double left, double top) = 0;
    virtual void HideReadout() = 0;

    // ---- The overlays ---------------------------------------------------
    // The overlay raster (PictureSession::overlay()) changed inside `damage`,
    // device pixels; the picture itself did not.
    virtual void OverlayChanged(PixelRect damage) = 0;

    // ---- Time and sound -------------------------------------------------
    // Asks for PictureSession::Tick once per animation frame, or no more.
    virtual void WantFrames(bool wanted) = 0;
    virtual void PlaySound(const SampleBuffer &sound) = 0;
    virtual void StopSound() = 0;
    // Tells a screen reader, politely, after what it is saying.
    virtual void Announce(const std::string &text) = 0;

    // ---- The menu and its deeds -----------------------------------------
    // Opens the picture's context menu where it was asked for, with these
    // items; the chosen one comes back as PictureSession::Choose.
    virtual void ShowMenu(const std::vector<PictureMenuEntry> &entries) = 0;
    // Saves the bytes (a text or the workbook), written whole, where the user
    // says (or downloads them).
    virtual void SaveText(const FileRequest &file, const std::string &bytes) = 0;
    // The picture as shown, without the overlays: saved where the user
    // says, or copied.
    virtual void SavePicture(const FileRequest &file) = 0;
    virtual void CopyPicture() = 0;
    virtual void CopyText(const std::string &text) = 0;
    // The front end's own address with this link (the page's only).
    virtual void CopyLink(const std::string &link) = 0;
};

} // namespace vrh
