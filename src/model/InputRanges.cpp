#include "model/InputRanges.h"

namespace inputranges {

bool SettingsValid(const ProjectSettings& s)
{
    return In(s.concreteClass, kConcreteClass) && In(s.gammaB, kGammaB) && In(s.pileSide, kPileSide) &&
           In(s.bottomAxisDistance, kAxisDistance) && In(s.topAxisDistance, kAxisDistance) &&
           In(s.beddingOverhang, kBeddingOverhang) && In(s.beddingThickness, kBeddingThickness) &&
           In(s.bottomTransverseMinSpacing, kBottomTransverseMinSpacing) &&
           In(s.bottomTransverseMaxSpacing, kBottomTransverseMaxSpacing) &&
           In(s.topTransverseSpacing, kTopTransverseSpacing) && In(s.minBarIndex, kMinBarIndex) &&
           In(s.verticalMinSpacing, kVerticalSpacing) && In(s.verticalMaxSpacing, kVerticalSpacing) &&
           In(s.beddingMaterial, kBeddingMaterial) && In(s.drawingScale, kDrawingScale);
}

bool StoredSectionValid(const Section& s)
{
    return (s.singleSpan == 0 || s.singleSpan == 1) && In(s.width, kWidth) && In(s.height, kHeight) &&
           In(s.masonryThickness, kMasonryThickness) && In(s.pileSpacing, kStoredPileSpacing) &&
           In(s.flatCageCount, kFlatCageCount) && In(s.cageLength, kCageLength) &&
           In(s.freeEndX, kFreeEnd) && In(s.freeEndY, kFreeEnd) &&
           In(s.spatialCageCount, kSpatialCageCount) && In(s.wallLoad, kWallLoad) &&
           In(s.pileLoad, kPileLoad) && In(s.masonryModulus, kMasonryModulus) &&
           In(s.openingDistance, kOpeningDistance) && (s.staggeredPiles == 0 || s.staggeredPiles == 1) &&
           In(s.pileRows, kPileRows);
}

}  // namespace inputranges
