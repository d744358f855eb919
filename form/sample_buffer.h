// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// A sound as both front ends play it: 16-bit samples, interleaved by
// channel (left, right, left, … for two), at sampleRate frames a second.
// The desktop hands them to its audio output, the page to an AudioBuffer.
//
// Example: a tenth of a second of stereo at 44100 Hz holds 8820 samples.
#pragma once

#include <cstdint>
#include <vector>

namespace vrh {

struct SampleBuffer {
    int sampleRate = 44100;
    int channels = 2;
    std::vector<std::int16_t> samples;

    // Frames: one sample of every channel.
    std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

} // namespace vrh
