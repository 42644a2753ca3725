#include <gtest/gtest.h>

#include "calc/ReinforcementCheck.h"
#include "calc/ReinforcementCheckReport.h"
#include "calc/SectionCalculator.h"
#include "model/Project.h"

using dunmalet::BuildReinforcementCheckReport;
using dunmalet::CheckReinforcement;
using dunmalet::Project;
using dunmalet::ReinforcementCheck;
using dunmalet::ReinforcementCheckReport;
using dunmalet::Section;
using dunmalet::SectionCalculator;

namespace {

// A done section 100 × 40 with four flat cages: bars of 10 mm (0.785 cm²) give 3.14 cm² a face.
Section DoneSection(int singleSpan, int bottomIndex = 2, int topIndex = 2)
{
    Section s;
    s.number = 5;
    s.singleSpan = singleSpan;
    s.width = 100;
    s.height = 40;
    s.flatCageCount = 4;
    s.bottomBarIndex = bottomIndex;
    s.topBarIndex = topIndex;
    s.longitudinalOk = s.transverseOk = 1;
    return s;
}

const dunmalet::RuleFinding* Finding(const ReinforcementCheck& c, std::string_view rule)
{
    for (const auto& f : c.findings)
        if (f.rule == rule) return &f;
    return nullptr;
}

// A section that meets every rule but the ones a case moves: long free ends, piles 150 apart under a
// wall no wider than the grillage, the top bars 6 cm in, the cage lengths as the calculation
// measures them.
Section Complete(const Project& p, int singleSpan)
{
    Section s = DoneSection(singleSpan);
    s.masonryThickness = 38;
    s.pileSpacing = 150;
    s.pileRows = 1;
    s.cageLength = 3000;
    s.freeEndX = s.freeEndY = 510;
    s.verticalBarSpacing = 300;
    s.bottomTransverseIndex = s.topTransverseIndex = 2;
    s.bottomTransverseSpacing = s.topTransverseSpacing = 350;
    SectionCalculator::ComputeCageQuantities(p, s);
    return s;
}

}  // namespace

// The limit is b × h0 / 1000 with h0 = h − the axis distance of that face. On 100 × 40 with four
// 10 mm bars (3.14 cm²) an axis of 8.6 cm asks exactly 3.14 cm², 8.5 cm asks 3.15 and 8.7 cm 3.13.
// Three 12 mm bars on 90 × 40 with h0 = 37.7 give 3.393 cm², exactly 0.1 %, where 90 × 37.7 / 1000
// comes out a rounding above 3 × 1.131 in binary.
TEST(ReinforcementCheck, BarsAroundTheMinimumRatio)
{
    const struct {
        const char* what;
        int singleSpan, width, cages, bottomIndex;
        double bottomAxis, topAxis;
        bool bottomOk;
        double provided, required;
        int top;  // -1: not checked, else whether it passes
    } cases[] = {
        {"just under", 1, 100, 4, 2, 8.5, 4, false, 3.14, 3.15, -1},
        {"at the limit", 1, 100, 4, 2, 8.6, 4, true, 3.14, 3.14, -1},
        {"at the limit, rounded up in binary", 1, 90, 3, 3, 2.3, 4, true, 3.393, 3.393, -1},
        {"just over", 1, 100, 4, 2, 8.7, 4, true, 3.14, 3.13, -1},
        {"multi-span, top just under", 0, 100, 4, 2, 8.7, 8.5, true, 3.14, 3.13, 0},
        {"multi-span, top at the limit", 0, 100, 4, 2, 8.5, 8.6, false, 3.14, 3.15, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Project p;
        p.settings.bottomAxisDistance = c.bottomAxis;
        p.settings.topAxisDistance = c.topAxis;
        Section s = DoneSection(c.singleSpan, c.bottomIndex);
        s.width = c.width;
        s.flatCageCount = c.cages;
        const ReinforcementCheck r = CheckReinforcement(p, s);
        ASSERT_TRUE(r.calculated);
        EXPECT_EQ(r.bottom.count, c.cages);
        EXPECT_EQ(r.bottom.diameter, c.bottomIndex == 2 ? 10 : 12);
        EXPECT_NEAR(r.bottom.provided, c.provided, 1e-12);
        EXPECT_NEAR(r.bottom.required, c.required, 1e-12);
        EXPECT_NEAR(r.bottom.ratio, c.provided / (c.width * (40 - c.bottomAxis)) * 100, 1e-12);
        EXPECT_EQ(r.bottom.ok, c.bottomOk);
        ASSERT_EQ(r.top.has_value(), c.top >= 0) << "a single span has no top bars in tension";
        if (r.top) {
            EXPECT_EQ(r.top->ok, c.top == 1);
        }
        ASSERT_NE(Finding(r, "ratio-bottom"), nullptr);
        EXPECT_EQ(Finding(r, "ratio-bottom")->ok, c.bottomOk);
        EXPECT_EQ(Finding(r, "ratio-top") != nullptr, c.top >= 0);
    }
}

TEST(ReinforcementCheck, TheTopFaceHasItsOwnBarAndDepth)
{
    // 4 × 12 mm = 4.524 cm² at h0 = 40 − 4 = 36: 0.001 × 100 × 36 = 3.6 cm², 0.1257 %.
    Project p;
    const ReinforcementCheck r = CheckReinforcement(p, DoneSection(0, 2, 3));
    ASSERT_TRUE(r.top);
    EXPECT_EQ(r.top->diameter, 12);
    EXPECT_DOUBLE_EQ(r.top->provided, 4 * 1.131);
    EXPECT_DOUBLE_EQ(r.top->required, 3.6);
    EXPECT_DOUBLE_EQ(r.top->ratio, 4 * 1.131 / 3600 * 100);
    EXPECT_TRUE(r.top->ok);
}

TEST(ReinforcementCheck, AFailedSectionIsNotChecked)
{
    Project p;
    Section s = DoneSection(0);
    s.transverseOk = 0;
    const ReinforcementCheck r = CheckReinforcement(p, s);
    EXPECT_FALSE(r.calculated);
    EXPECT_FALSE(r.Ok());
}

TEST(ReinforcementCheckReport, ListsWhatFailsAndSaysWhetherTheOthersPass)
{
    Project p;
    p.settings.topAxisDistance = 6;
    p.settings.bottomAxisDistance = 8.5;          // 3.15 cm² asked of the bottom bars
    Section failing = Complete(p, 0);             // top: h0 = 34 asks 3.40 > 3.14 as well
    Section passing = Complete(p, 1);
    passing.bottomBarIndex = 3;
    passing.number = 6;
    Section failed;
    failed.number = 9;
    auto add = [&](const Section& s) { p.AppendSection() = s; };

    add(passing);
    const ReinforcementCheckReport none = BuildReinforcementCheckReport(p);
    ASSERT_EQ(none.norm.size(), 7u) << "each norm named once";
    EXPECT_EQ(none.norm[0], "Минимальное армирование: 0.1 % b·h0 для продольной арматуры и для рассчитанной нижней "
                            "поперечной на метр ростверка (СП 63.13330.2018 п. 10.3.6)");
    EXPECT_EQ(none.entries.size(), 0u) << none.PlainText();
    EXPECT_EQ(none.conclusion, "Все сечения удовлетворяют требованиям");

    add(failing);
    add(failed);
    const ReinforcementCheckReport r = BuildReinforcementCheckReport(p);
    ASSERT_EQ(r.entries.size(), 2u);
    EXPECT_EQ(r.entries[0].row, 2);
    // Two decimals would read "0.10 % < 0.10 %": the bottom ratio takes a third, the top one not.
    EXPECT_EQ(r.entries[0].Block(),
              "Сечение 5:\n"
              "    нижняя арматура 4Ø10 A-III (A400): 3.14 см² (0.099 %) < 3.15 см² (0.100 % b·h0, b·h0 = 100 × 31.5 см²)\n"
              "    верхняя арматура 4Ø10 A-III (A400): 3.14 см² (0.09 %) < 3.40 см² (0.10 % b·h0, b·h0 = 100 × 34.0 см²)\n");
    EXPECT_EQ(r.entries[1].row, 3);
    EXPECT_EQ(r.entries[1].Block(), "Сечение 9: не рассчитано\n");
    EXPECT_EQ(r.conclusion, "Остальные сечения удовлетворяют требованиям");
    EXPECT_NE(r.PlainText().find("толщины стены\n\nСечение 5:\n"), std::string::npos) << "the norms, then the sections";

    // With no section left that passes, there are no others to speak of.
    p.RemoveSection(0);
    EXPECT_EQ(BuildReinforcementCheckReport(p).conclusion, "");
}

// Areas as the bar tables print them: 3 × 0.785 = 2.355 reads 2.36 where printf's binary rounding
// gives 2.35. The ratio, 0.0957 %, would tie with the limit at two decimals and takes a third.
TEST(ReinforcementCheckReport, AreasRoundAsTheBarTablesPrintThem)
{
    Project p;
    p.settings.topAxisDistance = 6;
    Section s = Complete(p, 1);
    s.width = 60;
    s.height = 50;
    s.flatCageCount = 3;
    SectionCalculator::ComputeCageQuantities(p, s);
    EXPECT_EQ(Finding(CheckReinforcement(p, s), "ratio-bottom")->text,
              "нижняя арматура 3Ø10 A-III (A400): 2.36 см² (0.096 %) < 2.46 см² (0.100 % b·h0, b·h0 = 60 × 41.0 см²)");
}
