#include "model/SectionGeometry.h"

namespace dunmalet::sectiongeometry {

int MostPileRows(int width, double pileSide)
{
    int rows = 1;
    SectionInputs s;
    s.width = width;
    // The same test the calculation makes, so the count agrees with it at every rounding.
    for (s.pileRows = 2; s.pileRows <= 1000 && !PileRowsOverlap(s, pileSide); ++s.pileRows) rows = s.pileRows;
    return rows;
}

}  // namespace dunmalet::sectiongeometry
