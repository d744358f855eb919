// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The program exactly as it starts, with a probe that, once the main window
// has been painted, brings the mouse over "Kreslení", and once a pupil
// would have typed the two numbers, clicks
// "Kreslení" through the event loop and times it to the picture's pixels at
// the X server; then, each time after "Mazání" (not timed), clicks it again.
// Last, each time after "Mazání" and the same pause as before the first
// click, it clicks again: the peer that has the first click's idle machine
// (caches gone cold, a processor woken) without its first time in the
// process. It prints, in microseconds, and quits:
//   first-us: <the first click of the process>
//   later-us: <each later click, right after the one before> ...
//   paused-us: <each later click after the pause> ...
// bench/first_click.sh runs it in fresh processes under Xvfb. Not part of
// the program itself.
#include "throw/frame.h"
#include "plot/curve_colors.h"
#include "ui/entry_field.h"
#include "ui/image_control.h"
#include "tests/main_window_controls.h"
#include "ui/main_window.h"
#include "ui/push_button.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <vector>

using namespace vrh;

namespace {

// The later clicks of one process, right after one another and after a pause.
constexpr int kLaterClicks = 5;
constexpr int kPausedClicks = 2;
// The time a pupil needs at least to type the two numbers before the first
// click, in milliseconds.
constexpr int kTypingPauseMs = 1000;
// How long a click may take to reach the screen before the probe gives up.
constexpr qint64 kPatienceMs = 10000;

// The colour of one pixel of the screen as the X server has it: a GetImage
// of the root window, after every request sent before it.
QRgb ScreenPixel(QPoint global)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixel(0, 0);
}

// Waits until the pixel at the server is (or, with `until` false, is no
// longer) `colour`; false when that never comes.
bool WaitForPixel(QPoint watched, QRgb colour, bool until)
{
    QElapsedTimer patience;
    patience.start();
    while ((ScreenPixel(watched) == colour) != until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (patience.elapsed() > kPatienceMs)
            return false;
    }
    return true;
}

// Watches for the main window's first paint, then does the clicks.
class FirstClickProbe : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !window_)
            if (auto *window = qobject_cast<MainWindow *>(watched)) {
                window_ = window;
                QTimer::singleShot(0, this, &FirstClickProbe::PointAtButton);
                QTimer::singleShot(kTypingPauseMs, this, &FirstClickProbe::Measure);
            }
        return false;
    }

private:
    QPoint ButtonCentre() const
    {
        return DrawButton(*window_)->mapTo(window_, DrawButton(*window_)->rect().center());
    }

    // A pixel of the time axis left of the height axis: a drawing paints it
    // in its pen's colour, "Mazání" hides it.
    QPoint WatchedPixel() const
    {
        const PlotGeometry geometry = GeometryForControl(kPictureWidth, kPictureHeight);
        return PictureControl(*window_)->mapToGlobal(QPoint(kTimeOriginColumn / 2, TimeAxisRow(geometry)));
    }

    // The mouse brought over "Kreslení", as a pupil brings it before
    // clicking.
    void PointAtButton() { QTest::mouseMove(window_->windowHandle(), ButtonCentre()); }

    // A click on "Kreslení" with the reference input: the button pressed
    // and let go through the window, to the pen's colour at the server (µs);
    // negative when it never came.
    qint64 TimedClick()
    {
        V0Field(*window_)->setText(QStringLiteral("10"));
        KField(*window_)->setText(QStringLiteral("0.008"));
        const QPoint watched = WatchedPixel();
        const QRgb pen = PenColorFor(window_->form().curveIndex());
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, ButtonCentre());
        if (!WaitForPixel(watched, pen, true))
            return -1;
        return clock.nsecsElapsed() / 1000;
    }

    // "Mazání" (not timed) until the picture is gone at the server, then
    // the event loop for pauseMs, then a timed click; negative when the
    // picture never went.
    qint64 ClickAfterErase(int pauseMs)
    {
        const QRgb pen = PenColorFor(window_->form().curveIndex() - 1);
        window_->eraseClicked();
        if (!WaitForPixel(WatchedPixel(), pen, false))
            return -1;
        if (pauseMs > 0) {
            QEventLoop pause;
            QTimer::singleShot(pauseMs, &pause, &QEventLoop::quit);
            pause.exec();
        }
        return TimedClick();
    }

    static void PrintClicks(const char *name, const std::vector<qint64> &clicks)
    {
        std::printf("%s:", name);
        for (const qint64 us : clicks)
            if (us >= 0)
                std::printf(" %lld", static_cast<long long>(us));
        std::printf("\n");
    }

    void Measure()
    {
        const qint64 first = TimedClick();
        std::vector<qint64> later;
        std::vector<qint64> paused;
        for (int i = 0; i < kLaterClicks; ++i)
            later.push_back(ClickAfterErase(0));
        for (int i = 0; i < kPausedClicks; ++i)
            paused.push_back(ClickAfterErase(kTypingPauseMs));
        std::printf("first-us: %lld\n", static_cast<long long>(first));
        PrintClicks("later-us", later);
        PrintClicks("paused-us", paused);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    MainWindow *window_ = nullptr;
};

void InstallProbe()
{
    qApp->installEventFilter(new FirstClickProbe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)

int main(int argc, char *argv[])
{
    return RunProgram(argc, argv);
}
