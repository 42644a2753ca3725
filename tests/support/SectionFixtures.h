#pragma once

#include "model/Section.h"

// A compact way to write a section's inputs in a test table.
struct InputRow {
    int singleSpan, width, height, masonryThickness;
    double pileSpacing;
    int flatCageCount;
    double wallLoad, pileLoad, masonryModulus, openingDistance;
    int staggeredPiles, pileRows;
};

inline Section MakeSection(const InputRow& in, int number = 1)
{
    Section s;
    s.number = number;
    s.singleSpan = in.singleSpan;
    s.width = in.width;
    s.height = in.height;
    s.masonryThickness = in.masonryThickness;
    s.pileSpacing = in.pileSpacing;
    s.flatCageCount = in.flatCageCount;
    s.cageLength = 3000;
    s.freeEndX = 25;
    s.freeEndY = 25;
    s.spatialCageMark = number;
    s.spatialCageCount = 1;
    s.wallLoad = in.wallLoad;
    s.pileLoad = in.pileLoad;
    s.masonryModulus = in.masonryModulus;
    s.openingDistance = in.openingDistance;
    s.staggeredPiles = in.staggeredPiles;
    s.pileRows = in.pileRows;
    return s;
}

// A typical done section: multi-span, two rows of piles under a 64 cm wall.
inline constexpr InputRow kTypical{0, 110, 60, 64, 180, 5, 150, 300, 2200, 0, 1, 2};

// A done section with every result the results report shows: mark 12, four flat cages, top bars
// 12 mm and bottom bars 16 mm, vertical bars 6 mm at 150, top and bottom transverse bars 10 mm at 350
// and 340 (the bottom ones not designed), a cage of 7.5 kg.
inline Section ReportedDoneSection()
{
    Section s;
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
