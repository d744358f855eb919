// The colour sequence.
#include "plot/curve_colors.h"

namespace vrh {

// Maps a curve counter to its pen colour, range-checking while the value is still signed.
Rgb PenColorFor(std::int32_t index)
{
    if (index < 0 || index >= static_cast<std::int32_t>(CurveColorTable.size()))
        return kBlackRgb;
    return CurveColorTable[static_cast<std::size_t>(index)];
}

} // namespace vrh
