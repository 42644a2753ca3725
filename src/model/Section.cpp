/*
 * Copies, compares and keeps the input fields of a section apart from its results, one field at a
 * time. ClearResults relies on CopyInputsFrom, so an input left out of that list would fall back
 * to its default whenever results are cleared.
 */
#include "model/Section.h"

void Section::CopyInputsFrom(const Section& o)
{
    number = o.number;
    singleSpan = o.singleSpan;
    width = o.width;
    height = o.height;
    masonryThickness = o.masonryThickness;
    pileSpacing = o.pileSpacing;
    flatCageCount = o.flatCageCount;
    cageLength = o.cageLength;
    freeEndX = o.freeEndX;
    freeEndY = o.freeEndY;
    spatialCageMark = o.spatialCageMark;
    spatialCageCount = o.spatialCageCount;
    wallLoad = o.wallLoad;
    pileLoad = o.pileLoad;
    masonryModulus = o.masonryModulus;
    openingDistance = o.openingDistance;
    staggeredPiles = o.staggeredPiles;
    pileRows = o.pileRows;
}

void Section::ClearResults()
{
    // A fresh section already has zero results and empty messages, so only the inputs need
    // carrying over before it replaces this one.
    Section blank;
    blank.CopyInputsFrom(*this);
    *this = std::move(blank);
}

bool Section::SameInputs(const Section& o) const
{
    // Reals are compared exactly, without a tolerance; results play no part.
    return number == o.number && singleSpan == o.singleSpan && width == o.width && height == o.height &&
           masonryThickness == o.masonryThickness && pileSpacing == o.pileSpacing &&
           flatCageCount == o.flatCageCount && cageLength == o.cageLength && freeEndX == o.freeEndX &&
           freeEndY == o.freeEndY && spatialCageMark == o.spatialCageMark &&
           spatialCageCount == o.spatialCageCount && wallLoad == o.wallLoad && pileLoad == o.pileLoad &&
           masonryModulus == o.masonryModulus && openingDistance == o.openingDistance &&
           staggeredPiles == o.staggeredPiles && pileRows == o.pileRows;
}
