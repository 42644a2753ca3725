#pragma once

#include <cmath>
#include <limits>

namespace dunmalet {

// A real truncated toward zero to an int, clamped to the int range first (converting an out-of-range
// double is undefined) and NaN taken as 0. Coordinates, counts and text positions all go through it.
inline int TruncToInt(double v)
{
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    if (std::isnan(v)) return 0;
    if (v <= lo) return std::numeric_limits<int>::min();
    if (v >= hi) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

}  // namespace dunmalet
