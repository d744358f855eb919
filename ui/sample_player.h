// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The desktop's sound: plays a SampleBuffer (form/sample_buffer.h) through
// Qt Multimedia's audio output on the default device. A new sound replaces
// the one playing. The output is opened with the first sound asked for, so
// a program that plays nothing never touches the sound system.
//
// Example:
//   SamplePlayer player;
//   player.Play(CurveSound(steps));   // about 3.3 s, returns at once
//   player.Stop();                    // silence
#pragma once

#include "form/sample_buffer.h"

#include <QAudioFormat>
#include <QBuffer>
#include <QObject>

#include <memory>

class QAudioSink;

namespace vrh {

class SamplePlayer : public QObject {
    Q_OBJECT

public:
    explicit SamplePlayer(QObject *parent = nullptr);
    ~SamplePlayer() override;

    // Starts `sound` from its beginning; an empty one only stops.
    void Play(const SampleBuffer &sound);
    void Stop();
    // Whether a sound is being played.
    bool Playing() const;

private:
    std::unique_ptr<QAudioSink> sink_;
    QAudioFormat format_;
    QBuffer buffer_;
};

} // namespace vrh
