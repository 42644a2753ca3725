/*
 * Checks that SectionCalculator refuses layouts that cannot be built, each with its own message,
 * and that a failure in one direction leaves the other direction's result standing. The cases sit
 * on both sides of each limit.
 */
#include <gtest/gtest.h>

#include "calc/SectionCalculator.h"
#include "model/Project.h"
#include "support/SectionFixtures.h"

using dunmalet::Project;
using dunmalet::Section;
using dunmalet::SectionCalculator;

namespace {

const char* const kFreeEnds = "В продольном направлении:\nСумма выпусков X и Y не меньше длины каркаса";
const char* const kRows = "В поперечном направлении:\nРяды свай не помещаются в ширине ростверка";

// The limit itself fails: 525 + 474 = 999 leaves 1 mm of a 1000 mm cage and passes, 525 + 475 =
// 1000 leaves nothing.
TEST(UnbuildableLayout, FreeEndsThatFillTheCageFailAlongTheGrillage)
{
    struct Case {
        int cageLength, x, y;
        bool fails;
    };
    const Case cases[] = {{1000, 525, 474, false}, {1000, 525, 475, true}, {1000, 900, 900, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        Project p;
        Section s = MakeSection(kTypical);
        s.cageLength = c.cageLength;
        s.freeEndX = c.x;
        s.freeEndY = c.y;
        s.cageWeight = 2.91;  // left from an earlier calculation
        SectionCalculator::Calculate(p, s);
        EXPECT_EQ(s.longitudinalOk, c.fails ? 0 : 1);
        EXPECT_EQ(s.longitudinalMessage, c.fails ? kFreeEnds : "");
        if (c.fails) {
            // The scheme is still that of this section, and the transverse bars follow a failure as always.
            EXPECT_EQ(s.scheme.clearSpan, kTypical.pileSpacing - p.settings.pileSide);
            EXPECT_EQ(s.transverseOk, 1);
            EXPECT_EQ(s.cageWeight, 2.91);
        }
    }
}

// For two rows 79 cm gives p = 29 and fails, 80 gives 30 and passes; for three, 109 gives 29.5 and
// 110 gives 30. A single row has no p, as m − 1 is zero, so the rule must not reach it.
TEST(UnbuildableLayout, PileRowsThatOverlapFailAcrossTheGrillage)
{
    // p = (b − 30 − 20) / (m − 1) against the 30 cm pile side; rows that touch are buildable.
    struct Case {
        int width, rows;
        bool fails;
    };
    const Case cases[] = {{40, 2, true}, {79, 2, true}, {80, 2, false}, {109, 3, true}, {110, 3, false}, {60, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " cm, " << c.rows << " rows");
        Project p;
        Section s = MakeSection({0, c.width, 50, 25, 150, 5, 100, 100, 2500, 0, 0, c.rows});
        SectionCalculator::Calculate(p, s);
        EXPECT_EQ(s.longitudinalOk, 1);
        EXPECT_EQ(s.transverseOk, c.fails ? 0 : 1);
        EXPECT_EQ(s.transverseMessage, c.fails ? kRows : "");
        if (c.fails) {
            // The top bars are still set when the rows do not fit; only the bottom design is
            // skipped.
            EXPECT_EQ(s.topTransverseDiameter, 10);
            EXPECT_EQ(s.bottomTransverseCalculated, 0);
        }
    }
}

}  // namespace
