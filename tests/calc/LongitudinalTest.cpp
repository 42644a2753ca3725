/*
 * Runs hand-built sections through SelectLoadCase and SectionCalculator and checks the span
 * scheme, bars and failure text that come out. A Project holds the settings and bar tables, and
 * MakeSection turns an InputRow into a Section. The calculator writes to both: spans and moments
 * to p.scheme, bars and messages to the section. A second run on the same Project overwrites
 * p.scheme, so checks on it must follow the run they belong to.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/LoadCaseSelection.h"
#include "calc/SectionCalculator.h"
#include "model/Project.h"
#include "support/SectionFixtures.h"

using dunmalet::LoadCase;
using dunmalet::Project;
using dunmalet::Section;
using dunmalet::SectionCalculator;
using dunmalet::SelectLoadCase;

namespace {

TEST(LoadCase, LastTestThatHoldsDecides)
{
    struct Case {
        double a, clearSpan, opening;
        int expected;
    };
    // The order of the conditions matters: at a = INFINITY with an opening at 60, those for 3 and
    // 4 hold as well, yet 5 must win. At a = 50 the result stays 1, since 50 reaches neither 120 /
    // 2 nor the opening at 60.
    const Case cases[] = {
        {50, 120, 0, 1},    // triangles apart
        {60, 120, 0, 3},    // a = clear span / 2
        {100, 120, 0, 3},
        {120, 120, 0, 4},   // a = clear span
        {500, 120, 0, 4},
        {INFINITY, 120, 0, 4},
        {50, 120, 60, 1},   // opening beyond a
        {60, 120, 60, 5},   // opening exactly at a
        {INFINITY, 120, 60, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SelectLoadCase(c.a, c.clearSpan, c.opening), c.expected)
            << "a " << c.a << " clear span " << c.clearSpan << " opening " << c.opening;
}

TEST(Longitudinal, SchemeValuesOfATypicalSection)
{
    Project p;
    Section s = MakeSection(kTypical);
    SectionCalculator::CalculateLongitudinal(p, s);
    // I = 110 × 60³ / 12; a = 3.1415 ∛(I × Eb / E / 64) with Eb = 24000 (B15) and E = 2200.
    EXPECT_EQ(p.scheme.inertia, 1980000);
    // 1980000 × 24000 / 2200 / 64 = 337500; its cube root, 69.62, times 3.1415 gives 218.72. Using
    // π in place of 3.1415 would shift a by about 0.006 and fail here.
    EXPECT_NEAR(p.scheme.a, 218.723269811918, 1e-9);
    EXPECT_EQ(p.scheme.clearSpan, 150);
    EXPECT_EQ(p.scheme.designSpan, 180);  // two pile rows: the pile spacing
    EXPECT_EQ(p.scheme.loadCase, 4);      // a ≈ 219 cm reaches over the 150 cm clear span
    // q L² / 12 and q L² / 24 with q = 150 kN/m over L = 1.8 m; the shear q L / 2.
    EXPECT_DOUBLE_EQ(p.scheme.supportMoment, 40.5);
    EXPECT_DOUBLE_EQ(p.scheme.spanMoment, 20.25);
    EXPECT_DOUBLE_EQ(p.scheme.shear, 135);
    EXPECT_EQ(s.longitudinalOk, 1);
    EXPECT_EQ(s.bottomBarDiameter, p.tables.barDiameters[s.bottomBarIndex]);
    EXPECT_GT(s.verticalBarSpacing, 0);
}

TEST(Longitudinal, OnePileRowTakesTheLongerDesignSpan)
{
    Project p;
    InputRow in = kTypical;
    in.pileRows = 1;
    Section s = MakeSection(in);
    SectionCalculator::CalculateLongitudinal(p, s);
    // One row takes 5 % over the clear span, 157.5 cm, instead of the 180 cm pile spacing used for
    // two rows.
    EXPECT_DOUBLE_EQ(p.scheme.designSpan, 1.05 * 150);
}

TEST(Longitudinal, SingleSpanHasNoSupportMomentAndTheSmallestTopBar)
{
    Project p;
    // Index 4 is the 14 mm bar. Without a support moment nothing asks for more at the top, so this
    // minimum alone decides the top bar.
    p.settings.minBarIndex = 4;
    InputRow in = kTypical;
    in.singleSpan = 1;
    in.width = 60;
    in.masonryThickness = 51;
    in.pileRows = 1;
    Section s = MakeSection(in);
    SectionCalculator::CalculateLongitudinal(p, s);
    EXPECT_EQ(p.scheme.supportMoment, 0);
    EXPECT_EQ(s.topBarIndex, 4);
    EXPECT_EQ(s.topBarDiameter, 14);
    EXPECT_GE(s.bottomBarIndex, 4) << "a bar below the smallest allowed is raised before the crack check";
}

TEST(Longitudinal, WithoutMasonryStiffnessTheLoadIsUniformOrAtTheOpening)
{
    Project p;
    InputRow in = kTypical;
    in.masonryModulus = 0;
    Section s = MakeSection(in);
    SectionCalculator::Calculate(p, s);
    EXPECT_TRUE(std::isinf(p.scheme.a));
    EXPECT_EQ(p.scheme.loadCase, 4);
    // Two piers of 40 cm leave 150 − 80 = 70 cm open, so the opening counts. From 75 cm on they
    // would meet and the load case would be 4 again.
    in.openingDistance = 40;
    s = MakeSection(in);
    SectionCalculator::Calculate(p, s);
    EXPECT_EQ(p.scheme.loadCase, 5);
    EXPECT_TRUE(s.IsDone());
}

TEST(Longitudinal, NarrowGrillageUnderAThickWallIsNotCheckedForPunching)
{
    // One pile row under a wall wider than the pile: c0 = (30 − 51) / 2 = −10.5.
    Project p;
    Section s = MakeSection({0, 60, 50, 51, 120, 3, 50, 1000, 2500, 0, 0, 1});
    SectionCalculator::CalculateLongitudinal(p, s);
    EXPECT_EQ(s.longitudinalMessage.find("продавливание"), std::string::npos) << s.longitudinalMessage;
}

TEST(Longitudinal, ZeroLoadAcceptsTheFirstVerticalBarAndSpacing)
{
    Project p;
    InputRow in = kTypical;
    in.wallLoad = 0;
    in.pileLoad = 0;
    Section s = MakeSection(in);
    SectionCalculator::Calculate(p, s);
    EXPECT_TRUE(s.IsDone());
    EXPECT_EQ(p.scheme.shear, 0);
    EXPECT_EQ(s.verticalBarIndex, 0);  // 10 mm bars: 10 / 4 asks only for the 6 mm bar
    EXPECT_EQ(s.verticalBarSpacing, 250);  // 10 × floor(51 / 2), below the 300 mm maximum
}

TEST(Longitudinal, ZeroGammaBWithZeroMomentFindsNoAreaAndTakesTheSmallestBar)
{
    Project p;
    p.settings.gammaB = 0;
    // γb enters the stored concrete strengths, so they have to be recomputed once the setting has
    // changed.
    p.ComputeMaterialValues();
    InputRow in = kTypical;
    in.wallLoad = 0;
    in.pileLoad = 0;
    Section s = MakeSection(in);
    SectionCalculator::Calculate(p, s);
    EXPECT_EQ(s.bottomBarIndex, p.settings.minBarIndex);
    EXPECT_EQ(s.topBarIndex, p.settings.minBarIndex);
}

TEST(Longitudinal, SpacingsOfZeroAreNeverTried)
{
    Project p;
    p.settings.verticalMinSpacing = 0;
    p.settings.verticalMaxSpacing = 0;
    Section s = MakeSection(kTypical);
    SectionCalculator::Calculate(p, s);
    EXPECT_EQ(s.longitudinalOk, 0);
    EXPECT_EQ(s.longitudinalMessage,
              "В продольном направлении:\nНевозможно подобрать вертикальную арматуру. Увеличте количество плоских "
              "каркасов.");
    EXPECT_EQ(s.verticalBarCount, 0);

    // With a minimum of 0 the search stops at 10 mm instead of reaching 0.
    p.settings.verticalMaxSpacing = 300;
    // These inputs run out of vertical bars under the default settings too, so the search is sure
    // to go down to its lower end here.
    Section heavy = MakeSection({0, 415, 66, 78, 271, 14, 3948, 100, 9735, 0, 1, 3});
    SectionCalculator::Calculate(p, heavy);
    EXPECT_EQ(heavy.longitudinalOk, 0);
    EXPECT_GT(heavy.verticalBarSpacing, 0);
}

TEST(Longitudinal, RunningTwiceGivesTheSameResults)
{
    Project p;
    Section a = MakeSection(kTypical);
    SectionCalculator::Calculate(p, a);
    // The copy takes the first run's results along, so a calculation that built on old indexes or
    // spacings would show up as a difference.
    Section b = a;
    SectionCalculator::Calculate(p, b);
    EXPECT_EQ(a.bottomBarIndex, b.bottomBarIndex);
    EXPECT_EQ(a.topBarIndex, b.topBarIndex);
    EXPECT_EQ(a.verticalBarSpacing, b.verticalBarSpacing);
    EXPECT_EQ(a.cageWeight, b.cageWeight);
}

}  // namespace
