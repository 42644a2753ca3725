#pragma once

#include <cmath>

#include "model/DesignTables.h"

namespace dunmalet {

// The bending of a rectangular section b × h0 (cm) under a moment m (kN·m), as the bar selection
// takes it. Shared by the calculation and by the check that reads its bars.

// The boundary relative depth of the compressed zone, 0.8 / (1 + Rs / 700).
inline double BoundaryXi(const DesignTables& t) { return 0.8 / (1 + t.rs / 700); }

// αm = M / (Rb · b · h0²).
inline double AlphaM(const DesignTables& t, double b, double h0, double m) { return m / (t.rb * b * h0 * h0) * 1000; }

// The tensile area (cm²) that carries the moment: (1 − √(1 − 2αm)) · b · Rb · h0 / Rs.
inline double BendingArea(const DesignTables& t, double b, double h0, double alphaM)
{
    return (1 - std::sqrt(1 - 2 * alphaM)) * b * t.rb * h0 / t.rs;
}

}  // namespace dunmalet
