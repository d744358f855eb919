// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// Speed of one whole drawing on the real raster, texts painted by the
// desktop's Qt text painter: the reference rows and the worst inputs that the
// drawing bounds; and at the render scale of a whole screen, three piled
// curves and a pile of the flights with a number in every column drawn again
// at a new scale, and one drawing up to the painted screen image.
#include "throw/format.h"
#include "throw/frame.h"
#include "throw/reading.h"
#include "throw/throw.h"
#include "plot/curve_colors.h"
#include "plot/plot_drawing.h"
#include "form/window_layout.h"
#include "plot/plot_surface.h"
#include "plot/render_scale.h"
#include "ui/qt_text_painter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace vrh;

namespace {

struct Input {
    const char *name;
    const char *v0;
    const char *k;
};

constexpr Input kInputs[] = {
    {"reference v0 10, k 0.008", "10", "0.008"},
    {"reference v0 10, k 0", "10", "0"},
    {"reference v0 20, k 0.008", "20", "0.008"},
    {"reference v0 10, k 0.1", "10", "0.1"},
    // Never lands: stopped once it has left the picture on the right.
    {"never lands v0 2, k -0.25", "2", "-0.25"},
    // Climbs almost for ever: rows run far outside the picture.
    {"runaway v0 10, k -0.02", "10", "-0.02"},
    // A flight of about 4.5e18 s: one mark and number per column.
    {"huge flight v0 2.2e19, k 1e-40", "2.2e19", "1e-40"},
};

void Draw(PlotSurface &surface, Real v0, Real k)
{
    try {
        const ThrowResults r = ComputeThrow(v0);
        DrawPlot(surface, kBlackRgb, v0, k, r, GeometryForControl(kPictureWidth, kPictureHeight),
                 FormatResult(r.h_max));
    } catch (const ArithmeticError &) {
    }
}

void DrawOne(benchmark::State &state)
{
    const Input input = kInputs[state.range(0)];
    const Real v0 = *ReadReal(input.v0);
    const Real k = *ReadReal(input.k);
    PlotSurface surface(kPictureWidth, kPictureHeight, QtTextPainter::Instance());
    for (auto _ : state) {
        Draw(surface, v0, k);
        benchmark::DoNotOptimize(surface.picture());
        // The picture keeps what it drew until an erase; not timed.
        state.PauseTiming();
        ErasePlot(surface, kPictureWidth, kPictureHeight);
        benchmark::DoNotOptimize(surface.picture());
        state.ResumeTiming();
    }
    state.SetLabel(input.name);
}
BENCHMARK(DrawOne)->DenseRange(0, std::size(kInputs) - 1)->Unit(benchmark::kMicrosecond);

// The main window fitted to a whole screen of this size: the render scale of
// its picture there (1.9 for 1920 x 1080, 3.8 for 3840 x 2160).
struct Screen {
    const char *name;
    int width;
    int height;
};
constexpr Screen kScreens[] = {{"1920 x 1080", 1920, 1080}, {"3840 x 2160", 3840, 2160}};

RenderScale ScaleFor(const Screen &screen, int step = 0)
{
    const std::int64_t fitWidth = std::int64_t{screen.width} * kMainWindowLayout.outerHeight;
    const std::int64_t fitHeight = std::int64_t{screen.height} * kMainWindowLayout.outerWidth;
    // 1920ths of the smaller of width / outerWidth and height / outerHeight.
    const std::int64_t n = fitWidth < fitHeight ? 1920LL * screen.width / kMainWindowLayout.outerWidth
                                                : 1920LL * screen.height / kMainWindowLayout.outerHeight;
    return ClampedScale(n - step, 1920);
}

// Three piled curves (reference v0 10 with k 0.008, 0 and 0.1) drawn again at
// the screen's scale: what a change of zoom or screen costs. Two scales a
// 1920th apart take turns, so every round renders everything again.
void RescaleThreeCurves(benchmark::State &state)
{
    const Screen screen = kScreens[state.range(0)];
    PlotSurface surface(kPictureWidth, kPictureHeight, QtTextPainter::Instance());
    const Real v0 = *ReadReal("10");
    for (const char *k : {"0.008", "0", "0.1"})
        Draw(surface, v0, *ReadReal(k));
    int turn = 0;
    for (auto _ : state) {
        surface.SetScale(ScaleFor(screen, turn));
        benchmark::DoNotOptimize(surface.picture());
        turn ^= 1;
    }
    const Raster &raster = *surface.picture();
    state.SetLabel(std::string(screen.name) + ": " + std::to_string(raster.width()) + " x " +
                   std::to_string(raster.height()));
}
BENCHMARK(RescaleThreeCurves)->DenseRange(0, std::size(kScreens) - 1)->Unit(benchmark::kMillisecond);

// A pile of flights with a mark and a number in every column, drawn again at
// the scale of a 1920 x 1080 screen: each number is hidden by the next one
// but for a column, and the pile's cost should grow with its size, not with
// its square.
void RescalePiledHugeFlights(benchmark::State &state)
{
    const auto piled = static_cast<int>(state.range(0));
    PlotSurface surface(kPictureWidth, kPictureHeight, QtTextPainter::Instance());
    // Two flights whose numbers differ in width take turns, so a number is
    // not simply hidden by the same number of the next drawing.
    const Real v0[] = {*ReadReal("2.2e19"), *ReadReal("1e5")};
    const Real k = *ReadReal("1e-40");
    for (int i = 0; i < piled; ++i)
        Draw(surface, v0[i % 2], k);
    int turn = 0;
    for (auto _ : state) {
        surface.SetScale(ScaleFor(kScreens[0], turn));
        benchmark::DoNotOptimize(surface.picture());
        turn ^= 1;
    }
    state.SetLabel(std::to_string(piled) + " piled");
}
BENCHMARK(RescalePiledHugeFlights)->Arg(1)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

// One "Kreslení" of the reference input at the screen's scale, up to the
// picture painted 1:1 into the window's image, as the image control paints it.
void DrawAtScreenScale(benchmark::State &state)
{
    const Screen screen = kScreens[state.range(0)];
    const RenderScale scale = ScaleFor(screen);
    PlotSurface surface(kPictureWidth, kPictureHeight, QtTextPainter::Instance());
    surface.SetScale(scale);
    const Real v0 = *ReadReal("10");
    const Real k = *ReadReal("0.008");
    Draw(surface, v0, k);
    QImage window(surface.picture()->width(), surface.picture()->height(), QImage::Format_RGB32);
    const double ratio = double(scale.numerator) / scale.denominator;
    window.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        state.PauseTiming();
        ErasePlot(surface, kPictureWidth, kPictureHeight);
        benchmark::DoNotOptimize(surface.picture());
        state.ResumeTiming();
        Draw(surface, v0, k);
        QImage picture = PictureImage(surface);
        picture.setDevicePixelRatio(ratio);
        QPainter painter(&window);
        painter.drawImage(QPoint(0, 0), picture);
    }
    state.SetLabel(std::string(screen.name) + ", v0 10, k 0.008");
}
BENCHMARK(DrawAtScreenScale)->DenseRange(0, std::size(kScreens) - 1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
