/*
 * Runs SectionCalculator on small made-up sections and checks the transverse bars it chooses, then
 * the lengths, counts and weight of the finished cage. A Project supplies the settings and bar
 * tables, MakeSection turns a row of inputs into a Section, and the calculator writes its results
 * back into that Section, where the tests read them. The first two weight tests run the
 * longitudinal and transverse design in that order, overwrite some of the chosen bars, and call
 * ComputeCageQuantities again, so their numbers do not hang on what the design picked. The
 * rounding rule the weights rest on is checked by itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/RoundTo.h"
#include "calc/SectionCalculator.h"
#include "model/Project.h"
#include "support/SectionFixtures.h"

using dunmalet::Project;
using dunmalet::RoundTo;
using dunmalet::Section;
using dunmalet::SectionCalculator;

namespace {

// Two separate ways lead to the fixed bar of 10 mm at 350 mm. The first row has e = (200 − 64 − 30
// − 20) / 2 = 43 cm, yet its single pile row is enough to skip the design; the second has two rows
// but no arm. Success with the calculated flag at 0 is what tells this outcome from a designed
// bar.
TEST(Transverse, OneRowOrNarrowGrillageTakesTheFixedBar)
{
    for (const InputRow& in : {InputRow{0, 200, 60, 64, 180, 5, 150, 300, 2200, 0, 0, 1},
                                   // e = (110 − 60 − 30 − 20) / 2 = 0: the pile row is under the wall face
                                   InputRow{0, 110, 60, 60, 180, 5, 150, 300, 2200, 0, 0, 2}}) {
        Project p;
        Section s = MakeSection(in);
        SectionCalculator::Calculate(p, s);
        EXPECT_EQ(s.transverseOk, 1);
        EXPECT_EQ(s.bottomTransverseCalculated, 0);
        EXPECT_EQ(s.bottomTransverseDiameter, 10);
        EXPECT_EQ(s.bottomTransverseSpacing, 350);
        EXPECT_EQ(s.topTransverseDiameter, 10);
        EXPECT_EQ(s.topTransverseSpacing, 350);
    }
}

// With b 200, wall 38 and four rows, e = (200 − 38 − 30 − 20) / 2 = 56 cm and p = (200 − 30 − 20)
// / 3 = 50 cm, so the inner row keeps an arm of 6 cm and both rows of a side load the cantilever.
TEST(Transverse, DesignedBarsPreferTheSmallestDiameterAtItsLargestSpacing)
{
    Project p;
    Section s = MakeSection({0, 200, 80, 38, 150, 9, 250, 400, 2500, 0, 1, 4});
    SectionCalculator::Calculate(p, s);
    ASSERT_EQ(s.transverseOk, 1);
    EXPECT_EQ(s.bottomTransverseCalculated, 1);
    EXPECT_GE(s.bottomTransverseIndex, 2);
    const double spacing = s.bottomTransverseSpacing;
    // The spacing lies a whole number of 10 mm steps from the 350 mm maximum.
    EXPECT_EQ(std::fmod(350 - spacing, 10), 0);

    // More load on the piles never asks for a smaller bar or a wider spacing.
    Section heavier = MakeSection({0, 200, 80, 38, 150, 9, 250, 800, 2500, 0, 0, 4});
    SectionCalculator::Calculate(p, heavier);
    // Spacings compare only between bars of one diameter: a thicker bar may rightly sit wider. If
    // the heavier section cannot be designed at all, there is nothing to compare.
    if (heavier.transverseOk && heavier.bottomTransverseIndex == s.bottomTransverseIndex) {
        EXPECT_LE(heavier.bottomTransverseSpacing, spacing);
    } else if (heavier.transverseOk) {
        EXPECT_GT(heavier.bottomTransverseIndex, s.bottomTransverseIndex);
    }
}

// With a minimum of 400 and a maximum of 300 no spacing qualifies for any diameter, so the section
// must fail with a message instead of taking a bar outside the limits.
TEST(Transverse, MaximumBelowMinimumTriesNothingAndFails)
{
    Project p;
    p.settings.bottomTransverseMinSpacing = 400;
    p.settings.bottomTransverseMaxSpacing = 300;
    Section s = MakeSection({0, 200, 80, 38, 150, 9, 250, 400, 2500, 0, 1, 4});
    SectionCalculator::Calculate(p, s);
    EXPECT_EQ(s.transverseOk, 0);
    EXPECT_EQ(s.transverseMessage, "В поперечном направлении:\nНевозможно подобрать нижнюю рабочую арматуру");
}

TEST(Transverse, APileRowUnderTheWallNeitherLoadsNorRelievesTheCantilever)
{
    // e = (b − t − d − 20) / 2 and p = (b − d − 20) / (m − 1): the inner rows of one side have an arm
    // e − j·p, none when it lies under the wall. Each of these sections then takes the bars of the
    // same grillage on two rows, whose cantilever carries the outer pile alone.
    struct Case {
        const char* what;
        int width, wall, rows;
        double pileSide;
    };
    // The third case is the tightest: p = (220 − 30 − 20) / 5 = 34 cm against e = 33.5 cm leaves
    // the second row an arm of −0.5 cm, and the third −34.5 cm. Both must count as zero, not as a
    // relieving moment.
    const Case cases[] = {
        {"4 rows, e 61, p 75: the second row is 14 cm inside the wall face", 270, 103, 4, 25},
        {"5 rows, e 36, p 43.75: the second row is 7.75 cm inside", 220, 103, 5, 30},
        {"6 rows, e 33.5, p 34: both inner rows of a side under the wall", 220, 103, 6, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Project p;
        p.settings.pileSide = c.pileSide;
        Section many = MakeSection({0, c.width, 60, c.wall, 100, 5, 100, 400, 2500, 0, 0, c.rows});
        Section two = MakeSection({0, c.width, 60, c.wall, 100, 5, 100, 400, 2500, 0, 0, 2});
        SectionCalculator::Calculate(p, many);
        SectionCalculator::Calculate(p, two);
        ASSERT_TRUE(many.IsDone());
        // Rules out the fixed bar, with which both sections would agree without any cantilever
        // being worked out.
        EXPECT_EQ(many.bottomTransverseCalculated, 1);
        EXPECT_EQ(many.bottomTransverseIndex, two.bottomTransverseIndex);
        EXPECT_EQ(many.bottomTransverseSpacing, two.bottomTransverseSpacing);
    }

    // The first case by hand: Mt = 61 × 400 / 100 / 100 × 100 = 244 kN·m/m, h0 = 60 − 9 + 10/20 + 0.5
    // = 52 cm, αm = 0.11796, As = 14.11 cm²/m (the negative arm gave Mt 188 and Ø14/120 = 12.83).
    Project p;
    p.settings.pileSide = 25;
    Section s = MakeSection({0, 270, 60, 103, 100, 5, 100, 400, 2500, 0, 0, 4});
    SectionCalculator::Calculate(p, s);
    // The hand calculation takes half of a 10 mm bottom bar into h0, so its 14.11 holds only for
    // this diameter.
    ASSERT_EQ(s.bottomBarDiameter, 10);
    // Areas are in cm² and spacings in mm, so 1000 × area / spacing is cm² per metre: 1.539 cm²
    // every 120 mm gives 12.83.
    EXPECT_GE(1000 * p.tables.barAreas[s.bottomTransverseIndex] / s.bottomTransverseSpacing, 14.11);
}

TEST(RoundTo, HalfAwayFromZeroAfterScaling)
{
    struct Case {
        double x;
        double expected;
    };
    // −2.675 has no exact double, so the half is judged on the product with 100, −267.5, which
    // goes to −268. The last two entries are both 12.835 on paper, but the order of the operations
    // leaves them on different sides of the half: swapping one form for the other changes a
    // printed weight by 0.01.
    const Case cases[] = {{2.664, 2.66}, {2.665, 2.67}, {-2.675, -2.68}, {7.5, 7.5}, {0, 0},
                          // the cage weight forms length / 1000 × mass, the drawing length × mass / 1000
                          {10625 / 1000.0 * 1.208, 12.83}, {10625 * 1.208 / 1000, 12.84}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundTo(c.x, 2), c.expected) << c.x;
}

TEST(CageQuantities, LengthsCountsAndWeight)
{
    Project p;
    Section s = MakeSection(kTypical);  // h 60, b 110
    s.cageLength = 3050;                 // e = 3050 − 25 − 25 = 3000
    SectionCalculator::CalculateLongitudinal(p, s);
    SectionCalculator::CalculateTransverse(p, s);
    ASSERT_TRUE(s.IsDone());
    // A count is the number of spaces rounded up, plus one. The spacings are set after the design,
    // which would otherwise overwrite them.
    s.verticalBarSpacing = 300;       // 3000 / 300 = 10 exactly: 11 bars
    s.bottomTransverseSpacing = 350;  // 8.57…: 10 bars
    s.topTransverseSpacing = 250;
    s.bottomBarIndex = 3;             // 12 mm, 0.888 kg/m
    SectionCalculator::ComputeCageQuantities(p, s);
    EXPECT_EQ(s.verticalBarLength, 510);
    EXPECT_EQ(s.bottomTransverseLength, 1060);
    EXPECT_EQ(s.topTransverseLength, 1060);
    EXPECT_EQ(s.verticalBarCount, 11);
    EXPECT_EQ(s.bottomTransverseCount, 10);
    EXPECT_EQ(s.topTransverseCount, 13);
    const auto& w = p.tables.barUnitWeights;
    // The weight of one bar is rounded to 0.01 kg before it is multiplied: 3.05 × 0.888 = 2.7084
    // becomes 2.71, and five of them 13.55. Longitudinal and vertical bars repeat in each of the
    // five flat cages; the transverse bars are counted once for the whole.
    const double expected = RoundTo(3.05 * 0.888, 2) * 5 + RoundTo(3.05 * w[s.topBarIndex], 2) * 5 +
                            RoundTo(0.51 * w[s.verticalBarIndex], 2) * 11 * 5 +
                            RoundTo(1.06 * w[s.bottomTransverseIndex], 2) * 10 +
                            RoundTo(1.06 * w[s.topTransverseIndex], 2) * 13;
    EXPECT_NEAR(s.cageWeight, expected, 1e-9);
}

TEST(CageQuantities, A25MillimetreBarWeighsThreePointEightFiveKilogramsAMetre)
{
    // π × 12.5² mm² × 7850 kg/m³ = 3.853 kg/m: a 3 m bar is 11.55 kg (3.84 kg/m gave 11.52).
    Project p;
    Section s = MakeSection(kTypical);  // five flat cages of 3000 mm
    SectionCalculator::CalculateLongitudinal(p, s);
    SectionCalculator::CalculateTransverse(p, s);
    ASSERT_TRUE(s.IsDone());
    // Changes the bottom and top bars together and leaves the rest of s alone, so subtracting two
    // results cancels the vertical and transverse bars. What remains is 2 × 5 bars × 8.89 kg =
    // 88.9 kg.
    auto weightWithLongitudinalBars = [&](int index) {
        s.bottomBarIndex = s.topBarIndex = index;
        SectionCalculator::ComputeCageQuantities(p, s);
        return s.cageWeight;
    };
    const double with12 = weightWithLongitudinalBars(3);  // 3 m × 0.888 kg/m = 2.66 kg a bar
    const double with25 = weightWithLongitudinalBars(9);
    EXPECT_NEAR(with25 - with12, 2 * 5 * (11.55 - 2.66), 1e-9);
}

TEST(CageQuantities, AFailedSectionKeepsWhatItHad)
{
    Project p;
    Section s = MakeSection({0, 200, 80, 38, 150, 9, 250, 400, 2500, 0, 1, 4});
    SectionCalculator::Calculate(p, s);
    ASSERT_TRUE(s.IsDone());
    const double weight = s.cageWeight;
    p.settings.bottomTransverseMinSpacing = 400;
    p.settings.bottomTransverseMaxSpacing = 300;
    SectionCalculator::Calculate(p, s);
    EXPECT_EQ(s.transverseOk, 0);
    // Compared exactly: the failed run must not touch the weight, not merely come close to it.
    EXPECT_EQ(s.cageWeight, weight);
}

// A cage length divided by 1e-300 still fits a double but no integer type, and converting such a
// value is undefined in C++. The count must come out large and positive; its exact value is left
// open.
TEST(CageQuantities, ATinySpacingCountsWithoutOverflow)
{
    Project p;
    p.settings.verticalMinSpacing = 1e-300;
    p.settings.verticalMaxSpacing = 1e-300;
    Section s = MakeSection(kTypical);
    SectionCalculator::Calculate(p, s);
    ASSERT_TRUE(s.IsDone());
    EXPECT_GT(s.verticalBarCount, 1000000);
}

}  // namespace
