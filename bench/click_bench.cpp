// "Kreslení" from the click to the painted picture, on the real main window
// (offscreen), for every input of the extreme-input sweep that draws.
#include "model/extended.h"
#include "plot/curve_colors.h"
#include "ui/Unit1.h"
#include "ui/application.h"
#include "ui/entry_field.h"
#include "ui/image_control.h"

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

void ClickToPaint(benchmark::State &state)
{
    const Input input = kInputs[state.range(0)];
    Form1->Edit1->setText(QString::fromLatin1(input.v0));
    Form1->Edit2->setText(QString::fromLatin1(input.k));
    for (auto _ : state) {
        curveIndex = 0;
        try {
            Form1->Button1Click();
        } catch (const ArithmeticError &) {
            // The error box would come up here.
        }
        Form1->obrazek->repaint();
    }
    state.SetLabel(std::string("v0 ") + input.v0 + ", k " + input.k);
}
BENCHMARK(ClickToPaint)->DenseRange(0, std::size(kInputs) - 1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    Form1 = new TForm1;
    Form1->show();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete Form1;
    return 0;
}
