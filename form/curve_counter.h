// The curve counter of the whole program: each drawing takes its colour from
// it and then counts on (DrawPlot); "Nové zadání" counts on once more,
// "Mazání" sets it back to 0.
#pragma once

#include <cstdint>

namespace vrh {

// 0 at start; wraps like the 32-bit counter it is.
extern std::int32_t curveIndex;

} // namespace vrh
