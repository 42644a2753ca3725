#include <gtest/gtest.h>

#include "calc/SectionCalculator.h"
#include "model/Project.h"
#include "support/SectionFixtures.h"

using dunmalet::Project;
using dunmalet::SchemeValues;
using dunmalet::Section;
using dunmalet::SectionCalculator;

namespace {

// 60 × 50 under a 51 cm wall, L0 = 120, d = 30: clear span 90, a ≈ 156.
InputRow Base(int singleSpan, int pileRows, double opening)
{
    return {singleSpan, 60, 50, 51, 120, 3, 110, 100, 2400, opening, 0, pileRows};
}

struct Outcome {
    SchemeValues scheme;
    Section section;
};

Outcome Calculate(const InputRow& in)
{
    Project p;
    Outcome o{{}, MakeSection(in)};
    SectionCalculator::Calculate(p, o.section);
    o.scheme = p.scheme;
    return o;
}

void ExpectSameResults(const Outcome& got, const Outcome& want)
{
    EXPECT_EQ(got.scheme.loadCase, want.scheme.loadCase);
    EXPECT_EQ(got.scheme.supportMoment, want.scheme.supportMoment);
    EXPECT_EQ(got.scheme.spanMoment, want.scheme.spanMoment);
    EXPECT_EQ(got.scheme.shear, want.scheme.shear);
    EXPECT_EQ(got.scheme.openingDistance, 0);
    const Section& g = got.section;
    const Section& w = want.section;
    EXPECT_EQ(g.longitudinalOk, w.longitudinalOk);
    EXPECT_EQ(g.longitudinalMessage, w.longitudinalMessage);
    EXPECT_EQ(g.bottomBarIndex, w.bottomBarIndex);
    EXPECT_EQ(g.topBarIndex, w.topBarIndex);
    EXPECT_EQ(g.verticalBarIndex, w.verticalBarIndex);
    EXPECT_EQ(g.verticalBarSpacing, w.verticalBarSpacing);
    EXPECT_EQ(g.cageWeight, w.cageWeight);
}

}  // namespace

// Piers of width l at both pile faces that meet leave no opening: the section is calculated as
// one without an opening. Before, 2l = 300 gave a support moment of the wrong sign (−2.27 kN·m)
// and 2l ≥ 2a dropped it by 42 %, so the top bars came out too small without a word.
TEST(OpeningInSpan, PiersThatMeetAreCalculatedAsNoOpening)
{
    const struct { double opening; bool meet; } openings[] = {
        {44.9, false}, {45, true}, {45.1, true}, {150, true}, {157, true},
    };
    for (int singleSpan : {0, 1})
        for (int pileRows : {1, 2})
            for (const auto& o : openings) {
                SCOPED_TRACE(::testing::Message() << "single " << singleSpan << " rows " << pileRows
                                                  << " l " << o.opening);
                const Outcome none = Calculate(Base(singleSpan, pileRows, 0));
                const Outcome with = Calculate(Base(singleSpan, pileRows, o.opening));
                EXPECT_EQ(with.section.openingDistance, o.opening) << "the input stays as entered";
                EXPECT_EQ(with.scheme.clearSpan, 90);
                if (o.meet) {
                    ExpectSameResults(with, none);
                } else {
                    // A real opening within a of the pile: the load stands on the two piers.
                    EXPECT_EQ(with.scheme.loadCase, 5);
                    EXPECT_EQ(with.scheme.openingDistance, o.opening);
                    EXPECT_NE(with.scheme.spanMoment, none.scheme.spanMoment);
                }
            }
}

TEST(OpeningInSpan, WithoutAnOpeningTheMomentsAreThoseOfTheUniformLoad)
{
    // One pile row, multi-span: L = 1.05 × 90 = 94.5; q L² / 12 and q L² / 24.
    const Outcome o = Calculate(Base(0, 1, 150));
    EXPECT_EQ(o.scheme.loadCase, 4);
    EXPECT_NEAR(o.scheme.supportMoment, 8.19, 0.005);
    EXPECT_NEAR(o.scheme.spanMoment, 4.09, 0.005);
}
