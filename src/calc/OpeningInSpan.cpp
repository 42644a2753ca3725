#include "calc/OpeningInSpan.h"

double OpeningInSpan(double openingDistance, double clearSpan)
{
    return 2 * openingDistance >= clearSpan ? 0 : openingDistance;
}
