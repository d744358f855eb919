#include "form/curve_counter.h"

namespace vrh {

std::int32_t curveIndex = 0;

} // namespace vrh
