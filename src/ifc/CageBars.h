#pragma once

#include <array>
#include <vector>

#include "dxf/BarPositions.h"

namespace dunmalet {

struct ProjectSettings;

struct Point3 {
    double x = 0, y = 0, z = 0;
};

// The equal bars of one position of a spatial cage, where they lie in the grillage segment the
// cage stands in: x along the grillage from the cage's start, y across it from one side face, z up
// from its bottom face, in mm.
struct BarRun {
    BarPosition position;
    Point3 direction;           // of every bar's axis, a unit vector
    std::vector<Point3> starts; // one start of an axis per bar, position.count of them
};

// Positions 1 to 5 of a section's spatial cage, bar by bar: the flat cages stand at the top axis
// distance from the side faces and evenly between; the longitudinal bars at the axis distances from
// the top and bottom faces; the vertical bars beside them at their spacing from the free end X,
// reaching 20 mm past them; the transverse bars across, on the top bars and under the bottom ones.
std::array<BarRun, 5> CageBars(const Section& s, const ProjectSettings& settings, const DesignTables& tables);

// The x of each of count bars spaced s over e from the start: at the spacing, the last one at e.
std::vector<double> SpacedAlong(double e, double s, long long count);

}  // namespace dunmalet
