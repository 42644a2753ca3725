/*
 * Tests a whole settings record or a whole section against inclusive ranges, answering true when
 * each tested value lies inside. Settings are listed by hand here, while the inputs of a section
 * come from the field table.
 */
#include "model/InputRanges.h"

#include "model/SectionFields.h"

namespace dunmalet {

namespace inputranges {

bool SettingsValid(const ProjectSettings& s)
{
    // Both axis distances share one range, as do both vertical spacings, so changing such a range
    // moves the limit of two settings.
    return In(s.concreteClass, kConcreteClass) && In(s.gammaB, kGammaB) && In(s.pileSide, kPileSide) &&
           In(s.bottomAxisDistance, kAxisDistance) && In(s.topAxisDistance, kAxisDistance) &&
           In(s.beddingOverhang, kBeddingOverhang) && In(s.beddingThickness, kBeddingThickness) &&
           In(s.bottomTransverseMinSpacing, kBottomTransverseMinSpacing) &&
           In(s.bottomTransverseMaxSpacing, kBottomTransverseMaxSpacing) &&
           In(s.topTransverseSpacing, kTopTransverseSpacing) && In(s.minBarIndex, kMinBarIndex) &&
           In(s.verticalMinSpacing, kVerticalSpacing) && In(s.verticalMaxSpacing, kVerticalSpacing) &&
           In(s.beddingMaterial, kBeddingMaterial) && In(s.drawingScale, kDrawingScale);
}

// Stops at the first field that does not hold; an input missing from InputFields() is not checked
// here.
bool StoredSectionValid(const Section& s)
{
    for (const sectionfields::Field& f : sectionfields::InputFields())
        if (!sectionfields::Holds(f, s)) return false;
    return true;
}

}  // namespace inputranges

}  // namespace dunmalet
