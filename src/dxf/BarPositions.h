#pragma once

#include <array>

namespace dunmalet {

struct DesignTables;
struct Section;

enum class Steel { AI, AIII };  // "A-I(A240)", "A-III(A400)"

// One of the five bar positions of a spatial cage: 1 top and 3 bottom longitudinal bars of the flat
// cages, 2 their vertical bars, 4 top and 5 bottom transverse bars.
struct BarPosition {
    int number = 0;
    int diameter = 0;          // mm
    int index = 0;             // into the bar assortment
    double length = 0;         // mm
    long long count = 0;       // bars in one spatial cage
    Steel steel = Steel::AI;
    double unitMass = 0;       // kg, one bar, rounded to hundredths
    double cageMass = 0;       // kg, the bars of the position in one spatial cage
};

// Positions 1 to 5 of a section's spatial cage.
std::array<BarPosition, 5> BarPositions(const Section& s, const DesignTables& tables);

}  // namespace dunmalet
