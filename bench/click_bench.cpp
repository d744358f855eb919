// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// "Kreslení" from the click to the picture, on the real main window, for
// every input of the extreme-input sweep that draws. Two figures:
//   ClickToPaint   the action and the image control's repaint, called
//                  directly (offscreen by default: that platform paints into
//                  memory and shows nothing, so no flush to a screen is in it);
//   ClickToScreen  a click through the event loop up to the picture's pixels
//                  at the X server: run under Xvfb on the xcb platform
//                  (bench/click_screen.sh); skipped on other platforms.
#include "numbers/extended.h"
#include "plot/curve_colors.h"
#include "tests/main_window_controls.h"
#include "ui/main_window.h"
#include "ui/application.h"
#include "ui/entry_field.h"
#include "ui/image_control.h"
#include "ui/push_button.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <benchmark/benchmark.h>

using namespace vrh;

namespace {

struct Input {
    const char *v0;
    const char *k;
};

// The sweep's inputs. (1e5000 and the like end in a message before any
// drawing; they are not here.)
constexpr Input kInputs[] = {
    {"10", "0.008"},   {"0", "0.008"},   {"-0", "0.008"},     {"1e-4950", "0.008"}, {"1e4932", "0.008"},
    {"-1e300", "0.008"}, {"123456789012345678901234567890", "0.008"},              {"1e19", "0"},
    {"2.2e19", "1e-40"}, {"2", "-0.25"},  {"10", "-1e-300"},   {"10", "-0"},        {"10", "1e-4950"},
    {"10", "1e300"},   {"10", "1e4932"}, {"10", "-0.02"},     {"5", "-0.01"},
};

std::string LabelOf(const Input &input)
{
    return std::string("v0 ") + input.v0 + ", k " + input.k;
}

void SetInputs(MainWindow *mainWindow, const Input &input)
{
    V0Field(*mainWindow)->setText(QString::fromLatin1(input.v0));
    KField(*mainWindow)->setText(QString::fromLatin1(input.k));
}

// "Mazání", its white picture rendered, and the input typed again.
void EraseAll(MainWindow *mainWindow, const Input &input)
{
    mainWindow->eraseClicked();
    benchmark::DoNotOptimize(PictureControl(*mainWindow)->surface().picture());
    SetInputs(mainWindow, input);
}

void ClickToPaint(benchmark::State &state, MainWindow *mainWindow)
{
    const Input input = kInputs[state.range(0)];
    SetInputs(mainWindow, input);
    for (auto _ : state) {
        try {
            mainWindow->drawClicked();
        } catch (const ArithmeticError &) {
            // The error box would come up here.
        }
        PictureControl(*mainWindow)->repaint();
        // Each click on a fresh picture: hundreds of piled curves would time
        // the pile. Not timed.
        state.PauseTiming();
        EraseAll(mainWindow, input);
        state.ResumeTiming();
    }
    state.SetLabel(LabelOf(input));
}

// Closes every message box as soon as it is shown, so that an input that
// ends in the error box does not wait for a person. (The box's cost stays
// in the figure: it comes up in the same click.)
class BoxCloser : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                QMetaObject::invokeMethod(box, &QDialog::reject, Qt::QueuedConnection);
        return false;
    }
};

// Notes the image control's paint events.
class PaintSeen : public QObject {
public:
    bool seen = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};

bool OnXcb()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The colour of one pixel of the screen as the X server has it: a GetImage
// of the root window, after every request sent before it.
QRgb ScreenPixel(QPoint global)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixel(0, 0);
}

void ClickToScreen(benchmark::State &state, MainWindow *mainWindow)
{
    const Input input = kInputs[state.range(0)];
    if (!OnXcb()) {
        state.SkipWithError("needs the xcb platform under an X server (bench/click_screen.sh)");
        return;
    }
    SetInputs(mainWindow, input);
    // The time axis at (10, 382) takes each drawing's pen colour: black and
    // red by turns, so every click changes what the screen shows there.
    const QPoint watched = PictureControl(*mainWindow)->mapToGlobal(QPoint(10, 382));
    QWindow *window = mainWindow->windowHandle();
    const QPoint button = DrawButton(*mainWindow)->mapTo(mainWindow, DrawButton(*mainWindow)->rect().center());
    PaintSeen paint;
    PictureControl(*mainWindow)->installEventFilter(&paint);

    // One click first: an input that draws nothing has no pixel to wait for.
    const std::int32_t before = mainWindow->form().curveIndex();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, button);
    if (mainWindow->form().curveIndex() == before) {
        PictureControl(*mainWindow)->removeEventFilter(&paint);
        state.SkipWithError("draws nothing");
        return;
    }
    EraseAll(mainWindow, input);
    bool lost = false;
    for (auto _ : state) {
        const QRgb expected = PenColorFor(mainWindow->form().curveIndex());
        paint.seen = false;
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, button);
        QElapsedTimer patience;
        patience.start();
        while (!paint.seen || ScreenPixel(watched) != expected) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (patience.elapsed() > 5000) {
                lost = true;
                break;
            }
        }
        if (lost)
            break;
        // The next click on a fresh picture in the other colour: "Mazání"
        // and, after a black curve, "Nové zadání".
        state.PauseTiming();
        const bool wasBlack = mainWindow->form().curveIndex() == 1;
        EraseAll(mainWindow, input);
        if (wasBlack) {
            mainWindow->newInputClicked();
            SetInputs(mainWindow, input);
        }
        state.ResumeTiming();
    }
    PictureControl(*mainWindow)->removeEventFilter(&paint);
    if (lost)
        state.SkipWithError("the picture never reached the screen");
    state.SetLabel(LabelOf(input));
}

// The round trip that ClickToScreen ends with, alone: to be subtracted.
void ScreenRoundTrip(benchmark::State &state, MainWindow *mainWindow)
{
    if (!OnXcb()) {
        state.SkipWithError("needs the xcb platform under an X server (bench/click_screen.sh)");
        return;
    }
    const QPoint watched = PictureControl(*mainWindow)->mapToGlobal(QPoint(10, 382));
    for (auto _ : state)
        benchmark::DoNotOptimize(ScreenPixel(watched));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    BoxCloser boxCloser;
    application.installEventFilter(&boxCloser);
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const int lastInput = static_cast<int>(std::size(kInputs)) - 1;
    benchmark::RegisterBenchmark("ClickToPaint", ClickToPaint, &window)
        ->DenseRange(0, lastInput)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ClickToScreen", ClickToScreen, &window)
        ->DenseRange(0, lastInput)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("ScreenRoundTrip", ScreenRoundTrip, &window)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
