/*
 * Computes the load triangle, spans, load case, moments and shear of one section, leaving project
 * and section untouched. The steps depend on each other: the clear span limits the opening, both
 * go with the triangle length into the choice of load case, and that case picks the moment
 * formula.
 */
#include "calc/SchemeFor.h"

#include <cmath>

#include "calc/LoadCaseSelection.h"
#include "calc/Mul32.h"
#include "calc/OpeningInSpan.h"
#include "model/Project.h"

namespace dunmalet {

SchemeValues SchemeFor(const Project& project, const Section& s)
{
    SchemeValues sv;
    const int b = s.width;
    const int h = s.height;
    const double l0 = s.pileSpacing;
    const double q = s.wallLoad;
    const double d = project.settings.pileSide;

    // Step 1: length of the load triangle from the stiffness of the grillage against the masonry.
    sv.inertia = Mul32(b, Mul32(h, Mul32(h, h))) / 12.0;
    sv.a = 3.1415 * std::pow(sv.inertia * project.tables.eb / s.masonryModulus / s.masonryThickness,
                             0.3333333333333333);
    const double a = sv.a;

    // Step 2.
    sv.clearSpan = l0 - d;
    // With spacing 150 and pile side 30, one pile row gives 1.05 × 120 = 126; other row counts
    // give 150.
    sv.designSpan = s.pileRows == 1 ? 1.05 * (l0 - d) : l0;
    const double L = sv.designSpan;
    const double cs = sv.clearSpan;
    // Steps 3, 4 and 12 and the scheme take the opening only where one remains between the piers.
    sv.openingDistance = OpeningInSpan(s.openingDistance, cs);
    const double l = sv.openingDistance;

    // Step 3.
    sv.loadCase = SelectLoadCase(a, cs, l);

    // Step 4: moments; kN/m × cm² / 10000 gives kN·m.
    double support = 0;
    double span = 0;
    // A single span leaves the support moment at 0.
    if (s.singleSpan) {
        switch (sv.loadCase) {
        case SeparateTriangles: span = q * L * a / 6; break;
        case OverlappingTriangles:
            // At a = L/2 this equals SeparateTriangles, q·L²/12, and at a = L UniformLoad, q·L²/8.
            span = q * L * (12 * L * a * a + L * L * L - 4 * a * a * a - 6 * a * L * L) / (24 * a * a);
            break;
        case UniformLoad: span = q * L * L * 0.125; break;
        case OpeningPiers: span = q * L * l * 0.25; break;
        }
    } else {
        switch (sv.loadCase) {
        case SeparateTriangles:
            support = (2 * L - a) * a * q / 12;
            span = q * a * a / 12;
            break;
        case OverlappingTriangles:
            support = (2 * L - a) * a * q / 12;
            // Continuous as well: q·L²/48 at a = L/2 and q·L²/24 at a = L.
            span = q / 24 * ((L - 6 * a) * L * L * L / (a * a) + 2 * (6 * L * L - 4 * a * L + a * a));
            break;
        case UniformLoad:
            support = q * L * L / 12;
            span = q * L * L / 24;
            break;
        case OpeningPiers:
            support = (3 * L - 2 * l) * q * l / 12;
            span = q * l * l / 6;
            break;
        }
    }
    sv.supportMoment = support / 10000;
    sv.spanMoment = span / 10000;

    // Step 5.
    sv.shear = 0.5 * q * L / 100;
    return sv;
}

}  // namespace dunmalet
