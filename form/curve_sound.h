// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// A curve heard: its heights as a tone, computed once here from the model's
// steps, the same samples on both front ends and on every processor.
//
// The tone lasts kCurveToneSeconds whatever the flight's duration: the
// flight's time runs evenly over it. Its pitch follows the height between
// the rows, from kLowPitch at height 0 to kHighPitch at the picture's top
// edge (h_scale), exponentially: equal rises of height are equal musical
// intervals, so the rise and the fall of a throw sound as mirror images and
// the top stands out as the highest note, where a pitch linear in hertz
// would crowd the lower half of the picture into a narrow band of pitch.
// It is panned from the left to the right as time runs, at equal power. A
// click marks the top (where the curve turns there) and another the
// landing; a curve cut off at the picture's right edge ends in a falling
// glide, one ending at an error in a burst of noise.
//
// Every sample comes from additions, multiplications and divisions of
// doubles in a fixed order (the sine and the powers are polynomials of
// their own, the noise an integer generator; the file is built without
// fused multiply-adds), so the samples are bit for bit the same on x86-64,
// ARM and in WebAssembly.
//
// Example (v0 10, k 0.008, h_scale 5.10 m): 3.3 s of stereo at 44100 Hz; at
// 0 s 200 Hz on the left, at the top (row 176 of 355, 3.64 m, at 1.49 s)
// about 630 Hz nearly in the middle with a click, at 3 s 200 Hz on the right
// with the landing's click, then 0.3 s of silence.
#pragma once

#include "form/curve_steps.h"
#include "form/flight_course.h"
#include "form/sample_buffer.h"

#include <cstddef>

namespace vrh {

inline constexpr int kSoundRate = 44100;
inline constexpr double kCurveToneSeconds = 3;
inline constexpr double kLowPitch = 200;   // Hz at height 0
inline constexpr double kHighPitch = 1000; // Hz at the picture's top edge
// Heights below zero and far above the picture sound as these bounds.
inline constexpr double kLowestHeightShare = 0;
inline constexpr double kHighestHeightShare = 1.25;
inline constexpr double kToneLevel = 0.25; // of full scale
// The clicks: a short burst far above the tone.
inline constexpr double kClickPitch = 3000;
inline constexpr double kClickSeconds = 0.006;
inline constexpr double kClickLevel = 0.5;
// The endings other than the landing.
inline constexpr double kEndingSeconds = 0.3;
inline constexpr double kNoiseLevel = 0.2;
// One step of the probe, heard.
inline constexpr double kBlipSeconds = 0.06;
// The tone's fade in and out, so that it starts and stops without a crack.
inline constexpr double kFadeSeconds = 0.01;

// The pitch in Hz of height h when h_scale is the top edge's height:
// kLowPitch * 5^(h / hScale), the share h / hScale kept within its bounds.
// Example: 0 m 200 Hz, half the picture about 447 Hz, the top 1000 Hz.
double PitchForHeight(double h, double hScale);

// The frame of the curve's tone at which flight time t sounds.
std::size_t ToneFrameOfTime(const FlightCourse &course, double t);

// The curve's sound: stereo at kSoundRate. A curve without rows: no samples.
SampleBuffer CurveSound(const CurveSteps &curve);

// One step heard, as the probe moves by keys: kBlipSeconds of the pitch of
// the row's height, panned by the row's place in the flight, faded in and
// out.
SampleBuffer StepBlip(const CurveSteps &curve, std::size_t row);

} // namespace vrh
