/*
 * Calculates whole sections and compares every stage with stored numbers: the scheme left in the
 * Project, then the bars, counts and cage weight left in the Section. Each row gets its own
 * Project, so changed settings cannot leak into the next one. Settings must be in place before
 * Calculate runs, and a section that fails has no quantities to compare.
 */
#include <gtest/gtest.h>

#include "calc/SectionCalculator.h"
#include "model/Project.h"
#include "support/SectionFixtures.h"

using dunmalet::Project;
using dunmalet::ProjectSettings;
using dunmalet::Section;
using dunmalet::SectionCalculator;

namespace {

// Results of done sections worked out by a separate implementation of the rules, one section
// for each span scheme and load case. They pin the formulas themselves: a swapped operand, a wrong
// axis distance or an integer division where a real one belongs moves at least one of these values.
// The two single-span sections whose grillage lies within the wall's reach take two pile rows: four
// rows of 30 cm piles do not fit their widths, and the row count changes nothing else of theirs.
struct Scheme {
    int loadCase;
    // The uniform load rows can be checked by hand: 120 × 2.7² / 12 = 72.9 and / 24 = 36.45 for
    // the multi-span one, 150 × 1.5² / 8 = 42.1875 for the single span, whose support moment is 0.
    double a, supportMoment, spanMoment;
};
struct Bars {
    // Indexes into the bar table, not diameters: 2 is 10 mm, 3 is 12 mm, 4 is 14 mm.
    int bottom, top, vertical;
    double verticalSpacing;
    int bottomTransverse;
    double bottomTransverseSpacing;
    // The bars alone do not show this flag: the first and fifth rows both have index 2 at 350 mm,
    // but 1 and 0 here.
    int bottomTransverseCalculated;
};
struct Quantities {
    // The counts fit a length of 3000 mm: 3000 / 180 = 16.67, rounded up to 17, plus the bar at
    // the start gives 18.
    int verticalCount, bottomTransverseCount, topTransverseCount;
    double cageWeight;
};
struct ReferenceCase {
    const char* what;
    InputRow in;
    // The row that sets this repeats the inputs of the second row, so the differences between
    // their results come from the settings alone.
    bool otherSettings;
    Scheme scheme;
    Bars bars;
    Quantities quantities;
};

const ReferenceCase kCases[] = {
    {"multi-span, separate triangles, two rows each side", {0, 140, 40, 51, 290, 2, 200, 300, 5000, 0, 1, 4}, false, {1, 129.6391990051054, 97.30735584045969, 28.010536531142204}, {4, 9, 1, 150.0, 2, 350.0, 1}, {21, 10, 10, 52.18}},
    {"multi-span, overlapping triangles", {0, 220, 40, 38, 280, 5, 190, 150, 2500, 0, 0, 2}, false, {3, 209.46272336084982, 116.25544662352566, 55.921505779579164}, {3, 5, 0, 150.0, 2, 240.0, 1}, {21, 14, 10, 76.22}},
    {"multi-span, uniform load, staggered", {0, 140, 45, 25, 270, 2, 120, 325, 2000, 0, 1, 2}, false, {4, 251.04153793269418, 72.9, 36.45}, {4, 7, 0, 180.0, 2, 350.0, 1}, {18, 10, 10, 41.72}},
    {"multi-span, opening", {0, 220, 40, 38, 190, 2, 160, 50, 500, 70, 0, 3}, false, {5, 358.17621867244827, 40.133333333333333, 13.066666666666666}, {2, 5, 0, 150.0, 2, 350.0, 1}, {21, 10, 10, 42.7}},
    {"single-span, separate triangles", {1, 100, 40, 64, 290, 3, 160, 350, 5000, 0, 1, 2}, false, {1, 107.43778872969685, 0.0, 83.08522328429889}, {7, 2, 0, 150.0, 2, 350.0, 0}, {21, 10, 10, 43.96}},
    {"single-span, overlapping triangles", {1, 130, 75, 64, 240, 4, 160, 100, 20000, 0, 1, 2}, false, {3, 138.50096102765173, 0.0, 88.21805615042324}, {3, 2, 0, 300.0, 2, 350.0, 1}, {11, 10, 10, 40.239999999999995}},
    {"single-span, uniform load", {1, 90, 85, 51, 150, 2, 150, 75, 500, 0, 1, 2}, false, {4, 512.232069074702, 0.0, 42.1875}, {3, 2, 0, 300.0, 2, 350.0, 0}, {11, 10, 10, 23.360000000000003}},
    {"single-span, opening", {1, 190, 50, 25, 260, 2, 270, 225, 1000, 100, 0, 4}, false, {5, 389.09435585331806, 0.0, 175.5}, {11, 2, 1, 200.0, 2, 190.0, 1}, {16, 17, 10, 77.72999999999999}},
    {"other settings", {0, 220, 40, 38, 280, 5, 190, 150, 2500, 0, 0, 2}, true, {3, 225.63687873858336, 119.45403082396781, 58.73543467604474}, {3, 5, 0, 160.0, 2, 275.0, 1}, {20, 12, 11, 76.0}},
};

void UseOtherSettings(Project& p)
{
    ProjectSettings& s = p.settings;
    s.concreteClass = 3;
    s.gammaB = 1.0;
    s.pileSide = 35;
    // This changes the vertical spacing from 150 to 160: h0 = 40 − 7 = 33 and 10 × floor(33 / 2) =
    // 160, still below the maximum of 255.
    s.bottomAxisDistance = 7;
    s.topAxisDistance = 3;
    s.bottomTransverseMinSpacing = 95;
    s.bottomTransverseMaxSpacing = 345;
    s.topTransverseSpacing = 300;
    s.verticalMaxSpacing = 255;
    // Applies to the longitudinal bars only: the expected bottom transverse bar in this row keeps
    // index 2.
    s.minBarIndex = 3;
    // Has to come after the concrete class and γb are set. The new modulus shows in a, which grows
    // from 209.46 to 225.64, the cube root of 1.25.
    p.ComputeMaterialValues();
}

TEST(ReferenceResults, DoneSectionsOfEverySchemeAndLoadCase)
{
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        Project p;
        if (c.otherSettings) UseOtherSettings(p);
        Section s = MakeSection(c.in);
        SectionCalculator::Calculate(p, s);
        // A failure here ends the whole test, so the rows after it are not run.
        ASSERT_TRUE(s.IsDone()) << s.longitudinalMessage << s.transverseMessage;
        EXPECT_EQ(p.scheme.loadCase, c.scheme.loadCase);
        EXPECT_DOUBLE_EQ(p.scheme.a, c.scheme.a);
        EXPECT_DOUBLE_EQ(p.scheme.supportMoment, c.scheme.supportMoment);
        EXPECT_DOUBLE_EQ(p.scheme.spanMoment, c.scheme.spanMoment);
        EXPECT_EQ(s.bottomBarIndex, c.bars.bottom);
        EXPECT_EQ(s.topBarIndex, c.bars.top);
        EXPECT_EQ(s.verticalBarIndex, c.bars.vertical);
        EXPECT_EQ(s.verticalBarSpacing, c.bars.verticalSpacing);
        EXPECT_EQ(s.bottomTransverseIndex, c.bars.bottomTransverse);
        EXPECT_EQ(s.bottomTransverseSpacing, c.bars.bottomTransverseSpacing);
        EXPECT_EQ(s.bottomTransverseCalculated, c.bars.bottomTransverseCalculated);
        EXPECT_EQ(s.verticalBarCount, c.quantities.verticalCount);
        EXPECT_EQ(s.bottomTransverseCount, c.quantities.bottomTransverseCount);
        EXPECT_EQ(s.topTransverseCount, c.quantities.topTransverseCount);
        EXPECT_DOUBLE_EQ(s.cageWeight, c.quantities.cageWeight);
    }
}

}  // namespace
