/*
 * Pins where whole drawings place their sheets and tables as the number of sections grows. Each
 * layout test builds a project of finished sections, exports it, parses the entities back and
 * compares the insertion points of known titles, in drawing order. Sheets stand 600 apart in x,
 * with cage sheets first and element sheets after them, while the cross-section sheets form a row
 * of their own from y = -450. The remaining tests cover entity handles and the numbering of
 * cross-sections, on which the section titles depend.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "dxf/DxfTestSupport.h"
#include "dxf/ExportDrawing.h"
#include "dxf/NumberCrossSections.h"

using dunmalet::BuildDrawing;
using dunmalet::NumberCrossSections;
using dunmalet::Project;

using namespace dxftest;

namespace {

using Point = std::pair<int, int>;

// Insertion points in drawing order, keeping those left of belowX. Passing the left edge of a
// later sheet leaves that sheet's texts out; the default is far beyond any sheet drawn here.
std::vector<Point> Positions(const std::vector<const Entity*>& texts, int belowX = 1 << 30)
{
    std::vector<Point> out;
    for (const Entity* e : texts)
        if (e->Int("10") < belowX) out.emplace_back(e->Int("10"), e->Int("20"));
    return out;
}

std::vector<Entity> Drawing(int sections, int drawingScale = 2)
{
    Project p;
    p.settings.drawingScale = drawingScale;
    for (int i = 1; i <= sections; ++i) AddDoneSection(p, i);
    return EntitiesOfFile(BuildDrawing(p));
}

}  // namespace

TEST(ExportLayout, OneSectionHasOneSpecificationColumnAndThreeSheets)
{
    const auto e = Drawing(1);
    EXPECT_EQ(Positions(TextsNamed(e, "СПЕЦИФИКАЦИЯ АРМАТУРЫ")), (std::vector<Point>{{460, -12}}));
    // The cage sheet's specification header at 404; the element sheet's first column at 600 + 24.
    EXPECT_EQ(Positions(TextsNamed(e, "Поз.")), (std::vector<Point>{{407, -24}, {627, -24}}));
    EXPECT_EQ(Positions(TextsNamed(e, "-АС лист"), 600), (std::vector<Point>{{434, -36}}));
    EXPECT_EQ(Positions(TextsNamed(e, "СПЕЦИФИКАЦИЯ ЭЛЕМЕНТОВ")), (std::vector<Point>{{680, -12}}));
    EXPECT_EQ(Positions(TextsNamed(e, "ВЕДОМОСТЬ РАСХОДА СТАЛИ НА ЭЛЕМЕНТ")), (std::vector<Point>{{654, -358}}));
    EXPECT_TRUE(HasLine(e, 0, 0, 594, 0));
    EXPECT_TRUE(HasLine(e, 600, 0, 1194, 0));
    EXPECT_TRUE(HasLine(e, 0, -450, 594, -450));
    // A third sheet in the upper row would start at 1200, so one section needs just a cage sheet
    // and an element sheet there.
    EXPECT_FALSE(HasLine(e, 1200, 0, 1794, 0));
    EXPECT_EQ(TextsNamed(e, "Сечение 1-1").size(), 1u);
}

TEST(ExportLayout, SevenSectionsStandInTheLeftColumn)
{
    const auto e = Drawing(7);
    // With both columns in use the title moves from 460 to 270, to stand over the pair, and the
    // tables start in the left column, 190 further left.
    EXPECT_EQ(Positions(TextsNamed(e, "СПЕЦИФИКАЦИЯ АРМАТУРЫ")), (std::vector<Point>{{270, -12}}));
    EXPECT_EQ(Positions(TextsNamed(e, "Поз."), 600), (std::vector<Point>{{407, -24}, {217, -24}}));
    std::vector<Point> cageTables;
    for (int j = 0; j < 7; ++j) cageTables.emplace_back(244, -36 - 48 * j);
    EXPECT_EQ(Positions(TextsNamed(e, "-АС лист"), 600), cageTables);
    // A table's first text lies 6 below its top edge. The seventh text is at -36 - 48 * 6 = -324,
    // so that table starts at -318.
    EXPECT_EQ(cageTables.back().second + 6, -318);
}

TEST(ExportLayout, ThirteenSectionsFillBothColumnsOfOneSheet)
{
    const auto e = Drawing(13);
    std::vector<Point> cageTables;
    // The first seven tables go down the left column and the other six down the right: j = 12
    // gives 434, -36 - 48 * 5 = -276.
    for (int j = 0; j < 13; ++j) cageTables.emplace_back(j < 7 ? 244 : 434, -36 - 48 * (j < 7 ? j : j - 7));
    EXPECT_EQ(Positions(TextsNamed(e, "-АС лист"), 600), cageTables);
    // Parameter rows from −103 down to −199.
    EXPECT_EQ(Positions(TextsNamed(e, "КП-13"), 200), (std::vector<Point>{{37, -205}}));
    EXPECT_TRUE(HasLine(e, 35, -207, 190, -207));
    EXPECT_FALSE(HasLine(e, 635, -207, 790, -207));
    EXPECT_TRUE(HasLine(e, 600, 0, 1194, 0));  // the element sheet follows at once
    EXPECT_EQ(TextsNamed(e, "СПЕЦИФИКАЦИЯ ЭЛЕМЕНТОВ").size(), 1u);
}

TEST(ExportLayout, FourteenthSectionOpensASecondCageSheet)
{
    const auto e = Drawing(14);
    EXPECT_EQ(Positions(TextsNamed(e, "СПЕЦИФИКАЦИЯ АРМАТУРЫ")), (std::vector<Point>{{270, -12}, {1060, -12}}));
    // The limit of 1200 leaves out the element sheet, which has moved there from 600. The lone
    // section on the second cage sheet uses the one-column layout again: its title is at 460 + 600
    // = 1060.
    EXPECT_EQ(Positions(TextsNamed(e, "КП-14"), 1200), (std::vector<Point>{{1104, -36}, {637, -109}}));
    EXPECT_EQ(Positions(TextsNamed(e, "СПЕЦИФИКАЦИЯ ЭЛЕМЕНТОВ")), (std::vector<Point>{{1280, -12}}));
    EXPECT_EQ(Positions(TextsNamed(e, "ВЕДОМОСТЬ РАСХОДА СТАЛИ НА ЭЛЕМЕНТ")), (std::vector<Point>{{1254, -358}}));
}

TEST(ExportLayout, WithoutDrawingScaleOnlyTheCrossSectionSheetsGo)
{
    Project with;
    Project without;
    without.settings.drawingScale = 0;
    for (int i = 1; i <= 3; ++i) {
        AddDoneSection(with, i);
        AddDoneSection(without, i);
    }
    const std::string a = BuildDrawing(with);
    const std::string b = BuildDrawing(without);
    const std::string trailer = Crlf("0\nENDSEC\n  0\nEOF\n");
    ASSERT_GT(a.size(), b.size());
    // Where the shorter file has its trailer, the longer one goes on with cross-section entities,
    // so the trailer's length is cut off before the common beginning is compared.
    EXPECT_EQ(a.substr(0, b.size() - trailer.size()), b.substr(0, b.size() - trailer.size()));
    EXPECT_TRUE(TextsNamed(EntitiesOfFile(b), "1.Номера сечений взяты из 1 столбца таблицы исходных данных.").empty());
}

TEST(ExportLayout, HandlesRunFromOneWithoutGaps)
{
    const auto e = Drawing(3);
    // Group 5 holds the handle, written here in decimal digits: the entity at index 9 has handle
    // 10.
    for (size_t i = 0; i < e.size(); ++i) ASSERT_EQ(e[i].Get("5"), std::to_string(i + 1)) << e[i].type;
    Project p;
    AddDoneSection(p, 1);
    EXPECT_EQ(BuildDrawing(p), BuildDrawing(p)) << "a second export starts again at handle 1";
}

TEST(NumberCrossSections, SharedFlatCageCountsShareOneNumberInIncreasingOrder)
{
    struct Case { std::vector<int> flatCages; std::vector<int> numbers; };
    const Case cases[] = {
        {{4, 6, 4, 3}, {2, 3, 2, 1}},
        {{2, 20, 2}, {1, 2, 1}},
        {{5}, {1}},
    };
    for (const auto& c : cases) {
        Project p;
        for (int f : c.flatCages) AddDoneSection(p, 1, f);
        // The second pass starts from numbers already set and must arrive at the same ones.
        for (int pass = 0; pass < 2; ++pass) {
            NumberCrossSections(p);
            std::vector<int> got;
            for (const auto& s : p.Sections()) got.push_back(s->crossSectionNo);
            EXPECT_EQ(got, c.numbers);
        }
    }
}
