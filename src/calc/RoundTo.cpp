/*
 * Rounds through decimal shifts: RoundTo(-0.125, 2) passes -125, -130 and -13 to reach -0.13.
 */
#include "calc/RoundTo.h"

#include <cmath>

namespace dunmalet {

double RoundTo(double x, int n)
{
    const double scale = std::pow(10.0, n);
    double v = x * std::pow(10.0, n + 1);
    v += x < 0 ? -5 : 5;
    v /= 10;
    return std::trunc(v) / scale;
}

}  // namespace dunmalet
