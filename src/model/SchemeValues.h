#pragma once

namespace dunmalet {

// The shape of the wall load on one span. There is no case 2.
enum LoadCase : int {
    SeparateTriangles = 1,
    OverlappingTriangles = 3,
    UniformLoad = 4,
    OpeningPiers = 5,
};

constexpr bool IsLoadCase(int v)
{
    return v == SeparateTriangles || v == OverlappingTriangles || v == UniformLoad || v == OpeningPiers;
}

// What the longitudinal calculation of the section calculated last leaves for the scheme view
// and the calculation printout.
struct SchemeValues {
    int loadCase = 1;            // a LoadCase value
    double a = 0;                // cm, base of the load triangle at each support
    double inertia = 0;          // cm^4
    double clearSpan = 0;        // cm
    double designSpan = 0;       // cm
    double supportMoment = 0;    // kN·m, drawn as a negative value
    double spanMoment = 0;       // kN·m
    double shear = 0;            // kN
    double openingDistance = 0;  // cm, the opening the calculation took: 0 also when its piers meet
};

}  // namespace dunmalet
