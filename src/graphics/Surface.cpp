#include "graphics/Surface.h"

#include <cmath>
#include <limits>

namespace gfx {

int ToDevice(double v)
{
    // Converting an out-of-range double to int is undefined: clamp first. NaN draws at 0.
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    if (std::isnan(v)) return 0;
    if (v <= lo) return std::numeric_limits<int>::min();
    if (v >= hi) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

}  // namespace gfx
