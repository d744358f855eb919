// The warm-up drawing: the initial input's curve on a picture of its own.
#include "form/warm_up_drawing.h"

#include "form/window_layout.h"
#include "throw/format.h"
#include "throw/frame.h"
#include "throw/reading.h"
#include "throw/throw.h"
#include "plot/curve_colors.h"
#include "plot/plot_drawing.h"
#include "plot/plot_surface.h"

#include <optional>

namespace vrh {

void WarmUpDrawing(PlotSurface &picture)
{
    ErasePlot(picture, picture.controlWidth(), picture.controlHeight());
    const std::optional<Real> v0 = ReadReal(ControlNamed(kMainWindowLayout, "v0Field").text);
    const std::optional<Real> k = ReadReal(ControlNamed(kMainWindowLayout, "kField").text);
    if (v0 && k) {
        try {
            const ThrowResults results = ComputeThrow(*v0);
            DrawPlot(picture, PenColorFor(0), *v0, *k, results,
                     GeometryForControl(picture.controlWidth(), picture.controlHeight()),
                     FormatResult(results.h_max));
        } catch (const ArithmeticError &) {
            // What was drawn stays, as after "Kreslení".
        }
    }
    picture.picture();
}

} // namespace vrh
