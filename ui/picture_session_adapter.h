// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The desktop's side of the picture's session (form/picture_session.h): Qt's
// pointer, keys, focus and context menu on the picture go to the session,
// and what it asks is shown here: the overlays through the image control,
// the readout as a label over the picture, the menu built from the form's
// table, the file dialogs and the clipboard, the animation frames from a
// timer on a monotonic clock.
//
// Example: the pointer moves over the green curve's top; the session puts
// the marker on the overlay (ImageControl::OverlaysChanged) and asks for the
// readout "Křivka 2, zelená: t = 1.00 s, …", which appears beside it.
#pragma once

#include "form/picture_session.h"
#include "form/picture_session_view.h"
#include "ui/sample_player.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>

#include <utility>
#include <vector>

class QLabel;
class QMenu;
class QAction;

namespace vrh {

class Announcer;
class ImageControl;

class PictureSessionAdapter : public QObject, public PictureSessionView {
    Q_OBJECT
public:
    // Takes over the control's pointer, keys and context menu; the control
    // and the announcer outlive it.
    PictureSessionAdapter(ImageControl *control, Announcer *announcer);

    PictureSession &session() { return session_; }
    const PictureSession &session() const { return session_; }
    // The readout beside the marker, hidden without one; its accessible name
    // is its text, so a screen reader hears each new one.
    QLabel *readout() const { return readout_; }
    QMenu *menu() const { return menu_; }
    // The menu's item for a row of the table; null for one the desktop
    // does not offer.
    QAction *action(PictureMenuId id) const;
    // The language of the readout, the menu and the file dialogs (the form's
    // catalogue, which outlives the adapter): the menu's items relabelled.
    void SetTexts(const Catalogue &texts);

    // The data (the session's DataFile) or the picture as shown, without the
    // overlays, as PNG at the screen's pixels; false when the file could not
    // be written.
    bool SaveData(const QString &path) const;
    bool SavePicture(const QString &path) const;

    // What the session asks (form/picture_session_view.h).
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Asks for a path; a cancel does nothing, a failed save says so.
    QString AskPath(const FileRequest &file) const;
    // The session's units are the control's logical pixels.
    void FollowShownWidth();

    ImageControl *control_;
    Announcer *announcer_;
    QLabel *readout_;
    QMenu *menu_;
    std::vector<std::pair<PictureMenuId, QAction *>> actions_;
    QPoint menuAt_;
    SamplePlayer sound_;
    // Whether the readout's text is told to a screen reader.
    bool readoutSpoken_ = true;
    QTimer frames_;
    QElapsedTimer clock_;
    PictureSession session_;
};

} // namespace vrh
