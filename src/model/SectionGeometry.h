#pragma once

#include "model/Section.h"

namespace dunmalet {

// Layouts that cannot be built, whatever the loads: the calculation fails such a section and the
// input dialog refuses it.
namespace sectiongeometry {

// The pitch of the pile rows across the grillage (cm): the outer pile axes lie 10 cm plus half a
// pile side inside the grillage edges.
inline double PileRowPitch(const SectionInputs& s, double pileSide)
{
    return (s.width - pileSide - 20) / (s.pileRows - 1);
}

// The free ends X and Y leave nothing of the cage between them.
inline bool FreeEndsFillCage(const SectionInputs& s) { return s.freeEndX + s.freeEndY >= s.cageLength; }

// Two or more pile rows closer than a pile side: neighbouring piles would overlap. Rows that touch
// are buildable.
inline bool PileRowsOverlap(const SectionInputs& s, double pileSide)
{
    return s.pileRows >= 2 && PileRowPitch(s, pileSide) < pileSide;
}

// The most pile rows that fit the width without overlapping; at least one.
int MostPileRows(int width, double pileSide);

}  // namespace sectiongeometry

}  // namespace dunmalet
