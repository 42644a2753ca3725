/*
 * Fills the five bar positions of a spatial cage from a section's diameters, lengths and counts.
 * Position rounds the mass of one bar first, and the position masses are multiples of that rounded
 * value, so they agree with the unit mass given beside them. Positions 1 to 3 are multiplied by
 * the number of flat cages; 4 and 5 have counts for the whole spatial cage.
 */
#include "dxf/BarPositions.h"

#include "calc/RoundTo.h"
#include "model/DesignTables.h"
#include "model/Section.h"

namespace dunmalet {

namespace {

// An index outside the assortment weighs 0 instead of reading past the table.
double UnitWeight(const DesignTables& t, int index)
{
    return index >= 0 && index < DesignTables::kBarCount ? t.barUnitWeights[static_cast<size_t>(index)] : 0.0;
}

// A length of 2950 mm at a unit weight of 0.888 gives 2.6196, stored as 2.62.
BarPosition Position(int number, int diameter, int index, double length, Steel steel, const DesignTables& t)
{
    BarPosition p;
    p.number = number;
    p.diameter = diameter;
    p.index = index;
    p.length = length;
    p.steel = steel;
    // The product first, then the division: the cage weight of the calculation divides first and
    // can differ by a hundredth at a tie.
    p.unitMass = RoundTo(length * UnitWeight(t, index) / 1000, 2);
    return p;
}

}  // namespace

std::array<BarPosition, 5> BarPositions(const Section& s, const DesignTables& t)
{
    const int F = s.flatCageCount;
    BarPosition top = Position(1, s.topBarDiameter, s.topBarIndex, s.cageLength, Steel::AIII, t);
    top.count = F;
    top.cageMass = F * top.unitMass;

    BarPosition vertical =
        Position(2, s.verticalBarDiameter, s.verticalBarIndex, s.verticalBarLength, Steel::AI, t);
    // Widened before the multiplication, so the product is not formed in int.
    vertical.count = static_cast<long long>(s.verticalBarCount) * F;
    vertical.cageMass = s.verticalBarCount * vertical.unitMass * F;

    BarPosition bottom = Position(3, s.bottomBarDiameter, s.bottomBarIndex, s.cageLength, Steel::AIII, t);
    bottom.count = F;
    bottom.cageMass = F * bottom.unitMass;

    BarPosition topTransverse =
        Position(4, s.topTransverseDiameter, s.topTransverseIndex, s.topTransverseLength, Steel::AI, t);
    topTransverse.count = s.topTransverseCount;
    topTransverse.cageMass = s.topTransverseCount * topTransverse.unitMass;

    // The one position whose steel depends on the section.
    BarPosition bottomTransverse =
        Position(5, s.bottomTransverseDiameter, s.bottomTransverseIndex, s.bottomTransverseLength,
                 s.bottomTransverseCalculated ? Steel::AIII : Steel::AI, t);
    bottomTransverse.count = s.bottomTransverseCount;
    bottomTransverse.cageMass = s.bottomTransverseCount * bottomTransverse.unitMass;

    return {top, vertical, bottom, topTransverse, bottomTransverse};
}

}  // namespace dunmalet
