/*
 * Draws cage views, cross-sections and a table row into a DxfWriter, parses the resulting text
 * back into entities and compares coordinates and labels. The layout tests go through Views(),
 * which numbers the cross-sections before drawing them; the last two call a single drawing
 * function directly and supply the number themselves.
 */
#include <gtest/gtest.h>

#include <utility>

#include "dxf/CageTable.h"
#include "dxf/CageViews.h"
#include "dxf/DxfTestSupport.h"
#include "dxf/DxfWriter.h"
#include "dxf/NumberCrossSections.h"

using dunmalet::DrawCageCrossSection;
using dunmalet::DrawCageTableRow;
using dunmalet::DrawCageViews;
using dunmalet::DxfWriter;
using dunmalet::NumberCrossSections;
using dunmalet::Project;
using dunmalet::Section;

using namespace dxftest;

namespace {

using Point = std::pair<int, int>;

// One finished section is added per entry of flatCages. Numbering has to come before drawing,
// since the titles and cut marks show those numbers.
std::vector<Entity> Views(const std::vector<int>& flatCages)
{
    Project p;
    for (int f : flatCages) AddDoneSection(p, 1, f);
    NumberCrossSections(p);
    DxfWriter w;
    DrawCageViews(w, 0, p.Sections(), 350);
    return ParseEntities(w.Text());
}

// DXF group codes 10 and 20 hold x and y.
Point At(const Entity* e) { return {e->Int("10"), e->Int("20")}; }

// Cut mark labels are recognised by their height alone, y = -23, and are returned in drawing
// order.
std::vector<int> CutMarkLabelsX(const std::vector<Entity>& e)
{
    std::vector<int> xs;
    for (const auto& t : e)
        if (t.type == "TEXT" && t.Int("20") == -23) xs.push_back(t.Int("10"));
    return xs;
}

}  // namespace

TEST(CageCrossSections, StandTwoToARowWithCutMarksTenApart)
{
    // Cross-sections at (32, -220), (122, -220) and (32, -280), 10 apart between flat cages: each
    // title m-m stands 4 below its top, 4 left of the middle.
    const auto e = Views({4, 5, 6});
    // Four flat cages 10 apart, the first at 32 + 1, have their middle at 48; 4 to the left gives
    // 44.
    EXPECT_EQ(At(TextsNamed(e, "1-1").at(0)), (Point{44, -224}));
    EXPECT_EQ(At(TextsNamed(e, "2-2").at(0)), (Point{139, -224}));
    EXPECT_EQ(At(TextsNamed(e, "3-3").at(0)), (Point{54, -284}));
    EXPECT_EQ(CutMarkLabelsX(e), (std::vector<int>{67, 77, 87}));
}

TEST(CageCrossSections, MoreThanElevenFlatCagesTakeARowOfTheirOwn)
{
    // 12 and 13 flat cages stand 8 apart, so their middles are 45 and 49 right of the left edge.
    const auto e = Views({3, 12, 13, 4});
    EXPECT_EQ(At(TextsNamed(e, "1-1").at(0)), (Point{39, -224}));
    EXPECT_EQ(At(TextsNamed(e, "3-3").at(0)), (Point{73, -284}));
    EXPECT_EQ(At(TextsNamed(e, "4-4").at(0)), (Point{77, -344}));
    EXPECT_EQ(At(TextsNamed(e, "2-2").at(0)), (Point{134, -224}));
}

// Thirteen equal sections share number 1, which gives one drawing and one cut mark.
TEST(CageCrossSections, ASheetOfOneCrossSectionNumberDrawsItOnce)
{
    const auto e = Views(std::vector<int>(13, 5));
    EXPECT_EQ(TextsNamed(e, "1-1").size(), 1u);
    EXPECT_EQ(CutMarkLabelsX(e), (std::vector<int>{67}));
}

TEST(CageCrossSections, TwoFlatCagesUseTheWideStep)
{
    DxfWriter w;
    DrawCageCrossSection(w, 100, -200, 1, 2, 350);
    // The indices below rely on the order in which the entities are drawn.
    const auto e = ParseEntities(w.Text());
    // Flat cages at x+1 and x+18, bars at x+2 and x+17, one "М" at x+9.
    EXPECT_EQ(e[1].Int("10"), 101);
    EXPECT_EQ(e[5].Int("10"), 118);
    EXPECT_EQ(e[9].Get("10"), "101.70");
    const auto m = TextsNamed(e, "М");
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0]->Int("10"), 109);
    EXPECT_EQ(TextsNamed(e, "шаг 350").size(), 1u);
}

TEST(CageTable, RowShowsTheLettersValues)
{
    Project p;
    Section& s = AddDoneSection(p, 7, 4);
    s.bottomTransverseLength = 940;
    s.verticalBarLength = 500;
    s.verticalBarSpacing = 50;
    s.cageLength = 5950;
    s.freeEndX = 30;
    s.freeEndY = 40;
    // Set by hand because NumberCrossSections is not run here; it yields "2-2".
    s.crossSectionNo = 2;
    DxfWriter w;
    DrawCageTableRow(w, 35, -103, s);
    std::vector<std::pair<int, std::string>> texts;
    for (const auto& e : ParseEntities(w.Text()))
        if (e.type == "TEXT") {
            EXPECT_EQ(e.Int("20"), -109);
            texts.emplace_back(e.Int("10"), e.String());
        }
    // The order of the columns counts too. 5880 is the cage length less both free ends, 5950 - 30
    // - 40, and " 50" is padded to three places.
    EXPECT_EQ(texts, (std::vector<std::pair<int, std::string>>{
                         {37, "КП-7"}, {61, "2-2"}, {76, "5950"}, {91, "5880"}, {106, " 50"}, {116, "30"},
                         {126, "40"}, {136, "500"}, {146, "460"}, {156, "940"}, {171, "300"}, {181, "350"}}));
}
