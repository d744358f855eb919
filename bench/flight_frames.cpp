// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The flight's frames on the desktop, under Xvfb (bench/flight_frames.sh):
// how often the picture is painted while a play runs, beside the same main
// window animating a label at the same timer instead. Both clocks are the
// paint events' times at the widget (QEvent::Paint, as the event loop
// delivers them to the picture or to the label), over the same seconds;
// the figures are the frames per second, the median interval and the share
// of intervals later than 25 ms. Also the key's press to the first painted
// frame with the balls, the first play of the process apart from later
// ones, and H's handling (the curve's samples computed and started).
#include "form/flight_player.h"
#include "tests/main_window_controls.h"
#include "ui/application.h"
#include "ui/main_window.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vrh;

namespace {

constexpr int kWatchMs = 1500;
constexpr int kPlays = 5;

// The times (ms of `clock`) of every paint event of a widget.
class PaintTimes : public QObject {
public:
    PaintTimes(QWidget *widget, const QElapsedTimer &clock)
        : clock_(clock)
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            times.push_back(static_cast<double>(clock_.nsecsElapsed()) / 1e6);
        return false;
    }
    std::vector<double> times;

private:
    const QElapsedTimer &clock_;
};

struct Figures {
    double perSecond;
    double medianMs;
    double lateShare;
};

Figures FiguresOf(const std::vector<double> &times, double from, double to)
{
    std::vector<double> in;
    for (const double t : times)
        if (t >= from && t <= to)
            in.push_back(t);
    std::vector<double> gaps;
    for (std::size_t i = 1; i < in.size(); ++i)
        gaps.push_back(in[i] - in[i - 1]);
    if (gaps.empty())
        return {0, 0, 100};
    std::vector<double> sorted = gaps;
    std::sort(sorted.begin(), sorted.end());
    const auto late = std::count_if(gaps.begin(), gaps.end(), [](double g) { return g > 25; });
    return {1000.0 * static_cast<double>(gaps.size()) / (to - from), sorted[sorted.size() / 2],
            100.0 * static_cast<double>(late) / static_cast<double>(gaps.size())};
}

void Wait(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

int main(int argc, char **argv)
{
    Application application(argc, argv);
    QElapsedTimer clock;
    clock.start();

    // The program's window with two curves, the picture focused.
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QTest::mouseClick(DrawButton(window), Qt::LeftButton);
    QTest::mouseClick(NewInputButton(window), Qt::LeftButton);
    KField(window)->setText(QStringLiteral("0"));
    QTest::mouseClick(DrawButton(window), Qt::LeftButton);
    ImageControl *picture = PictureControl(window);
    picture->setFocus();
    Wait(300);
    PaintTimes picturePaints(picture, clock);
    const FlightPlayer &player = PictureSessionOf(window)->session().flight().player();

    std::printf("the flight on the desktop under Xvfb (the picture's paint events):\n");
    std::vector<double> starts;
    Figures sum{0, 0, 0};
    for (int play = 0; play < kPlays; ++play) {
        const double pressed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        const std::size_t before = picturePaints.times.size();
        QTest::keyClick(picture, Qt::Key_Space);
        while (!player.HasBall() || picturePaints.times.size() == before)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        starts.push_back(picturePaints.times[before] - pressed);
        const double from = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        Wait(kWatchMs);
        const Figures f = FiguresOf(picturePaints.times, from, from + kWatchMs);
        sum = {sum.perSecond + f.perSecond, sum.medianMs + f.medianMs, sum.lateShare + f.lateShare};
        QTest::keyClick(picture, Qt::Key_Escape);
        Wait(200);
    }
    std::printf("  Space to the first painted frame: the first play %.1f ms, later ones", starts[0]);
    for (std::size_t i = 1; i < starts.size(); ++i)
        std::printf(" %.1f", starts[i]);
    std::printf(" ms\n");
    std::printf("  during the plays: %.1f frames/s, median interval %.1f ms, %.1f %% later than 25 ms\n",
                sum.perSecond / kPlays, sum.medianMs / kPlays, sum.lateShare / kPlays);

    // H: the key's handling, the samples computed and handed to the audio
    // output (the first opens it).
    std::printf("  H, the key's handling (samples computed, the sound started):");
    for (int i = 0; i < kPlays; ++i) {
        QElapsedTimer h;
        h.start();
        QTest::keyClick(picture, Qt::Key_H);
        std::printf(" %.1f", static_cast<double>(h.nsecsElapsed()) / 1e6);
        QTest::keyClick(picture, Qt::Key_Escape);
        Wait(100);
    }
    std::printf(" ms\n");

    // The peer: the same window animating its t_v label at the player's
    // frame timer (16 ms).
    MainWindow peer;
    peer.show();
    if (!QTest::qWaitForWindowExposed(&peer))
        return 1;
    QLabel *label = TimeToTopResult(peer);
    PaintTimes labelPaints(label, clock);
    int n = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(16);
    QObject::connect(&timer, &QTimer::timeout, [&] { label->setText(QString::number(n++ % 100)); });
    timer.start();
    const double from = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    Wait(kWatchMs * kPlays);
    timer.stop();
    const Figures f = FiguresOf(labelPaints.times, from, from + kWatchMs * kPlays);
    std::printf("  same-widgets window animating a label: %.1f frames/s, median interval %.1f ms, %.1f %% later "
                "than 25 ms\n",
                f.perSecond, f.medianMs, f.lateShare);
    return 0;
}
