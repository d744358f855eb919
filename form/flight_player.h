// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The flight played: a ball moving along a curve's own steps in real time,
// driven by a clock the front end hands in (seconds of any monotonic clock;
// a fake one in the tests). At elapsed flight time t the ball is on the step
// whose time is t (the last row with time <= t, RowAtTime); the play ends on
// the last row, the landing, the last step before the curve was cut off at
// the picture's right edge, or the last before an arithmetic error.
//
// A flight shorter than 1 s or longer than 20 s is played at a round factor
// that makes it last 2 to 20 s (PaceFor), and "Zpomaleně" plays at a quarter
// of that; the readout then names the factor. Space pauses and resumes;
// paused, the arrows step as the probe's do; Escape stops.
//
// Example (v0 10, k 0.008, 356 rows, landing at 1.63 s, in real time):
//   FlightPlayer player;
//   player.Play(curve, 585, 441, 100.0);   // state Playing, row 0
//   player.Tick(100.5);                      // Moved: row 109 (t 0.49936 s)
//   player.TogglePause(100.5);               // Paused
//   player.Step(Probe::Move::NextStep);      // row 110
//   player.TogglePause(200.0);               // Playing again from row 110
//   player.Tick(202.0);                      // Ended: row 355, the landing
//   player.EndAnnouncement();                // "Dopad v čase 1.63 s."
#pragma once

#include "form/curve_steps.h"
#include "form/flight_course.h"
#include "form/probe.h"
#include "i18n/catalogue.h"
#include "i18n/marker.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace vrh {

// How fast a flight is played against the clock: `times` times faster or
// slower; times 1 is real time.
struct FlightPace {
    bool faster = false;
    double times = 1;
    friend bool operator==(FlightPace, FlightPace) = default;
};

// The flights played in their own time: 1 to 20 s. A shorter one is slowed
// by the first of 2, 4, 10, 20, 40, 100, … that makes it last at least
// kShortestPlay (so at most 5 s); a longer one sped up by the first of 2, 5,
// 10, 20, 50, 100, … that makes it last at most kLongestPlay (so at least 8
// s). Round factors, which a pupil can read and reckon with.
inline constexpr double kShortestOwnTime = 1;
inline constexpr double kShortestPlay = 2;
inline constexpr double kLongestPlay = 20;
// "Zpomaleně": a quarter of the pace.
inline constexpr double kSlowMotion = 4;

// The pace for a flight of `duration` seconds. A duration of 0 (one row) is
// played in real time. Example: 1.63 s real time; 0.199 s slowed 20×
// (3.99 s); 19975 s sped up 1000× (19.98 s).
FlightPace PaceFor(double duration);
// The pace in slow motion: a quarter of it, exactly. Example: sped up 1000×
// becomes 250×, 2× becomes slowed 2×, real time slowed 4×.
FlightPace SlowedDown(FlightPace pace);
// "zpomaleno 4×", "zrychleno 1000×", "zrychleno 1.25×"; empty for real time.
std::string PaceText(FlightPace pace, const Catalogue &texts = Catalogue());

// What a screen reader is told as a play is stopped.
// Translators: told to a screen reader when Escape stops the flight's play.
inline constexpr const char *kFlightStoppedText = N_("Přehrávání letu zastaveno.");

class FlightPlayer {
public:
    enum class State { Idle, Playing, Paused, Ended };
    // What a tick changed: nothing, the ball moved, or the play has just
    // ended (the ball on the last row).
    enum class Event { None, Moved, Ended };

    // Plays `curve` (one of the curves shown on a picture of the given size,
    // in picture pixels) from its start at clock time `now`; a play under
    // way is replaced. A curve without rows is not played (false). Keeps
    // whether slow motion was asked for.
    bool Play(const CurveSteps &curve, std::int32_t pictureWidth, std::int32_t pictureHeight, double now);
    // The clock at `now`: while playing, the ball goes to the row of the
    // elapsed flight time (a clock that goes back holds it).
    Event Tick(double now);
    // Space: playing pauses; paused plays on from the ball's row; ended
    // plays again from the start. Idle: nothing. Answers whether the state
    // changed.
    bool TogglePause(double now);
    // Paused or ended: the probe's moves along the steps (one step, the top,
    // the landing; stopping at the ends); an ended play is then paused.
    // Other moves and other states: nothing. Answers whether the ball moved.
    bool Step(Probe::Move move);
    // "Zpomaleně" on or off, from `now` on (the ball goes on from where it
    // is); kept for the next plays.
    void SetSlowMotion(bool slow, double now);
    // Escape: no play, no ball.
    void Stop();

    State state() const { return state_; }
    bool slowMotion() const { return slow_; }
    // Whether the front end should deliver the clock on every frame.
    bool WantsFrames() const { return state_ == State::Playing; }
    // Whether a ball is shown (a play playing, paused or ended).
    bool HasBall() const { return state_ != State::Idle; }

    // Only with a ball: the curve, its course and the ball's row.
    const CurveSteps &curve() const { return *curve_; }
    const FlightCourse &course() const { return course_; }
    std::size_t row() const { return row_; }
    const StepRow &CurrentRow() const { return curve_->rows[row_]; }
    // The pace the play runs at now (slow motion included).
    FlightPace pace() const;

    // The ball's step in the probe's form, and the pace where it is not
    // real time: "Křivka 1, černá: t = 0.50 s, h = 3.16 m, v = 3.54 m/s;
    // zpomaleno 4×". Empty without a ball.
    std::string Readout(const Catalogue &texts = Catalogue()) const;
    // "Přehrávání letu: Křivka 1, černá." (", zpomaleno 4×" before the stop
    // where the pace is not real time).
    std::string StartAnnouncement(const Catalogue &texts = Catalogue()) const;
    // How the flight ended, at the last row's time: "Dopad v čase 1.63 s.",
    // "V čase 2.51 s let opouští obrázek pravým okrajem.", or "Let skončil
    // chybou v čase 0.04 s: " and the error's text.
    std::string EndAnnouncement(const Catalogue &texts = Catalogue()) const;

private:
    // The elapsed flight time at `now`.
    double FlightTime(double now) const;
    void Anchor(double now, double flightTime);

    std::optional<CurveSteps> curve_;
    FlightCourse course_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    State state_ = State::Idle;
    bool slow_ = false;
    std::size_t row_ = 0;
    // The flight time at clock time anchorClock_, from which it runs on at
    // the pace; while paused it stays at the ball's time.
    double anchorClock_ = 0;
    double anchorFlight_ = 0;
};

} // namespace vrh
