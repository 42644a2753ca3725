#pragma once

#include "model/Section.h"

// A compact way to write a section's inputs in a test table: the inputs a calculation depends on,
// in this order; the rest take the values of MakeSection.
struct InputRow {
    int singleSpan, width, height, masonryThickness;
    double pileSpacing;
    int flatCageCount;
    double wallLoad, pileLoad, masonryModulus, openingDistance;
    int staggeredPiles, pileRows;
};

// A section of these inputs: a 3000 mm cage with 25 mm free ends, one spatial cage marked as numbered.
inline dunmalet::Section MakeSection(const InputRow& in, int number = 1)
{
    dunmalet::Section s;
    s.Inputs() = dunmalet::SectionInputs{.number = number,
                                         .singleSpan = in.singleSpan,
                                         .width = in.width,
                                         .height = in.height,
                                         .masonryThickness = in.masonryThickness,
                                         .pileSpacing = in.pileSpacing,
                                         .flatCageCount = in.flatCageCount,
                                         .cageLength = 3000,
                                         .freeEndX = 25,
                                         .freeEndY = 25,
                                         .spatialCageMark = number,
                                         .spatialCageCount = 1,
                                         .wallLoad = in.wallLoad,
                                         .pileLoad = in.pileLoad,
                                         .masonryModulus = in.masonryModulus,
                                         .openingDistance = in.openingDistance,
                                         .staggeredPiles = in.staggeredPiles,
                                         .pileRows = in.pileRows};
    return s;
}

// A typical done section: multi-span, two rows of piles under a 64 cm wall.
inline constexpr InputRow kTypical{0, 110, 60, 64, 180, 5, 150, 300, 2200, 0, 1, 2};

// A done section with every result the results report shows: mark 12, four flat cages, top bars
// 12 mm and bottom bars 16 mm, vertical bars 6 mm at 150, top and bottom transverse bars 10 mm at 350
// and 340 (the bottom ones not designed), a cage of 7.5 kg.
inline dunmalet::Section ReportedDoneSection()
{
    dunmalet::Section s;
    s.number = 3;
    s.spatialCageMark = 12;
    s.flatCageCount = 4;
    s.topBarDiameter = 12;
    s.bottomBarDiameter = 16;
    s.verticalBarDiameter = 6;
    s.verticalBarSpacing = 150;
    s.topTransverseDiameter = 10;
    s.topTransverseSpacing = 350;
    s.bottomTransverseDiameter = 10;
    s.bottomTransverseSpacing = 340;
    s.bottomTransverseCalculated = 0;
    s.cageWeight = 7.5;
    s.longitudinalOk = s.transverseOk = 1;
    return s;
}
