#include <gtest/gtest.h>

#include <utility>

#include "dxf/DxfTestSupport.h"
#include "dxf/DxfWriter.h"
#include "dxf/SectionSheets.h"

using dunmalet::DrawSectionSheets;
using dunmalet::DxfWriter;
using dunmalet::Project;
using dunmalet::Section;

using namespace dxftest;

namespace {

std::vector<Entity> Sheets(const Project& p)
{
    DxfWriter w;
    DrawSectionSheets(w, p);
    return ParseEntities(w.Text());
}

std::pair<int, int> At(const Entity* e) { return {e->Int("10"), e->Int("20")}; }

// The entities of the view that follows the sheet frame and its note.
std::vector<Entity> FirstView(const Project& p)
{
    auto e = Sheets(p);
    const auto note = TextsNamed(e, "1.Номера сечений взяты из 1 столбца таблицы исходных данных.");
    EXPECT_EQ(note.size(), 1u);
    return {e.begin() + (note[0] - e.data()) + 1, e.end()};
}

}  // namespace

TEST(SectionSheets, FirstDrawingStandsBesideTheBeddingAndTheNextFollowsIt)
{
    Project p;  // 1:20, bedding overhang 10 cm
    AddDoneSection(p, 1);
    AddDoneSection(p, 2);
    const auto v = FirstView(p);
    ASSERT_EQ(v[0].type, "LINE");
    EXPECT_EQ(v[0].Get("10"), "30.00");
    EXPECT_EQ(v[0].Get("20"), "-490.00");
    EXPECT_EQ(v[0].Get("11"), "60.00");
    // The top line of the bedding from x0 + 25 to x0 + 65.
    EXPECT_EQ(v[3].Get("10"), "25.00");
    EXPECT_EQ(v[3].Get("11"), "65.00");
    EXPECT_EQ(v[3].Get("21"), "-515.00");
    // Titles at x + 30 ÷ 2 − 15 and 25 above: the second drawing at xo = 100.
    EXPECT_EQ(At(TextsNamed(v, "Сечение 1-1").at(0)), (std::pair<int, int>{30, -465}));
    EXPECT_EQ(At(TextsNamed(v, "Сечение 2-2").at(0)), (std::pair<int, int>{100, -465}));
}

TEST(SectionSheets, EachNumberOnceInIncreasingOrderFromItsFirstSection)
{
    Project p;
    AddDoneSection(p, 2).spatialCageMark = 10;
    AddDoneSection(p, 1).spatialCageMark = 20;
    AddDoneSection(p, 2).spatialCageMark = 30;
    const auto e = Sheets(p);
    const auto one = TextsNamed(e, "Сечение 1-1");
    const auto two = TextsNamed(e, "Сечение 2-2");
    ASSERT_EQ(one.size(), 1u);
    ASSERT_EQ(two.size(), 1u);
    EXPECT_LT(one[0], two[0]);
    EXPECT_EQ(TextsNamed(e, "КПР-20").size(), 1u);
    EXPECT_EQ(TextsNamed(e, "КПР-10").size(), 1u);
    EXPECT_TRUE(TextsNamed(e, "КПР-30").empty());
}

TEST(SectionSheets, WideGrillagesBreakRowsAndAFullSheetStartsTheNext)
{
    Project p;
    for (int i = 1; i <= 4; ++i) AddDoneSection(p, i).width = 500;
    const auto e = Sheets(p);
    // 500 cm at 1:20 with its bedding is 260 wide: one to a row, rows 120 apart, three rows a sheet.
    const std::pair<int, int> expected[] = {{140, -465}, {140, -585}, {140, -705}, {740, -465}};
    for (int i = 1; i <= 4; ++i) {
        const auto t = TextsNamed(e, "Сечение " + std::to_string(i) + "-" + std::to_string(i));
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(At(t[0]), expected[i - 1]) << i;
    }
    EXPECT_TRUE(HasLine(e, 600, -450, 1194, -450));
    EXPECT_EQ(TextsNamed(e, "1.Номера сечений взяты из 1 столбца таблицы исходных данных.").size(), 2u);
}

TEST(SectionSheets, PilesAndVerticalBarsOfTwoFlatCages)
{
    struct Case { int rows; std::vector<std::string> pileFaces; };
    // One pile in the middle (15 to 45 cm), or from trunc(10 · s) with 10 cm between the two.
    const Case cases[] = {{1, {"37.50", "52.50"}}, {2, {"35.00", "50.00", "40.00", "55.00"}}};
    for (const auto& c : cases) {
        Project p;
        AddDoneSection(p, 1, 2).pileRows = c.rows;
        const auto v = FirstView(p);
        std::vector<std::string> faces;
        for (int k = 0; k < c.rows; ++k) {
            faces.push_back(v[7 + 10 * k].Get("10"));
            faces.push_back(v[8 + 10 * k].Get("10"));
        }
        EXPECT_EQ(faces, c.pileFaces) << c.rows;
        // After the piles: per flat cage a top dot, a bottom dot and the vertical bar beside them.
        const size_t cages = 7 + 10 * static_cast<size_t>(c.rows);
        EXPECT_EQ(v[cages].type, "POLYLINE");
        EXPECT_EQ(v[cages + 1].Get("10"), "31.55");  // dot of 0.9 at x + 4 · 0.5
        EXPECT_EQ(v[cages + 9].Get("10"), "31.25");  // first vertical bar 1.5 cm left of it
        EXPECT_EQ(v[cages + 21].Get("10"), "58.75");  // the last one 1.5 cm right of its bars
    }
}

TEST(SectionSheets, DimensionTexts)
{
    Project p;
    AddDoneSection(p, 1);
    const auto v = FirstView(p);
    EXPECT_EQ(TextsNamed(v, "500").size(), 1u);   // 10 · H as an integer
    EXPECT_EQ(TextsNamed(v, "40").size(), 3u);    // 10 · at right, top left and top right
    EXPECT_EQ(TextsNamed(v, "370").size(), 1u);   // 10 · (H − at − ab)
    EXPECT_EQ(TextsNamed(v, "520").size(), 1u);   // 10 · (B − 2 · at)
    EXPECT_EQ(TextsNamed(v, "100").size(), 2u);   // 10 · t on both sides
    EXPECT_EQ(TextsNamed(v, "БЕТОН В7.5").at(0)->Get("72"), "5");
    p.settings.beddingMaterial = 0;
    EXPECT_FALSE(TextsNamed(FirstView(p), "ГПС").at(0)->Has("72"));
}

TEST(SectionSheets, NoDrawingScaleDrawsNothing)
{
    Project p;
    p.settings.drawingScale = 0;
    AddDoneSection(p, 1);
    EXPECT_TRUE(Sheets(p).empty());
}

TEST(SectionSheets, AWiderDrawingThanTheLastMovesToTheNextRow)
{
    // Seven narrow drawings leave xo at 520; the row check looked at the narrow one, but a 200 cm
    // grillage (110 wide) would end at 630, beyond the frame.
    Project p;
    for (int i = 1; i <= 7; ++i) AddDoneSection(p, i);
    AddDoneSection(p, 8).width = 200;
    const auto e = Sheets(p);
    EXPECT_EQ(At(TextsNamed(e, "Сечение 7-7").at(0)), (std::pair<int, int>{450, -465}));
    // On the next row at xo = 30: x + 100 · 0.5 − 15.
    EXPECT_EQ(At(TextsNamed(e, "Сечение 8-8").at(0)), (std::pair<int, int>{65, -585}));
}

TEST(SectionSheets, ATallerDrawingThanTheLastMovesToTheNextSheet)
{
    // Bedding of 200 cm at 1:20: a 30 cm grillage still fits a third row, a 90 cm one would not.
    Project p;
    p.settings.beddingThickness = 200;
    for (int i = 1; i <= 3; ++i) {
        Section& s = AddDoneSection(p, i);
        s.width = 500;
        s.height = i < 3 ? 30 : 90;
    }
    const auto e = Sheets(p);
    EXPECT_EQ(At(TextsNamed(e, "Сечение 2-2").at(0)), (std::pair<int, int>{140, -585}));
    EXPECT_EQ(At(TextsNamed(e, "Сечение 3-3").at(0)), (std::pair<int, int>{740, -465}));
}
