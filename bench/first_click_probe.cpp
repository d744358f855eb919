// The program exactly as it starts, with a probe that, once the main window
// has been painted, brings the mouse over "Kreslení", and once a pupil
// would have typed the two numbers, clicks
// "Kreslení" through the event loop and times it to the picture's pixels at
// the X server; then, each time after "Mazání" (not timed), clicks it again.
// It prints, in microseconds, and quits:
//   first-us: <the first click of the process>
//   later-us: <each later click> ...
// bench/first_click.sh runs it in fresh processes under Xvfb. Not part of
// the program itself.
#include "form/curve_counter.h"
#include "model/frame.h"
#include "plot/curve_colors.h"
#include "ui/entry_field.h"
#include "ui/image_control.h"
#include "ui/main_window.h"
#include "ui/push_button.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>

using namespace vrh;

namespace {

// The later clicks of one process.
constexpr int kLaterClicks = 5;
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

// A pixel of the time axis left of the height axis: a drawing paints it in
// its pen's colour, "Mazání" hides it.
QPoint WatchedPixel()
{
    const PlotGeometry geometry = GeometryForControl(kPictureWidth, kPictureHeight);
    return mainWindow->pictureControl->mapToGlobal(QPoint(kTimeOriginColumn / 2, TimeAxisRow(geometry)));
}

// Waits until the watched pixel at the server is (or, with `until` false,
// is no longer) `colour`; false when that never comes.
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

// A click on "Kreslení" with the reference input: the button pressed and let
// go through the window, to the first pen's colour at the server (µs);
// negative when it never came.
qint64 TimedClick()
{
    mainWindow->v0Field->setText(QStringLiteral("10"));
    mainWindow->kField->setText(QStringLiteral("0.008"));
    const QPoint watched = WatchedPixel();
    const QRgb pen = PenColorFor(curveIndex);
    QWindow *window = mainWindow->windowHandle();
    const QPoint button = mainWindow->drawButton->mapTo(mainWindow, mainWindow->drawButton->rect().center());
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, button);
    if (!WaitForPixel(watched, pen, true))
        return -1;
    return clock.nsecsElapsed() / 1000;
}

// The mouse brought over "Kreslení", as a pupil brings it before clicking.
void PointAtButton()
{
    QTest::mouseMove(mainWindow->windowHandle(),
                     mainWindow->drawButton->mapTo(mainWindow, mainWindow->drawButton->rect().center()));
}

void Measure()
{
    const qint64 first = TimedClick();
    qint64 later[kLaterClicks];
    int count = 0;
    for (; count < kLaterClicks; ++count) {
        const QRgb pen = PenColorFor(0);
        mainWindow->eraseClicked();
        if (!WaitForPixel(WatchedPixel(), pen, false))
            break;
        later[count] = TimedClick();
    }
    std::printf("first-us: %lld\nlater-us:", static_cast<long long>(first));
    for (int i = 0; i < count; ++i)
        std::printf(" %lld", static_cast<long long>(later[i]));
    std::printf("\n");
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !done_ && watched == mainWindow) {
            done_ = true;
            QTimer::singleShot(0, qApp, PointAtButton);
            QTimer::singleShot(kTypingPauseMs, qApp, Measure);
        }
        return false;
    }

private:
    bool done_ = false;
};

void InstallProbe()
{
    qApp->installEventFilter(new FirstPaint);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)

int main(int argc, char *argv[])
{
    return RunProgram(argc, argv);
}
