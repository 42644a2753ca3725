#pragma once

#include <string>

#include "model/SchemeValues.h"

namespace dunmalet {

// Units: grillage, wall and pile sizes in cm; cage and bar lengths, spacings and diameters in mm;
// loads in kN and kN/m; moduli in MPa.

// The input of a section, as entered in the section input dialog.
struct SectionInputs {
    int number = 0;
    int singleSpan = 0;            // 1 single-span, 0 multi-span
    int width = 0;                 // cm
    int height = 0;                // cm
    int masonryThickness = 0;      // cm
    double pileSpacing = 0;        // cm, between pile axes
    int flatCageCount = 0;
    int cageLength = 0;            // mm
    int freeEndX = 0;              // mm
    int freeEndY = 0;              // mm
    int spatialCageMark = 0;
    int spatialCageCount = 0;
    double wallLoad = 0;           // kN/m
    double pileLoad = 0;           // kN
    double masonryModulus = 0;     // MPa
    double openingDistance = 0;    // cm; 0 means no opening
    int staggeredPiles = 0;        // 0 rectangular grid, 1 staggered
    int pileRows = 0;

    bool operator==(const SectionInputs&) const = default;
};

// What the calculation of a section fills.
struct SectionResults {
    double cageWeight = 0;         // kg
    int crossSectionNo = 0;        // set by the drawing export
    int bottomBarDiameter = 0;
    int bottomBarIndex = 0;
    int topBarDiameter = 0;
    int topBarIndex = 0;
    int verticalBarDiameter = 0;
    int verticalBarIndex = 0;
    int bottomTransverseDiameter = 0;
    int bottomTransverseIndex = 0;
    int bottomTransverseCalculated = 0;
    int topTransverseDiameter = 0;
    int topTransverseIndex = 0;
    double verticalBarSpacing = 0;
    double bottomTransverseSpacing = 0;
    double topTransverseSpacing = 0;
    double verticalBarLength = 0;
    double bottomTransverseLength = 0;
    double topTransverseLength = 0;
    int verticalBarCount = 0;
    int bottomTransverseCount = 0;
    int topTransverseCount = 0;
    std::string longitudinalMessage;   // UTF-8
    std::string transverseMessage;     // UTF-8
    int longitudinalOk = 0;
    int transverseOk = 0;
    // What this section's own longitudinal calculation left (every change of a section or of the
    // settings calculates it again), kept so that the scheme view, the printouts and the listing of
    // all sections need not calculate it once more.
    SchemeValues scheme;
};

// One grillage section: one row of the section table.
struct Section : SectionInputs, SectionResults {
    bool IsDone() const { return longitudinalOk == 1 && transverseOk == 1; }

    SectionInputs& Inputs() { return *this; }
    const SectionInputs& Inputs() const { return *this; }
    SectionResults& Results() { return *this; }

    // Copies the input fields of another section; results are left alone.
    void CopyInputsFrom(const Section& other) { Inputs() = other.Inputs(); }
    // Sets every result field to zero and both messages empty.
    void ClearResults() { Results() = SectionResults{}; }
    bool SameInputs(const Section& other) const { return Inputs() == other.Inputs(); }
};

}  // namespace dunmalet
