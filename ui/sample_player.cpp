// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Samples to Qt Multimedia's audio output.
#include "ui/sample_player.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

#include <cstring>

namespace vrh {

namespace {

// The silence before each sound, ms.
constexpr int kLeadMs = 40;

} // namespace

SamplePlayer::SamplePlayer(QObject *parent)
    : QObject(parent)
{
}

SamplePlayer::~SamplePlayer()
{
    Stop();
}

void SamplePlayer::Play(const SampleBuffer &sound)
{
    Stop();
    if (sound.samples.empty() || sound.channels <= 0)
        return;
    QAudioFormat format;
    format.setSampleRate(sound.sampleRate);
    format.setChannelCount(sound.channels);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!sink_ || format != format_) {
        sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
        format_ = format;
    }
    // PulseAudio's stream loses the first few milliseconds written to a
    // stream just started (8 to 16 ms, measured from a null sink's
    // recording): they are silence here, and the sound itself comes whole.
    const auto lead = static_cast<std::size_t>(sound.sampleRate * kLeadMs / 1000 * sound.channels);
    QByteArray bytes(static_cast<qsizetype>((lead + sound.samples.size()) * sizeof(std::int16_t)), '\0');
    std::memcpy(bytes.data() + lead * sizeof(std::int16_t), sound.samples.data(),
                sound.samples.size() * sizeof(std::int16_t));
    buffer_.setData(bytes);
    buffer_.open(QIODevice::ReadOnly);
    sink_->start(&buffer_);
}

void SamplePlayer::Stop()
{
    if (sink_)
        sink_->stop();
    buffer_.close();
}

bool SamplePlayer::Playing() const
{
    return sink_ && sink_->state() == QAudio::ActiveState;
}

} // namespace vrh
