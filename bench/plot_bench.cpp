// Speed of one whole drawing on the real raster, texts painted by the
// desktop's Qt text painter: the reference rows and the worst inputs that the
// drawing bounds.
#include "model/format.h"
#include "model/frame.h"
#include "model/reading.h"
#include "model/throw.h"
#include "plot/curve_colors.h"
#include "plot/plot_drawing.h"
#include "plot/plot_surface.h"
#include "ui/qt_text_painter.h"

#include <QGuiApplication>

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

void DrawOne(benchmark::State &state)
{
    const Input input = kInputs[state.range(0)];
    const Real v0 = *ReadReal(input.v0);
    const Real k = *ReadReal(input.k);
    PlotSurface surface(kPictureWidth, kPictureHeight, QtTextPainter::Instance());
    for (auto _ : state) {
        std::int32_t curveIndex = 0;
        try {
            const ThrowResults r = ComputeThrow(v0);
            DrawPlot(surface, curveIndex, v0, k, r, GeometryForControl(kPictureWidth, kPictureHeight), FormatResult(r.h_max));
        } catch (const ArithmeticError &) {
        }
    }
    state.SetLabel(input.name);
}
BENCHMARK(DrawOne)->DenseRange(0, std::size(kInputs) - 1)->Unit(benchmark::kMicrosecond);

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
