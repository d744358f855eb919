// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Plays one curve's sound through the desktop's SamplePlayer and quits when
// it has been played: the desktop's audio path alone, for the recording test.
//   play_curve V0 K
#include "form/curve_sound.h"
#include "form/curve_steps.h"
#include "throw/frame.h"
#include "ui/sample_player.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: play_curve V0 K\n");
        return 2;
    }
    const vrh::CurveSteps steps =
        vrh::StepsOfCurves({{0, argv[1], argv[2], {}, {}}}, vrh::kPictureWidth, vrh::kPictureHeight).at(0);
    const vrh::SampleBuffer sound = vrh::CurveSound(steps);
    vrh::SamplePlayer player;
    player.Play(sound);
    const double seconds = static_cast<double>(sound.frames()) / sound.sampleRate;
    // The sound's length and a margin for the output's buffer.
    QTimer::singleShot(static_cast<int>(seconds * 1000) + 800, &app, [&] {
        std::printf("played %.2f s, %s\n", seconds, player.Playing() ? "still playing" : "done");
        app.quit();
    });
    return app.exec();
}
