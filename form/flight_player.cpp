// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The flight's clock: the elapsed flight time from an anchor, at the pace.
#include "form/flight_player.h"

#include "form/form_texts.h"
#include "form/picture_description.h"
#include "i18n/fill_in.h"

#include <algorithm>
#include <cmath>

namespace vrh {

namespace {

// The first factor of the series (the mantissas times 1, 10, 100, …) for
// which `enough` holds.
template <typename Enough>
double FirstFactor(const double (&mantissas)[3], Enough enough)
{
    for (double decade = 1;; decade *= 10)
        for (const double m : mantissas)
            if (enough(m * decade))
                return m * decade;
}

// A factor as the readout says it: a whole number, or two decimals at most
// ("1.25"); factors stay below 10^13, so an integer holds them.
std::string FactorText(double times)
{
    const auto hundredths = static_cast<long long>(std::llround(times * 100));
    std::string text = std::to_string(hundredths / 100);
    const long long rest = hundredths % 100;
    if (rest != 0) {
        text += '.';
        text += static_cast<char>('0' + rest / 10);
        if (rest % 10 != 0)
            text += static_cast<char>('0' + rest % 10);
    }
    return text;
}

} // namespace

FlightPace PaceFor(double duration)
{
    if (!(duration > 0) || (duration >= kShortestOwnTime && duration <= kLongestPlay))
        return {};
    if (duration < kShortestOwnTime) {
        constexpr double kSlower[] = {2, 4, 10};
        return {false, FirstFactor(kSlower, [&](double f) { return duration * f >= kShortestPlay; })};
    }
    constexpr double kFaster[] = {2, 5, 10};
    return {true, FirstFactor(kFaster, [&](double f) { return duration / f <= kLongestPlay; })};
}

FlightPace SlowedDown(FlightPace pace)
{
    if (!pace.faster)
        return {false, pace.times * kSlowMotion};
    if (pace.times >= kSlowMotion)
        return {pace.times > kSlowMotion, pace.times > kSlowMotion ? pace.times / kSlowMotion : 1};
    return {false, kSlowMotion / pace.times};
}

std::string PaceText(FlightPace pace, const Catalogue &texts)
{
    if (pace.times == 1)
        return {};
    // Translators: how much faster or slower than real time a flight is
    // played, in its readout and the play's start: %1$s is the factor
    // ("4", "1000", "1.25"), "×" the times sign.
    return FillIn(pace.faster ? texts.Tr("zrychleno %1$s×") : texts.Tr("zpomaleno %1$s×"), {FactorText(pace.times)});
}

FlightPace FlightPlayer::pace() const
{
    const FlightPace own = course_.measured ? PaceFor(course_.duration()) : FlightPace{};
    return slow_ ? SlowedDown(own) : own;
}

double FlightPlayer::FlightTime(double now) const
{
    if (state_ != State::Playing)
        return anchorFlight_;
    const FlightPace p = pace();
    const double elapsed = std::max(0.0, now - anchorClock_);
    return anchorFlight_ + (p.faster ? elapsed * p.times : elapsed / p.times);
}

void FlightPlayer::Anchor(double now, double flightTime)
{
    anchorClock_ = now;
    anchorFlight_ = flightTime;
}

bool FlightPlayer::Play(const CurveSteps &curve, std::int32_t pictureWidth, std::int32_t pictureHeight, double now)
{
    if (curve.rows.empty())
        return false;
    curve_ = curve;
    course_ = CourseOf(curve);
    width_ = pictureWidth;
    height_ = pictureHeight;
    state_ = State::Playing;
    row_ = 0;
    Anchor(now, 0);
    return true;
}

FlightPlayer::Event FlightPlayer::Tick(double now)
{
    if (state_ != State::Playing)
        return Event::None;
    const double t = FlightTime(now);
    if (t >= course_.duration()) {
        row_ = course_.times.size() - 1;
        state_ = State::Ended;
        Anchor(now, course_.duration());
        return Event::Ended;
    }
    // A clock that goes back holds the ball where it is.
    const std::size_t row = std::max(row_, RowAtTime(course_, t));
    if (row == row_)
        return Event::None;
    row_ = row;
    return Event::Moved;
}

bool FlightPlayer::TogglePause(double now)
{
    switch (state_) {
    case State::Idle: return false;
    case State::Playing:
        // The ball holds at the step of the pause's time, whether or not a
        // frame showed it yet.
        Anchor(now, std::min(FlightTime(now), course_.duration()));
        row_ = std::max(row_, RowAtTime(course_, anchorFlight_));
        state_ = State::Paused;
        return true;
    case State::Paused:
        state_ = State::Playing;
        anchorClock_ = now;
        return true;
    case State::Ended:
        row_ = 0;
        state_ = State::Playing;
        Anchor(now, 0);
        return true;
    }
    return false;
}

bool FlightPlayer::Step(Probe::Move move)
{
    if (state_ != State::Paused && state_ != State::Ended)
        return false;
    const std::size_t last = course_.times.size() - 1;
    std::size_t row = row_;
    switch (move) {
    case Probe::Move::PreviousStep: row = row > 0 ? row - 1 : 0; break;
    case Probe::Move::NextStep: row = std::min(row + 1, last); break;
    case Probe::Move::Top: row = curve_->top; break;
    case Probe::Move::Landing: row = last; break;
    case Probe::Move::PreviousCurve:
    case Probe::Move::NextCurve: return false;
    }
    if (row == row_)
        return false;
    row_ = row;
    state_ = State::Paused;
    anchorFlight_ = course_.times[row_];
    return true;
}

void FlightPlayer::SetSlowMotion(bool slow, double now)
{
    if (state_ == State::Playing)
        Anchor(now, FlightTime(now));
    slow_ = slow;
}

void FlightPlayer::Stop()
{
    state_ = State::Idle;
    curve_.reset();
    row_ = 0;
}

std::string FlightPlayer::Readout(const Catalogue &texts) const
{
    if (!HasBall())
        return {};
    std::string text = StepReadout(*curve_, CurrentRow(), width_, height_, texts);
    const std::string factor = course_.measured ? PaceText(pace(), texts) : std::string();
    if (factor.empty())
        return text;
    // Translators: the flight's readout: the step's readout (%1$s, "Křivka
    // 1, černá: t = 0.81 s, h = 3.64 m, v = 0.04 m/s") and how much slower or
    // faster the flight is played (%2$s, "zpomaleno 4×").
    return FillIn(texts.Tr("%1$s; %2$s"), {text, factor});
}

std::string FlightPlayer::StartAnnouncement(const Catalogue &texts) const
{
    if (!HasBall())
        return {};
    const std::string name = CurveName(curve_->number, curve_->colourIndex, curve_->palette, texts);
    const std::string factor = course_.measured ? PaceText(pace(), texts) : std::string();
    // Translators: told to a screen reader as the flight's play starts:
    // %1$s the curve's name ("Křivka 1, černá"), %2$s how much slower or
    // faster it is played ("zpomaleno 4×").
    return factor.empty() ? FillIn(texts.Tr("Přehrávání letu: %1$s."), {name})
                          : FillIn(texts.Tr("Přehrávání letu: %1$s, %2$s."), {name, factor});
}

std::string FlightPlayer::EndAnnouncement(const Catalogue &texts) const
{
    if (!HasBall())
        return {};
    const std::string time = ShownNumber(curve_->rows.back().t);
    switch (course_.end) {
    case FlightEnd::Landed:
        // Translators: told as the flight's play ends: the landing at %1$s
        // seconds.
        return FillIn(texts.Tr("Dopad v čase %1$s s."), {time});
    case FlightEnd::LeftPicture:
        // Translators: the same for a curve cut off at the picture's right
        // edge at %1$s seconds.
        return FillIn(texts.Tr("V čase %1$s s let opouští obrázek pravým okrajem."), {time});
    case FlightEnd::Error: break;
    }
    // Translators: the same for a curve ended by an arithmetic error at %1$s
    // seconds; %2$s is the error box's text.
    return FillIn(texts.Tr("Let skončil chybou v čase %1$s s: %2$s"), {time, curve_->error ? ErrorBoxText(curve_->error, texts) : curve_->errorText});
}

} // namespace vrh
