// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The curve's samples, from its rows, in plain double arithmetic.
#include "form/curve_sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vrh {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kLn2 = 0.69314718055994530942;
constexpr double kLog2Of5 = 2.32192809488736234787;

// sin(2 pi p) for p in [0, 1): reduced to [-pi/2, pi/2] by its symmetries,
// then the Taylor polynomial to x^15 (error below 1e-11).
double Sin2Pi(double p)
{
    double q = p;
    if (p >= 0.25 && p < 0.75)
        q = 0.5 - p;
    else if (p >= 0.75)
        q = p - 1;
    const double x = 2 * kPi * q, x2 = x * x;
    double sum = 1;
    for (int n = 15; n >= 3; n -= 2)
        sum = 1 - sum * x2 / (static_cast<double>(n) * static_cast<double>(n - 1));
    return x * sum;
}

// 2^x: the whole power exact, the fraction's e^(f ln 2) as its Taylor
// polynomial to the 14th power (error below 1e-13).
double Exp2(double x)
{
    const double whole = std::floor(x);
    const double y = (x - whole) * kLn2;
    double sum = 1;
    for (int n = 14; n >= 1; --n)
        sum = 1 + sum * y / static_cast<double>(n);
    return std::ldexp(sum, static_cast<int>(whole));
}

double Wrap(double phase)
{
    return phase - std::floor(phase);
}

// Equal-power gains for a place from 0 (left) to 1 (right).
struct Gains {
    double left;
    double right;
};
Gains PanFor(double place)
{
    const double p = std::clamp(place, 0.0, 1.0) / 4;
    return {Sin2Pi(p + 0.25), Sin2Pi(p)};
}

// Mixes a mono value at a place into the stereo frame.
void Mix(std::vector<double> &mix, std::size_t frame, double value, double place)
{
    if (2 * frame + 1 >= mix.size())
        return;
    const Gains g = PanFor(place);
    mix[2 * frame] += value * g.left;
    mix[2 * frame + 1] += value * g.right;
}

// A short burst at `start`: up in the first sixth, down to nothing by the
// end.
void Click(std::vector<double> &mix, std::size_t start, double place)
{
    const auto frames = static_cast<std::size_t>(kClickSeconds * kSoundRate);
    const double rise = static_cast<double>(frames) / 6;
    double phase = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double at = static_cast<double>(i);
        const double envelope = at < rise ? at / rise : (static_cast<double>(frames) - at) / (frames - rise);
        Mix(mix, start + i, kClickLevel * envelope * Sin2Pi(phase), place);
        phase = Wrap(phase + kClickPitch / kSoundRate);
    }
}

// The tone's envelope at frame i of n: faded in and out.
double Fade(std::size_t i, std::size_t n)
{
    const double fade = kFadeSeconds * kSoundRate;
    const double at = static_cast<double>(i), left = static_cast<double>(n - i);
    return std::min({1.0, at / fade, left / fade});
}

SampleBuffer Quantised(const std::vector<double> &mix)
{
    SampleBuffer buffer{kSoundRate, 2, {}};
    buffer.samples.reserve(mix.size());
    for (const double v : mix) {
        const double scaled = std::floor(std::clamp(v, -1.0, 1.0) * 32767 + 0.5);
        buffer.samples.push_back(static_cast<std::int16_t>(scaled));
    }
    return buffer;
}

// The height at flight time t, straight between the rows around it.
double HeightAt(const FlightCourse &course, double t)
{
    const std::size_t r = RowAtTime(course, t);
    if (r + 1 >= course.times.size())
        return course.heights[r];
    const double t0 = course.times[r], t1 = course.times[r + 1];
    const double share = t1 > t0 ? std::clamp((t - t0) / (t1 - t0), 0.0, 1.0) : 0.0;
    return course.heights[r] + (course.heights[r + 1] - course.heights[r]) * share;
}

constexpr std::size_t kToneFrames = static_cast<std::size_t>(kCurveToneSeconds * kSoundRate);

} // namespace

double PitchForHeight(double h, double hScale)
{
    const double share = std::clamp(h / hScale, kLowestHeightShare, kHighestHeightShare);
    return kLowPitch * Exp2(share * kLog2Of5);
}

std::size_t ToneFrameOfTime(const FlightCourse &course, double t)
{
    const double d = course.duration();
    if (!(d > 0) || !(t > 0))
        return 0;
    return std::min(kToneFrames, static_cast<std::size_t>(std::floor(t / d * kToneFrames)));
}

SampleBuffer CurveSound(const CurveSteps &curve)
{
    if (curve.rows.empty())
        return {kSoundRate, 2, {}};
    const FlightCourse course = CourseOf(curve);
    const auto endingFrames = static_cast<std::size_t>(kEndingSeconds * kSoundRate);
    std::vector<double> mix(2 * (kToneFrames + endingFrames), 0.0);

    const double d = course.duration();
    double phase = 0, pitch = kLowPitch;
    // A curve cut off at the edge glides on from the tone without a break.
    const bool glides = course.end == FlightEnd::LeftPicture;
    for (std::size_t i = 0; i < kToneFrames; ++i) {
        const double place = static_cast<double>(i) / kToneFrames;
        pitch = PitchForHeight(HeightAt(course, place * d), course.hScale);
        const double envelope =
            glides ? std::min(1.0, static_cast<double>(i) / (kFadeSeconds * kSoundRate)) : Fade(i, kToneFrames);
        Mix(mix, i, kToneLevel * envelope * Sin2Pi(phase), place);
        phase = Wrap(phase + pitch / kSoundRate);
    }

    const std::size_t last = course.times.size() - 1;
    if (course.top > 0 && course.top < last)
        Click(mix, ToneFrameOfTime(course, course.times[course.top]), course.times[course.top] / d);

    switch (course.end) {
    case FlightEnd::Landed: Click(mix, kToneFrames, 1); break;
    case FlightEnd::LeftPicture:
        // The last pitch gliding down two octaves as it fades.
        for (std::size_t i = 0; i < endingFrames; ++i) {
            const double share = static_cast<double>(i) / static_cast<double>(endingFrames);
            Mix(mix, kToneFrames + i, kToneLevel * (1 - share) * Sin2Pi(phase), 1);
            phase = Wrap(phase + pitch * Exp2(-2 * share) / kSoundRate);
        }
        break;
    case FlightEnd::Error: {
        // White noise from a 32-bit linear congruential generator, fading.
        std::uint32_t state = 0x2545F491u;
        for (std::size_t i = 0; i < endingFrames; ++i) {
            state = state * 1664525u + 1013904223u;
            const double white = static_cast<double>(state >> 8) / 8388608.0 - 1;
            const double share = static_cast<double>(i) / static_cast<double>(endingFrames);
            Mix(mix, kToneFrames + i, kNoiseLevel * (1 - share) * white, 1);
        }
        break;
    }
    }
    return Quantised(mix);
}

SampleBuffer StepBlip(const CurveSteps &curve, std::size_t row)
{
    if (row >= curve.rows.size())
        return {kSoundRate, 2, {}};
    const FlightCourse course = CourseOf(curve);
    const double d = course.duration();
    const double place = d > 0 ? course.times[row] / d : 0;
    const double pitch = PitchForHeight(course.heights[row], course.hScale);
    const auto frames = static_cast<std::size_t>(kBlipSeconds * kSoundRate);
    std::vector<double> mix(2 * frames, 0.0);
    double phase = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        Mix(mix, i, kToneLevel * Fade(i, frames) * Sin2Pi(phase), place);
        phase = Wrap(phase + pitch / kSoundRate);
    }
    return Quantised(mix);
}

} // namespace vrh
