#include "calc/LoadCaseSelection.h"

#include "model/SchemeValues.h"

namespace dunmalet {

int SelectLoadCase(double a, double clearSpan, double l)
{
    // The tests overlap at their bounds; each one that holds overwrites the case, so the last decides:
    // a = clearSpan/2 is case 3 and a = clearSpan is case 4.
    int loadCase = SeparateTriangles;
    if (clearSpan / 2 >= a && l == 0) loadCase = SeparateTriangles;
    if (l > a && l > 0) loadCase = SeparateTriangles;
    if (a >= clearSpan / 2 && a <= clearSpan && l == 0) loadCase = OverlappingTriangles;
    if (clearSpan <= a && l == 0) loadCase = UniformLoad;
    if (l <= a && l > 0) loadCase = OpeningPiers;
    return loadCase;
}

}  // namespace dunmalet
