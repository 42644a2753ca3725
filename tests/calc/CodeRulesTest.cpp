/*
 * Checks the verdicts, values, limits and advice that CheckReinforcement gives for a reinforced
 * section. Most cases skip the full calculation: a hand-filled section that meets every rule is
 * measured by ComputeCageQuantities, changed a little and then checked, so a failing rule can be
 * traced to that change. Findings are looked up by rule name, and a rule that does not apply has
 * no finding at all. The later tests pin which rules appear, in which order, and that checking a
 * calculated section leaves its bars alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "calc/ReinforcementCheck.h"
#include "calc/SectionCalculator.h"
#include "model/Project.h"

using dunmalet::CheckReinforcement;
using dunmalet::Project;
using dunmalet::ReinforcementCheck;
using dunmalet::RuleFinding;
using dunmalet::RuleTexts;
using dunmalet::Section;
using dunmalet::SectionCalculator;

namespace {

// A multi-span section 90 × 40 with four flat cages of 10 mm bars, B15 with γb 0.9 (Rbt 0.675,
// Rb 7.65), the top bars 6 cm in: it meets every rule until a case moves one value.
struct Fixture {
    Project p;
    Section s;

    // Of the settings just the top axis distance is set; concrete class, bedding and bottom axis
    // distance are Project's defaults. Changing those defaults shifts the hand-worked figures of
    // the cases below.
    Fixture()
    {
        p.settings.topAxisDistance = 6;
        s.number = 1;
        s.singleSpan = 0;
        s.width = 90;
        s.height = 40;
        s.masonryThickness = 38;
        // In cm, like the width and height, while the cage's lengths and spacings are in mm.
        s.pileSpacing = 150;
        s.pileRows = 1;
        s.flatCageCount = 4;
        s.cageLength = 3000;
        // Above the least lap of 421 mm, so both lap rules pass until a case shortens an end.
        s.freeEndX = s.freeEndY = 450;
        // The bar fields hold indexes, not diameters: 2 is the 10 mm bar, and the cases below use
        // 10 for 28 mm and 12 for 36 mm.
        s.bottomBarIndex = s.topBarIndex = 2;
        s.bottomTransverseIndex = s.topTransverseIndex = 2;
        s.verticalBarSpacing = 300;
        s.bottomTransverseSpacing = s.topTransverseSpacing = 350;
        // Set by hand because the calculation is not run here; with transverseOk at 0 the check
        // returns no findings.
        s.longitudinalOk = s.transverseOk = 1;
    }
};

// The pointer leads into the check's own list, so the check must outlive it; on a temporary it may
// just be compared with null. Null means that the rule was not applied, which differs from a
// finding whose ok is false.
const RuleFinding* Find(const ReinforcementCheck& c, const std::string& rule)
{
    for (const RuleFinding& f : c.findings)
        if (f.rule == rule) return &f;
    return nullptr;
}

}  // namespace

// Each rule just short of its limit, at it and just past it, with the values worked out by hand.
// Laps of 10 mm bars: l0,an = 355 × 10 / (4 × 2.5 × 1.0 × 0.675) = 525.9 mm; with no design moment
// the least lap governs, 0.4 × 2.0 × 525.9 = 420.7, so 421 mm; a 36 mm bar (η2 0.9) asks
// 0.8 × 355 × 36 / (4 × 2.5 × 0.9 × 0.675) = 1683 mm. Covers: the vertical bars reach 20 mm past the
// longitudinal bars. The corner pile of 110 × 40 under 38 cm: c0 = −4, hp = 35, c = 14, K = 1,
// Fc = 47 × 2 × 35 × 0.675 / 10 = 222.075 kN. ξR = 0.8 / (1 + 355 / 700) = 0.5308.
TEST(CodeRules, EachRuleAroundItsLimit)
{
    using Change = std::function<void(Project&, Section&)>;
    // Cases mostly come in threes, so that a strict comparison cannot pass for a loose one. Top
    // cover: the axis at 5.9 cm is 59 mm, less the 20 mm the vertical bars reach past it, 39
    // against 40. Bottom bars: (144 − 40) / 3 − 10 = 24.67 mm clear, short of 25, while 145 gives
    // exactly 25. Staggered piles: with rows 50 cm apart the diagonal is 89.3 cm at a spacing of
    // 74 and 90.1 at 75, around the limit of 90.
    const struct {
        const char* what;
        const char* rule;
        // Takes the project as well, since covers and effective depths depend on its settings.
        Change change;
        // False where a case sets bottomTransverseLength or verticalBarLength itself: measuring
        // again would put the computed length in place of the one under test.
        bool remeasure;   // the cage lengths follow the change, as the calculation would measure them
        bool ok;
        // In the rule's own unit: mm for laps, covers and gaps, cm for pile spacing and wall
        // width, kN for end piles, percent for the transverse ratio. A lap reports the shorter of
        // its two ends, so 430 and 422 give 422.
        double value, limit;
        const char* advice;   // part of the text when the rule is not met; "" for none
    } cases[] = {
        {"lap just short", "lap-bottom", [](Project&, Section& s) { s.freeEndX = 420; }, false, false, 420, 421, ""},
        {"lap at its least", "lap-bottom", [](Project&, Section& s) { s.freeEndX = s.freeEndY = 421; }, false, true, 421, 421, ""},
        {"lap past it", "lap-bottom", [](Project&, Section& s) { s.freeEndY = 422; s.freeEndX = 430; }, false, true, 422, 421, ""},
        {"lap short at both ends: the steel it adds", "lap-bottom", [](Project&, Section& s) { s.freeEndX = s.freeEndY = 25; },
         false, false, 25, 421, "выпуск не менее 421 мм, это добавит к массе каркаса 1.95 кг"},
        {"lap of 36 mm bars, short", "lap-top", [](Project&, Section& s) { s.topBarIndex = 12; s.freeEndX = s.freeEndY = 1682; },
         false, false, 1682, 1683, ""},
        {"lap of 36 mm bars, at", "lap-top", [](Project&, Section& s) { s.topBarIndex = 12; s.freeEndX = s.freeEndY = 1683; },
         false, true, 1683, 1683, ""},

        // Designed bottom transverse bars, h0 = 40 − 9.6 + 0.5 + 0.5 = 31.4 asks 3.14 cm²/m.
        {"transverse spacing too wide", "ratio-transverse",
         [](Project& p, Section& s) { p.settings.bottomAxisDistance = 9.6; s.bottomTransverseCalculated = 1; s.bottomTransverseSpacing = 260; },
         true, false, 785.0 / 260 / 31.4, 0.1, "шаг не более 250 мм"},
        {"transverse spacing at the limit", "ratio-transverse",
         [](Project& p, Section& s) { p.settings.bottomAxisDistance = 9.6; s.bottomTransverseCalculated = 1; s.bottomTransverseSpacing = 250; },
         true, true, 0.1, 0.1, ""},
        {"transverse spacing closer", "ratio-transverse",
         [](Project& p, Section& s) { p.settings.bottomAxisDistance = 9.6; s.bottomTransverseCalculated = 1; s.bottomTransverseSpacing = 240; },
         true, true, 785.0 / 240 / 31.4, 0.1, ""},

        {"top cover short", "cover-top", [](Project& p, Section&) { p.settings.topAxisDistance = 5.9; }, true, false, 39, 40,
         "расстояние до оси верхних стержней не менее 6.0 см"},
        {"top cover at 40 mm", "cover-top", [](Project&, Section&) {}, true, true, 40, 40, ""},
        {"top cover over", "cover-top", [](Project& p, Section&) { p.settings.topAxisDistance = 6.1; }, true, true, 41, 40, ""},
        {"transverse bar ends at the side, constructive", "cover-side", [](Project& p, Section&) { p.settings.topAxisDistance = 5.4; },
         true, false, 34, 35, ""},
        {"no concrete bedding, short", "cover-bottom",
         [](Project& p, Section&) { p.settings.beddingMaterial = 0; p.settings.bottomAxisDistance = 8.9; }, true, false, 69, 70,
         "расстояние до оси нижних стержней не менее 9.0 см"},
        {"no concrete bedding, at", "cover-bottom", [](Project& p, Section&) { p.settings.beddingMaterial = 0; }, true, true, 70, 70, ""},
        {"no bedding at all", "cover-bottom", [](Project& p, Section&) { p.settings.beddingThickness = 0; }, true, true, 70, 70, ""},
        {"concrete bedding", "cover-bottom", [](Project& p, Section&) { p.settings.bottomAxisDistance = 9.1; }, true, true, 71, 40, ""},
        {"bars into the pile head", "pile-head", [](Project& p, Section&) { p.settings.bottomAxisDistance = 6.9; }, true, false, 49, 50,
         "расстояние до оси нижних стержней не менее 7.0 см"},
        {"bars just on the pile head", "pile-head", [](Project& p, Section&) { p.settings.bottomAxisDistance = 7; }, true, true, 50, 50, ""},
        {"bars clear of the pile head", "pile-head", [](Project& p, Section&) { p.settings.bottomAxisDistance = 7.1; }, true, true, 51, 50, ""},

        // Four flat cages: the bar axes are (bottomTransverseLength − 40) / 3 apart.
        {"bottom bars too close", "clear-bottom", [](Project&, Section& s) { s.bottomTransverseLength = 144; }, false, false,
         104.0 / 3 - 10, 25, "не более 3 плоских каркасов"},
        {"bottom bars 25 mm apart", "clear-bottom", [](Project&, Section& s) { s.bottomTransverseLength = 145; }, false, true, 25, 25, ""},
        {"bottom bars farther", "clear-bottom", [](Project&, Section& s) { s.bottomTransverseLength = 146; }, false, true, 106.0 / 3 - 10, 25, ""},
        {"top bars too close", "clear-top", [](Project&, Section& s) { s.bottomTransverseLength = 159; }, false, false, 119.0 / 3 - 10, 30, ""},
        {"top bars 30 mm apart", "clear-top", [](Project&, Section& s) { s.bottomTransverseLength = 160; }, false, true, 30, 30, ""},
        {"bar axes within 400", "axis-spacing", [](Project&, Section& s) { s.bottomTransverseLength = 1239; }, false, true, 1199.0 / 3, 400, ""},
        {"bar axes 400 apart", "axis-spacing", [](Project&, Section& s) { s.bottomTransverseLength = 1240; }, false, true, 400, 400, ""},
        {"bar axes too far apart", "axis-spacing", [](Project&, Section& s) { s.bottomTransverseLength = 1241; }, false, false,
         1201.0 / 3, 400, "не менее 5 плоских каркасов"},
        {"side faces of a deep grillage, 400", "side-bars", [](Project&, Section& s) { s.height = 71; s.verticalBarLength = 440; },
         false, true, 400, 400, ""},
        {"side faces too bare", "side-bars", [](Project&, Section& s) { s.height = 71; s.verticalBarLength = 441; }, false, false, 401, 400,
         "у каждой боковой грани нужно продольных стержней не менее 1"},

        {"end pile under its load", "end-piles", [](Project&, Section& s) { s.width = 110; s.pileRows = 2; s.pileLoad = 222.08; },
         false, false, 222.075, 222.08, ""},
        {"end pile at its load", "end-piles", [](Project&, Section& s) { s.width = 110; s.pileRows = 2; s.pileLoad = 222.075; },
         false, true, 222.075, 222.075, ""},
        {"end pile over its load", "end-piles", [](Project&, Section& s) { s.width = 110; s.pileRows = 2; s.pileLoad = 222.07; },
         false, true, 222.075, 222.07, ""},

        {"three 28 mm bars in 39 × 50", "xi-bottom",
         [](Project& p, Section& s) { p.settings.topAxisDistance = 4; s.width = 39; s.height = 50; s.flatCageCount = 3; s.bottomBarIndex = 10; },
         false, false, 355 * 3 * 6.158 / (7.65 * 39 * 41), 0.8 / (1 + 355.0 / 700), "увеличьте высоту ростверка"},
        {"three 28 mm bars in 40 × 50", "xi-bottom",
         [](Project& p, Section& s) { p.settings.topAxisDistance = 4; s.width = 40; s.height = 50; s.flatCageCount = 3; s.bottomBarIndex = 10; },
         false, true, 355 * 3 * 6.158 / (7.65 * 40 * 41), 0.8 / (1 + 355.0 / 700), ""},

        {"piles too close", "pile-spacing", [](Project&, Section& s) { s.pileSpacing = 89.9; }, false, false, 89.9, 90,
         "шаг свай не менее 90.0 см"},
        {"piles 3d apart", "pile-spacing", [](Project&, Section& s) { s.pileSpacing = 90; }, false, true, 90, 90, ""},
        {"two rows 3d apart", "pile-spacing", [](Project&, Section& s) { s.width = 140; s.pileRows = 2; }, false, true, 90, 90, ""},
        {"staggered rows, diagonal too short", "pile-spacing",
         [](Project&, Section& s) { s.width = 100; s.pileRows = 2; s.staggeredPiles = 1; s.pileSpacing = 74; }, false, false, std::hypot(74, 50), 90, ""},
        {"staggered rows, diagonal long enough", "pile-spacing",
         [](Project&, Section& s) { s.width = 100; s.pileRows = 2; s.staggeredPiles = 1; s.pileSpacing = 75; }, false, true, std::hypot(75, 50), 90, ""},
        {"grillage narrower than the wall", "wall-width", [](Project&, Section& s) { s.masonryThickness = 91; }, false, false, 90, 91,
         "ширина не менее 91 см"},
        {"grillage as wide as the wall", "wall-width", [](Project&, Section& s) { s.masonryThickness = 90; }, false, true, 90, 90, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new fixture for each case, so that changes do not add up.
        Fixture f;
        // The fixture leaves the measured lengths unset; they are filled in before the change so
        // that a case can overwrite one of them.
        SectionCalculator::ComputeCageQuantities(f.p, f.s);
        c.change(f.p, f.s);
        if (c.remeasure) SectionCalculator::ComputeCageQuantities(f.p, f.s);
        const ReinforcementCheck check = CheckReinforcement(f.p, f.s);
        const RuleFinding* r = Find(check, c.rule);
        // Stops the whole test, not just this case, because the lines below read through the
        // pointer.
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->ok, c.ok) << r->text;
        // The tolerance takes up rounding in the hand-worked quotients, yet is far finer than the
        // steps between cases, the closest being 222.075 against 222.08 kN.
        EXPECT_NEAR(r->value, c.value, 1e-4);
        EXPECT_NEAR(r->limit, c.limit, 1e-4);
        // An empty advice leaves the text unchecked; it does not claim that there is none.
        // Otherwise a part of the text is enough, so the wording around it may change.
        if (*c.advice) {
            EXPECT_NE(r->text.find(c.advice), std::string::npos) << r->text;
        }

        // The table asks without texts and must see the same verdicts.
        const ReinforcementCheck quick = CheckReinforcement(f.p, f.s, RuleTexts::Skipped);
        // Skipping the texts must not drop the finding: it is still there, with the same verdict
        // and an empty text.
        EXPECT_EQ(Find(quick, c.rule)->ok, c.ok);
        EXPECT_EQ(Find(quick, c.rule)->text, "");
    }
}

TEST(CodeRules, WhichRulesApply)
{
    Fixture f;
    SectionCalculator::ComputeCageQuantities(f.p, f.s);
    const ReinforcementCheck multi = CheckReinforcement(f.p, f.s);
    // Guards the table above as well: if the unchanged fixture broke a rule, a failing case would
    // no longer point to its own change.
    EXPECT_TRUE(multi.Ok()) << "the fixture meets every rule";
    std::vector<std::string> rules;
    // Compared as a whole list, so a rule that is added, lost or moved fails the test. The
    // transverse ratio and the side bars are absent: the cases that reach them set
    // bottomTransverseCalculated or a height of 71.
    for (const RuleFinding& r : multi.findings) rules.push_back(r.rule);
    // In the norms' order; the single pile row stands under the 38 cm wall, c0 = (30 − 38) / 2 = −4.
    EXPECT_EQ(rules, (std::vector<std::string>{"ratio-bottom", "ratio-top", "lap-bottom", "lap-top", "cover-bottom", "cover-top",
                                               "cover-side", "pile-head", "clear-bottom", "clear-top", "axis-spacing", "end-piles",
                                               "xi-bottom", "xi-top", "pile-spacing", "wall-width"}));

    // Two rows of a grillage 90 wide under the same wall: c0 = 26 − 40 = −14, no punching check.
    f.s.pileRows = 2;
    EXPECT_EQ(Find(CheckReinforcement(f.p, f.s), "end-piles"), nullptr);

    // A single span has no top bars in tension and no end piles of a run; the transverse bars and
    // the side faces only where they apply.
    f.s.singleSpan = 1;
    // With two rows, a width of 110 brought the end pile rule into play in the cases above, so its
    // absence here is due to the single span and not to the geometry.
    f.s.width = 110;
    for (const char* absent : {"ratio-top", "xi-top", "end-piles", "ratio-transverse", "side-bars"})
        EXPECT_EQ(Find(CheckReinforcement(f.p, f.s), absent), nullptr) << absent;

    // longitudinalOk is still 1: one failed half is enough to leave the list empty.
    f.s.transverseOk = 0;
    EXPECT_TRUE(CheckReinforcement(f.p, f.s).findings.empty()) << "a failed section is not checked";
}

// The check reads the section and changes nothing in it.
TEST(CodeRules, TheCalculatedBarsStayAsTheyAre)
{
    // A default project with just the fixture's section, so the fixture's top axis distance of 6
    // does not carry over.
    Project p;
    Section s = Fixture().s;
    // The fixture sets no loads or masonry modulus, as the rule cases do without a full
    // calculation; this test runs one.
    s.wallLoad = 150;
    s.pileLoad = 250;
    s.masonryModulus = 2500;
    SectionCalculator::Calculate(p, s);
    // A failed section would yield no findings, and the comparisons below would then say nothing
    // about the check.
    ASSERT_TRUE(s.IsDone());
    // A copy by value, taken after the calculation, so that any later difference comes from the
    // check.
    const Section before = s;
    const ReinforcementCheck c = CheckReinforcement(p, s);
    // Shows that the check really went through the section before the comparisons count for
    // anything.
    EXPECT_FALSE(c.findings.empty());
    // SameInputs speaks for the inputs; the chosen bars and the cage weight are results, so they
    // are compared one by one.
    EXPECT_TRUE(s.SameInputs(before));
    EXPECT_EQ(s.bottomBarIndex, before.bottomBarIndex);
    EXPECT_EQ(s.topBarIndex, before.topBarIndex);
    // Compared exactly, without a tolerance: the weight must be left untouched, not worked out
    // again to nearly the same figure.
    EXPECT_EQ(s.cageWeight, before.cageWeight);
}
