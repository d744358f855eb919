// The curve counter and the colour sequence.
#include "plot/curve_colors.h"

namespace vrh {

std::int32_t curveIndex = 0;

QColor PenColorFor(std::int32_t index)
{
    if (index < 0 || index >= static_cast<std::int32_t>(CurveColorTable.size()))
        return QColor(Qt::black);
    return QColor::fromRgb(CurveColorTable[static_cast<std::size_t>(index)]);
}

} // namespace vrh
