// DrawPlot and ErasePlot on the picture.
#include "plot/plot_drawing.h"

#include "plot/curve_colors.h"
#include "plot/plot_surface.h"

#include <QString>

#include <algorithm>

namespace vrh {

namespace {

// Past this column a 3-pixel line cannot reach back into the picture.
bool StillReachesPicture(const PlotSurface &surface, const CurveStep &step)
{
    return step.point.x <= surface.controlSize().width() + 2;
}

} // namespace

void DrawPlot(PlotSurface &surface, Real v0, Real k, const ThrowResults &results, PlotGeometry geometry,
              const std::string &hMaxText)
{
    const int W = geometry.W;
    const int H = geometry.H;

    surface.setVisible(true);
    surface.setFontSize(12);
    surface.TextOut(50, 2, QString::fromStdString(hMaxText));
    surface.TextOut(28, H - 34, QStringLiteral("0"));
    surface.TextOut(W + 56, H - 34, QStringLiteral("t/s"));
    surface.TextOut(5, 4, QStringLiteral("h/m"));

    surface.setPenColor(PenColorFor(curveIndex));
    curveIndex = NextCurveIndex(curveIndex);

    surface.setFontColor(Qt::black);
    surface.setPenStyle(Qt::SolidLine);
    surface.MoveTo(0, H - 39);
    surface.LineTo(W + 80, H - 39);
    surface.MoveTo(40, 0);
    surface.LineTo(40, H);

    surface.setPenWidth(3);
    surface.MoveTo(40, H - 39);
    TraceCurve(v0, k, results, geometry, [&surface](const CurveStep &step) {
        surface.LineTo(step.point.x, step.point.y);
        return StillReachesPicture(surface, step);
    });

    surface.setPenWidth(1);
    surface.setFontSize(12);
    surface.setPenStyle(Qt::SolidLine);
    const std::vector<TimeTick> ticks = TimeTicks(results, geometry);
    for (const TimeTick &tick : ticks) {
        const int column = static_cast<int>(40 + tick.px);
        surface.MoveTo(column, H - 44);
        surface.LineTo(column, H - 34);
    }
    surface.MoveTo(35, 5);
    surface.LineTo(45, 5);
    for (const TimeTick &tick : ticks) {
        if (tick.i >= 1)
            surface.TextOut(static_cast<int>(38 + tick.px), H - 34, QString::number(tick.i));
    }
}

void ErasePlot(PlotSurface &surface, int width, int height)
{
    surface.setBrushColor(Qt::white);
    // At least the whole picture, so that nothing of the old curves survives
    // in a part the given size would not cover.
    const QSize picture = surface.controlSize();
    surface.FillRect(QRect(0, 0, std::max(width, picture.width()), std::max(height, picture.height())));
    surface.setVisible(false);
}

} // namespace vrh
