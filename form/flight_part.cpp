// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The flight's and the sound's keys, menu items and clock.
#include "form/flight_part.h"

#include "form/curve_sound.h"
#include "form/picture_session.h"
#include "form/picture_session_view.h"

namespace vrh {

// Turns keys, menu choices and clock ticks into calls on the flight player and requests to the
// view. Keys and menu choices bring no clock time, so a start or resume is only noted in pending_
// and carried out by the next Tick, while a pause or a change of pace uses the last frame's time
// in lastTick_. Changes of the ball are passed on through BallChanged, which has to run after the
// player has changed because it asks the player whether there is still a ball.
FlightPart::FlightPart(PictureSession &session, PictureSessionView &view)
    : session_(session),
      view_(view)
{
}

const CurveSteps *FlightPart::ChosenCurve() const
{
    const Probe &probe = session_.probe();
    const std::vector<CurveSteps> &curves = probe.curves();
    if (probe.mark())
        return &curves[probe.mark()->curve];
    // Counts down from the newest curve and passes over those without rows; c is lowered before
    // the body runs, so an empty list ends the loop at once.
    for (std::size_t c = curves.size(); c-- > 0;)
        if (!curves[c].rows.empty())
            return &curves[c];
    return nullptr;
}

void FlightPart::CurvesChanged(const std::vector<CurveAccount> &)
{
    // A play of a curve no longer shown (or coloured anew) ends unsaid.
    pending_ = Pending::Nothing;
    startToTell_ = false;
    toPlay_.reset();
    if (player_.HasBall()) {
        player_.Stop();
        BallChanged();
    }
}

bool FlightPart::Key(const PictureKey &key)
{
    using Name = PictureKey::Name;
    // With ctrl, alt or meta held, only the arrows are taken, so a combination such as ctrl+S is
    // left unhandled.
    if (key.ctrl || key.alt || key.meta) {
        if (key.name != Name::Left && key.name != Name::Right)
            return false;
    }
    switch (key.name) {
    case Name::Space: PlayOrPause(); return true;
    case Name::S: ToggleSlowMotion(); return true;
    case Name::H: Hear(); return true;
    case Name::Escape: return StopAll();
    case Name::Left:
    case Name::Right: {
        // Paused or ended, the arrows step the ball; otherwise the probe's.
        if (player_.state() != FlightPlayer::State::Paused && player_.state() != FlightPlayer::State::Ended)
            return false;
        const bool left = key.name == Name::Left;
        const Probe::Move move = key.modified() ? (left ? Probe::Move::Top : Probe::Move::Landing)
                                                : (left ? Probe::Move::PreviousStep : Probe::Move::NextStep);
        if (player_.Step(move))
            BallChanged();
        // The arrow counts as handled even when the ball is already at the first or last row and
        // did not move.
        return true;
    }
    default: return false;
    }
}

void FlightPart::PlayOrPause()
{
    if (pending_ == Pending::Start)
        return;
    if (pending_ == Pending::Resume) {
        pending_ = Pending::Nothing; // paused again before it resumed
        return;
    }
    switch (player_.state()) {
    case FlightPlayer::State::Idle: {
        const CurveSteps *curve = ChosenCurve();
        if (!curve || curve->rows.empty())
            return;
        // Copied, because the pointer leads into the probe's list and the play only begins at the
        // next tick.
        toPlay_ = *curve;
        pending_ = Pending::Start;
        return;
    }
    case FlightPlayer::State::Playing:
        // Paused where the last frame showed it.
        player_.TogglePause(lastTick_);
        BallChanged();
        return;
    case FlightPlayer::State::Paused:
    // The resume waits for a fresh clock, since a paused player asks for no frames and lastTick_
    // may be old. Paused at 10.5 and resumed at 60, the flight runs on from its held time;
    // anchored at 10.5 it would jump ahead by 49.5 s of clock time.
    case FlightPlayer::State::Ended: pending_ = Pending::Resume; return;
    }
}

void FlightPart::ToggleSlowMotion()
{
    player_.SetSlowMotion(!player_.slowMotion(), lastTick_);
    // The readout names the pace, so it changes even though the ball stays on its row.
    if (player_.HasBall())
        BallChanged();
}

void FlightPart::Hear()
{
    const CurveSteps *curve = ChosenCurve();
    if (!curve || curve->rows.empty())
        return;
    soundAsked_ = true;
    sounding_ = true;
    view_.PlaySound(CurveSound(*curve));
}

bool FlightPart::StopAll()
{
    // Worked out before anything is cleared, as the answer tells whether Escape had something to
    // stop.
    const bool something = player_.HasBall() || pending_ != Pending::Nothing || sounding_;
    if (sounding_) {
        view_.StopSound();
        sounding_ = false;
    }
    pending_ = Pending::Nothing;
    toPlay_.reset();
    startToTell_ = false;
    if (player_.HasBall()) {
        player_.Stop();
        BallChanged();
        // Said only when a ball was shown; a start still waiting for its frame is dropped without
        // words.
        view_.Announce(session_.texts().Tr(kFlightStoppedText));
    }
    return something;
}

void FlightPart::Tick(double nowSeconds)
{
    // Stored first, so that keys pressed before the next frame work with this frame's time.
    lastTick_ = nowSeconds;
    if (pending_ == Pending::Start && toPlay_) {
        pending_ = Pending::Nothing;
        const CurveSteps curve = *toPlay_;
        toPlay_.reset();
        if (player_.Play(curve, session_.pictureWidth(), session_.pictureHeight(), nowSeconds)) {
            // The first frame shows the balls alone; the readout (a page's
            // layout) and the start's words come with the next.
            session_.OverlaysChanged();
            startToTell_ = true;
            return;
        }
    } else if (pending_ == Pending::Resume) {
        pending_ = Pending::Nothing;
        // Read before TogglePause, which turns Ended into Playing. A replay is announced, a plain
        // resume is not.
        const bool replay = player_.state() == FlightPlayer::State::Ended;
        player_.TogglePause(nowSeconds);
        if (replay)
            view_.Announce(player_.StartAnnouncement(session_.texts()));
        BallChanged();
    }
    if (startToTell_) {
        startToTell_ = false;
        // The menu's play item can stop the ball while this flag is still set, so the ball is
        // checked before its texts are asked for.
        if (player_.HasBall()) {
            BallChanged();
            view_.Announce(player_.StartAnnouncement(session_.texts()));
        }
    }
    // Also runs in the tick that resumed the play. If the ball was stepped to the last row while
    // paused, the flight time already equals the duration and the play ends in that same tick.
    switch (player_.Tick(nowSeconds)) {
    case FlightPlayer::Event::None: break;
    case FlightPlayer::Event::Moved: BallChanged(); break;
    case FlightPlayer::Event::Ended:
        BallChanged();
        view_.Announce(player_.EndAnnouncement(session_.texts()));
        break;
    }
}

bool FlightPart::WantsFrames() const
{
    // A waiting start or resume needs a frame although the player, idle, paused or ended, asks for
    // none.
    return pending_ != Pending::Nothing || startToTell_ || player_.WantsFrames();
}

bool FlightPart::Choose(PictureMenuId id)
{
    switch (id) {
    case PictureMenuId::PlayFlight:
        // From the menu always a play from the start.
        if (player_.HasBall()) {
            player_.Stop();
            BallChanged();
        }
        // A start left pending would make PlayOrPause return at once, and a pending resume would
        // only be cancelled. Once cleared, with the player idle, the call picks the curve afresh.
        pending_ = Pending::Nothing;
        PlayOrPause();
        return true;
    case PictureMenuId::SlowMotion: ToggleSlowMotion(); return true;
    case PictureMenuId::HearCurve: Hear(); return true;
    default: return false;
    }
}

bool FlightPart::Checked(PictureMenuId id) const
{
    return id == PictureMenuId::SlowMotion && player_.slowMotion();
}

void FlightPart::ProbeStepped(const Probe &probe)
{
    if (!soundAsked_ || !probe.mark())
        return;
    // Marks the step's short sound as well, so that Escape stops it.
    sounding_ = true;
    view_.PlaySound(StepBlip(probe.curves()[probe.mark()->curve], probe.mark()->row));
}

void FlightPart::BallChanged()
{
    // The overlay is refreshed in both cases, so a dismissed ball disappears too. CurrentRow may
    // be read only while there is a ball; without one the probe's readout takes its place again.
    session_.OverlaysChanged();
    if (player_.HasBall())
        session_.ShowReadoutBeside(player_.Readout(session_.texts()), player_.CurrentRow().point, false);
    else
        session_.ShowProbeReadout();
}

} // namespace vrh
