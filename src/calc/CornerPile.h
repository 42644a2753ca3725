#pragma once

namespace dunmalet {

class Project;
struct SectionInputs;

// The punching of the grillage by its piles: the depth and the distance the pyramid runs.
struct PunchingPath {
    double hp = 0;   // cm, the height less the punching axis distance
    double c0 = 0;   // cm, from the wall face to the inner face of the pile

    // A narrow grillage under a thick wall (c0 below −5 cm) is not checked for punching.
    bool Checked() const { return !(c0 < -5); }
};

PunchingPath PunchingPathOf(const Project& project, const SectionInputs& section);

// Fc, kN: what a corner pile, with grillage on two sides only, can carry before it punches through.
// Only a single-span section fails on it; the check of the bars reads it for the end piles of a
// multi-span run.
double CornerPileCapacity(const Project& project, const PunchingPath& path);

}  // namespace dunmalet
