#pragma once

namespace dunmalet {

class Project;
struct Section;

// The calculation of one section. Each direction starts from cleared results of its own and, on
// failure, leaves its flag 0 and a fixed message; the cage quantities follow only a done section.
class SectionCalculator {
public:
    // Along the grillage: load case, moments, shear, punching, strip, longitudinal and vertical bars.
    // Writes the project's SchemeValues before any check can fail, and a copy into the section.
    static void CalculateLongitudinal(Project& project, Section& section);
    // Across the grillage: top and bottom transverse bars. Uses designSpan from the project's
    // SchemeValues and bottomBarDiameter, so it must follow CalculateLongitudinal of the same section.
    static void CalculateTransverse(Project& project, Section& section);
    // Bar lengths, counts and cage weight; does nothing unless both directions succeeded.
    static void ComputeCageQuantities(const Project& project, Section& section);
    // The three in their order.
    static void Calculate(Project& project, Section& section);
};

}  // namespace dunmalet
