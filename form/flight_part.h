// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The flight and the curve's sound as a part of the picture's session
// (form/picture_session_part.h): the keys, the menu's items, the clock, the
// balls' layers, the readout beside the ball and what a screen reader and
// the loudspeakers get.
//
// Keys on the focused picture: Space plays the probe's curve (or the newest
// when the probe is on none), pauses and resumes; paused or ended, Left and
// Right step as the probe's do (with a modifier to the top and the
// landing); S slow motion on and off; H plays the curve's sound (form/
// curve_sound.h); Escape stops the play and the sound. The menu's "Přehrát
// let", "Zpomaleně" and "Poslechnout křivku" do the same. Once a curve has
// been heard, each step of the probe by keys sounds its pitch briefly.
// Nothing sounds before a pupil asks.
//
// A screen reader hears the play's start and end (and a stop), never a
// frame; the readout beside the ball shows each step without being spoken.
// When the ball is dismissed (Escape, new curves), the overlay is
// transparent again, so the picture is shown exactly as before.
//
// A play's first frame shows its balls alone; its readout and the start's
// words come with the frame after, so the key's answer on the screen is
// the balls' few pixels.
//
// Example: two curves drawn, the probe on none. Space: at the next frame
// (clock 10.0) the newest curve plays, and with the one after "Přehrávání
// letu: Křivka 2, zelená." is said; at 10.5 the ball is on its step of 0.5 s; at 12.1
// "Dopad v čase 2.00 s."; Escape: no ball.
#pragma once

#include "form/flight_ball_layer.h"
#include "form/flight_player.h"
#include "form/picture_session_part.h"

#include <optional>

namespace vrh {

class PictureSession;
class PictureSessionView;

class FlightPart : public PictureSessionPart {
public:
    // The part of `session`, shown through `view`; both outlive it.
    FlightPart(PictureSession &session, PictureSessionView &view);

    // Its layers, for the session's overlay stack: the body, then the ball
    // on the curve.
    const OverlayLayer *bodyLayer() const { return &body_; }
    const OverlayLayer *ballLayer() const { return &ball_; }
    const FlightPlayer &player() const { return player_; }
    // Whether a curve has been heard: the probe's steps then sound too.
    bool soundAsked() const { return soundAsked_; }

    void CurvesChanged(const std::vector<CurveAccount> &curves) override;
    bool Key(const PictureKey &key) override;
    void Tick(double nowSeconds) override;
    bool WantsFrames() const override;
    bool Choose(PictureMenuId id) override;
    bool Checked(PictureMenuId id) const override;
    void ProbeStepped(const Probe &probe) override;

private:
    // The curve to play or hear: the probe's, else the newest with rows.
    const CurveSteps *ChosenCurve() const;
    // Space: start, pause, resume, replay.
    void PlayOrPause();
    void ToggleSlowMotion();
    void Hear();
    // Escape: true when there was something to stop.
    bool StopAll();
    // The ball moved (or came, or went): the overlay and the readout.
    void BallChanged();

    enum class Pending { Nothing, Start, Resume };

    PictureSession &session_;
    PictureSessionView &view_;
    FlightPlayer player_;
    FlightBallLayer body_{player_, FlightBallLayer::Ball::Body};
    FlightBallLayer ball_{player_, FlightBallLayer::Ball::OnCurve};
    // What waits for the next frame's clock.
    Pending pending_ = Pending::Nothing;
    std::optional<CurveSteps> toPlay_;
    double lastTick_ = 0;
    // The start is told with the frame after the first.
    bool startToTell_ = false;
    bool soundAsked_ = false;
    bool sounding_ = false;
};

} // namespace vrh
