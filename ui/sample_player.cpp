// Samples to Qt Multimedia's audio output.
#include "ui/sample_player.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

namespace vrh {

SamplePlayer::SamplePlayer(QObject *parent) : QObject(parent) {}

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
    buffer_.setData(reinterpret_cast<const char *>(sound.samples.data()),
                    static_cast<qsizetype>(sound.samples.size() * sizeof(std::int16_t)));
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
