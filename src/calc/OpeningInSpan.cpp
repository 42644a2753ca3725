/*
 * Zeroes an opening distance from half the clear span upward: of 200, 99 stays, 100 gives 0.
 */
#include "calc/OpeningInSpan.h"

namespace dunmalet {

double OpeningInSpan(double openingDistance, double clearSpan)
{
    return 2 * openingDistance >= clearSpan ? 0 : openingDistance;
}

}  // namespace dunmalet
