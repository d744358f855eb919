// "Kreslení" from the click to the picture, on the real main window, for
// every input of the extreme-input sweep that draws. Two figures:
//   ClickToPaint   the action and the image control's repaint, called
//                  directly (offscreen by default: that platform paints into
//                  memory and shows nothing, so no flush to a screen is in it);
//   ClickToScreen  a click through the event loop up to the picture's pixels
//                  at the X server: run under Xvfb on the xcb platform
//                  (bench/click_screen.sh); skipped on other platforms.
#include "model/extended.h"
#include "form/curve_counter.h"
#include "plot/curve_colors.h"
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

void SetInputs(const Input &input)
{
    mainWindow->v0Field->setText(QString::fromLatin1(input.v0));
    mainWindow->kField->setText(QString::fromLatin1(input.k));
}

// "Mazání", its white picture rendered, and the input typed again.
void EraseAll(const Input &input)
{
    mainWindow->eraseClicked();
    benchmark::DoNotOptimize(mainWindow->pictureControl->surface().picture());
    SetInputs(input);
}

void ClickToPaint(benchmark::State &state)
{
    const Input input = kInputs[state.range(0)];
    SetInputs(input);
    for (auto _ : state) {
        curveIndex = 0;
        try {
            mainWindow->drawClicked();
        } catch (const ArithmeticError &) {
            // The error box would come up here.
        }
        mainWindow->pictureControl->repaint();
        // Each click on a fresh picture: hundreds of piled curves would time
        // the pile. Not timed.
        state.PauseTiming();
        EraseAll(input);
        state.ResumeTiming();
    }
    state.SetLabel(LabelOf(input));
}
BENCHMARK(ClickToPaint)->DenseRange(0, std::size(kInputs) - 1)->Unit(benchmark::kMicrosecond);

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

void ClickToScreen(benchmark::State &state)
{
    const Input input = kInputs[state.range(0)];
    if (!OnXcb()) {
        state.SkipWithError("needs the xcb platform under an X server (bench/click_screen.sh)");
        return;
    }
    SetInputs(input);
    // The time axis at (10, 382) takes each drawing's pen colour: black and
    // red by turns, so every click changes what the screen shows there.
    const QPoint watched = mainWindow->pictureControl->mapToGlobal(QPoint(10, 382));
    QWindow *window = mainWindow->windowHandle();
    const QPoint button = mainWindow->drawButton->mapTo(mainWindow, mainWindow->drawButton->rect().center());
    PaintSeen paint;
    mainWindow->pictureControl->installEventFilter(&paint);

    // One click first: an input that draws nothing has no pixel to wait for.
    curveIndex = 1;
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, button);
    if (curveIndex == 1) {
        mainWindow->pictureControl->removeEventFilter(&paint);
        state.SkipWithError("draws nothing");
        return;
    }
    bool lost = false;
    std::int64_t n = 0;
    for (auto _ : state) {
        const std::int32_t colourIndex = static_cast<std::int32_t>(n++ % 2);
        const QRgb expected = PenColorFor(colourIndex);
        curveIndex = colourIndex;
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
        state.PauseTiming();
        EraseAll(input);
        state.ResumeTiming();
    }
    mainWindow->pictureControl->removeEventFilter(&paint);
    if (lost)
        state.SkipWithError("the picture never reached the screen");
    state.SetLabel(LabelOf(input));
}
BENCHMARK(ClickToScreen)
    ->DenseRange(0, std::size(kInputs) - 1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// The round trip that ClickToScreen ends with, alone: to be subtracted.
void ScreenRoundTrip(benchmark::State &state)
{
    if (!OnXcb()) {
        state.SkipWithError("needs the xcb platform under an X server (bench/click_screen.sh)");
        return;
    }
    const QPoint watched = mainWindow->pictureControl->mapToGlobal(QPoint(10, 382));
    for (auto _ : state)
        benchmark::DoNotOptimize(ScreenPixel(watched));
}
BENCHMARK(ScreenRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    BoxCloser boxCloser;
    application.installEventFilter(&boxCloser);
    mainWindow = new MainWindow;
    mainWindow->show();
    if (!QTest::qWaitForWindowExposed(mainWindow))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete mainWindow;
    return 0;
}
