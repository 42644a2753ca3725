/*
 * Checks the figures in the tables: bar counts and masses in the cage specification, steel totals
 * by class and diameter, and volumes of concrete and bedding. Quantities are tested twice over, as
 * numbers from the compute functions and as texts read back from what the draw functions write,
 * since rounding and column choice show only in the latter. The default section has three flat
 * cages, and the expected values rest on that unless a test changes it. The last test covers how
 * the element list breaks into columns and sheets.
 */
#include <gtest/gtest.h>

#include "dxf/BarPositions.h"
#include "dxf/DxfTestSupport.h"
#include "dxf/DxfWriter.h"
#include "dxf/ElementSheets.h"
#include "dxf/Materials.h"
#include "dxf/Specification.h"
#include "dxf/SteelSchedule.h"

using dunmalet::BarPositions;
using dunmalet::ComputeMaterialVolumes;
using dunmalet::ComputeSteelTotals;
using dunmalet::ConcreteLength;
using dunmalet::DrawCageSpecification;
using dunmalet::DrawElementSheets;
using dunmalet::DrawMaterials;
using dunmalet::DrawSteelSchedule;
using dunmalet::DxfWriter;
using dunmalet::MaterialVolumes;
using dunmalet::Project;
using dunmalet::Section;
using dunmalet::SteelTotals;

using namespace dxftest;

namespace {

// The texts of the row of position p in a specification drawn at (0, 0), left to right.
std::vector<std::string> PositionRow(const std::vector<Entity>& e, int p)
{
    // Row p has its text at y = -6 - 8 * p, so position 2 is read at -22. The limit of 15 in x
    // drops the leftmost column, and the drawing order gives left to right.
    std::vector<std::string> out;
    for (const auto& t : e)
        if (t.type == "TEXT" && t.Int("20") == -6 - 8 * p && t.Int("10") > 15) out.push_back(t.String());
    return out;
}

std::vector<Entity> Specification(const Section& s, const Project& p)
{
    DxfWriter w;
    DrawCageSpecification(w, 0, 0, s, p.tables);
    return ParseEntities(w.Text());
}

}  // namespace

TEST(CageSpecification, LongitudinalBarRowRoundsTheUnitMass)
{
    Project p;
    Section& s = AddDoneSection(p, 3, 4);
    s.cageLength = 3000;
    s.cageWeight = 61.5;
    const auto e = Specification(s, p);
    EXPECT_EQ(PositionRow(e, 0), (std::vector<std::string>{"-АС лист", "КП-3", "61.50"}));
    // 3000 mm of 12 mm bar at 0.888 kg/m is 2.664 kg, rounded to 2.66. The row's mass is the
    // rounded value times the count, 2.66 * 4 = 10.64, so the printed figures agree with each
    // other.
    EXPECT_EQ(PositionRow(e, 1), (std::vector<std::string>{"%%C12 A-III(A400) ГОСТ 5781-82* L=", "3000", "4",
                                                           " 2.66", " 10.64кг"}));
    // Vertical bars: 16 per flat cage, 410 mm of 8 mm bar (0.395 kg/m) = 0.16 kg.
    EXPECT_EQ(PositionRow(e, 2), (std::vector<std::string>{"%%C8 A-I(A240) --//-- L=", " 410", "64", " 0.16",
                                                           " 10.24кг"}));
    EXPECT_EQ(PositionRow(e, 3)[0], "%%C12 A-III(A400) --//-- L=");
    EXPECT_EQ(PositionRow(e, 5)[0], "%%C8 A-I(A240) --//-- L=");
}

TEST(CageSpecification, CalculatedBottomTransverseBarsAreClassIII)
{
    Project p;
    Section& s = AddDoneSection(p, 1);
    // This flag alone moves the bottom transverse bars from class A-I to A-III; index and diameter
    // then have to name the same size, because the table text and the mass lookup use them
    // separately.
    s.bottomTransverseCalculated = 1;
    s.bottomTransverseIndex = 4;
    s.bottomTransverseDiameter = 14;
    EXPECT_EQ(PositionRow(Specification(s, p), 5)[0], "%%C14 A-III(A400)--//-- L=");

    const SteelTotals t = ComputeSteelTotals(p);
    // Positions count from 1 in the drawing and from 0 in the array, so index 4 is the row read as
    // position 5 above.
    const double u5 = BarPositions(s, p.tables)[4].unitMass;
    EXPECT_DOUBLE_EQ(u5, 0.68);  // 560 mm × 1.208 kg/m
    // The 14 mm bars land in entry 4 of class III, the same index as the section's bar size.
    EXPECT_DOUBLE_EQ(t.classIII[4], u5 * 14);
    EXPECT_DOUBLE_EQ(t.classI[1], 0.16 * 16 * 3);  // only the vertical bars stay in A-I 8 mm
}

TEST(BarPositions, UnitMassRoundsTheProductNotTheQuotient)
{
    // 10 625 mm × 1.208 kg/m is 12.835 kg: the product rounds up, the quotient first would not.
    Project p;
    Section& s = AddDoneSection(p, 1);
    // The product is exactly 10625 * 1208 = 12835000, which is halfway between two hundredths of a
    // kilogram and so shows any loss in an earlier division.
    s.cageLength = 10625;
    s.topBarIndex = 4;
    s.topBarDiameter = 14;
    EXPECT_DOUBLE_EQ(BarPositions(s, p.tables)[0].unitMass, 12.84);
}

TEST(BarPositions, CountsBeyondThirtyTwoBitsStayPositive)
{
    Project p;
    Section& s = AddDoneSection(p, 1, 20);
    // 200000000 bars in each of 20 flat cages make 4000000000, above the 2147483647 that a signed
    // 32-bit integer can hold.
    s.verticalBarCount = 200000000;
    const auto e = Specification(s, p);
    EXPECT_EQ(PositionRow(e, 2)[2], "4000000000");
}

TEST(SteelSchedule, SumsTheCagesOfEverySection)
{
    Project one;
    AddDoneSection(one, 1);
    Project two;
    // Two and three cages of otherwise equal sections must weigh five times the single cage in the
    // first project.
    AddDoneSection(two, 1).spatialCageCount = 2;
    AddDoneSection(two, 2).spatialCageCount = 3;
    const SteelTotals a = ComputeSteelTotals(one);
    const SteelTotals b = ComputeSteelTotals(two);
    // A tolerance is needed because the totals are summed in a different order and number of
    // steps.
    EXPECT_NEAR(b.totalI, 5 * a.totalI, 1e-9);
    EXPECT_NEAR(b.totalIII, 5 * a.totalIII, 1e-9);
    EXPECT_NEAR(b.classIII[3], 5 * a.classIII[3], 1e-9);

    // 12 mm A-III: 2 bars of 3.95 kg (4450 mm × 0.888) per flat cage, 3 flat cages.
    EXPECT_DOUBLE_EQ(a.classIII[3], 3.95 * 3 + 3.95 * 3);

    DxfWriter w;
    DrawSteelSchedule(w, 600, two);
    const auto e = ParseEntities(w.Text());
    // Columns for the sizes used: A-I 6 and 8 mm, A-III 12 mm.
    std::vector<std::string> sizes;
    // Only the column headings use the lower-case diameter sign; the specification rows write it
    // in upper case.
    for (const auto& t : e)
        if (t.type == "TEXT" && t.String().rfind("%%c", 0) == 0) sizes.push_back(t.String());
    EXPECT_EQ(sizes, (std::vector<std::string>{"%%c6", "%%c8", "%%c12"}));
    const auto total = TextsNamed(e, "Всего");
    ASSERT_EQ(total.size(), 1u);
    // From the sheet's left edge: 64 for the row names, 15 each for 6 and 8 mm, 20 for the A-I
    // total, 15 for 12 mm, 20 for the A-III total, then 3 of inset inside the last column.
    EXPECT_EQ(total[0]->Int("10"), 600 + 64 + 15 + 15 + 20 + 15 + 20 + 3);
}

TEST(SteelSchedule, AnUnusedClassShowsOnlyItsTotal)
{
    Project p;
    Section& s = AddDoneSection(p, 1);
    // Index 3 is the 12 mm size. With the bottom bars counted as A-III and the other two counts at
    // zero, nothing of class A-I is left, and the A-III bars share one column.
    s.verticalBarIndex = s.topTransverseIndex = s.bottomTransverseIndex = 3;
    s.bottomTransverseCalculated = 1;
    s.verticalBarCount = s.topTransverseCount = 0;
    DxfWriter w;
    DrawSteelSchedule(w, 0, p);
    const auto e = ParseEntities(w.Text());
    std::vector<std::string> fitted;
    // The row of figures lies at y = -407, so these are its cells from left to right.
    for (const auto& t : e)
        if (t.type == "TEXT" && t.Int("20") == -407) fitted.push_back(t.String());
    ASSERT_EQ(fitted.size(), 4u);  // A-I total, A-III 12 mm, A-III total, grand total
    EXPECT_EQ(fitted[0], "    0.00");
}

TEST(Materials, ConcreteLengthLeavesOutTheFreeEndsAndAddsTheirAnchorage)
{
    struct Case { int cage, x, y, topBar, length; };
    // Lengths are in mm. The fourth case is 3000 - 500 + 50 - 120 = 2430: the 120 mm end is
    // shorter than 8 * 20 = 160, so nothing is added back for it. The fifth is 3000 - 300 + 2 * 86
    // = 2872, each end giving back its length less four bar diameters.
    const Case cases[] = {
        {3000, 50, 50, 12, 3000},     // short free ends stay in the grillage
        {3000, 200, 50, 12, 2950},    // 200 less, then 200 − 100 / 2 back
        {3000, 400, 400, 12, 3000},   // both rules for 400
        {3000, 500, 120, 20, 2430},   // long end: only 50 back; 8 × 20 mm anchorage unused
        {3000, 150, 150, 16, 3000 - 300 + 2 * (150 - 64)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConcreteLength(c.cage, c.x, c.y, c.topBar), c.length) << c.x << " " << c.y;
}

TEST(Materials, VolumesDoNotOverflowAndBeddingOfNoThicknessIsZero)
{
    Project p;
    p.settings.beddingThickness = 0;
    Section& s = AddDoneSection(p, 1);
    s.width = 500;
    s.height = 90;
    s.spatialCageCount = 10000;
    s.cageLength = 12000;
    const MaterialVolumes v = ComputeMaterialVolumes(p);
    // Centimetres times centimetres times millimetres give cubic metres after division by 1e7. The
    // raw product, 5.4e12, is far beyond 32 bits; the result is 540000 * 1.02 = 550800.
    EXPECT_NEAR(v.concrete, 500.0 * 90 * 10000 * 12000 / 1e7 * 1.02, 1e-6);
    EXPECT_EQ(v.bedding, 0.0);

    DxfWriter w;
    DrawMaterials(w, 0, p);
    const auto e = ParseEntities(w.Text());
    EXPECT_EQ(TextsNamed(e, "550800.0").size(), 1u);
    EXPECT_EQ(TextsNamed(e, " 0.0").size(), 1u);
    EXPECT_EQ(TextsNamed(e, "Бетон класса B15, м3").size(), 1u);
    EXPECT_EQ(TextsNamed(e, "Бетон класса В7.5, м3").size(), 1u);
}

TEST(Materials, BeddingOfGravelAndSand)
{
    Project p;
    p.settings.beddingMaterial = 0;
    AddDoneSection(p, 1);
    DxfWriter w;
    DrawMaterials(w, 0, p);
    const auto e = ParseEntities(w.Text());
    ASSERT_EQ(TextsNamed(e, "Смесь гравийно-песчаная, м3").size(), 1u);
    EXPECT_EQ(TextsNamed(e, "Смесь гравийно-песчаная, м3")[0]->Get("11"), "162");
    EXPECT_EQ(TextsNamed(e, "ГОСТ 25607-94").size(), 1u);
    // (60 + 20) cm × 4450 mm × 20 cm ÷ 10⁷ × 1.02
    EXPECT_EQ(TextsNamed(e, " 0.7").size(), 1u);
}

TEST(ElementSheets, ColumnsHoldThirtyFiveRowsBelowTheMaterialsAndThirtyEightElsewhere)
{
    Project p;
    // The first sheet holds 35 + 38 + 38 = 111 rows, so 112 is the smallest number that opens a
    // second one.
    for (int i = 1; i <= 112; ++i) AddDoneSection(p, i);
    DxfWriter w;
    DrawElementSheets(w, 0, p);
    const auto e = ParseEntities(w.Text());
    auto rowOf = [&](int mark) {
        const auto t = TextsNamed(e, "КП-" + std::to_string(mark));
        // Each mark is drawn twice by these sheets; the first occurrence is the one in the element
        // list.
        EXPECT_EQ(t.size(), 2u);
        return std::pair<int, int>(t.at(0)->Int("10"), t.at(0)->Int("20"));
    };
    // Rows are 8 apart, so both column lengths end at the same height: -68 - 8 * 34 = -340 and -44
    // - 8 * 37 = -340.
    EXPECT_EQ(rowOf(1), (std::pair<int, int>{25, -68}));
    EXPECT_EQ(rowOf(35), (std::pair<int, int>{25, -340}));
    EXPECT_EQ(rowOf(36), (std::pair<int, int>{215, -44}));
    EXPECT_EQ(rowOf(73), (std::pair<int, int>{215, -340}));
    EXPECT_EQ(rowOf(74), (std::pair<int, int>{405, -44}));
    EXPECT_EQ(rowOf(111), (std::pair<int, int>{405, -340}));
    // The second sheet starts at 600 and has no materials above its first column, so row one is at
    // -44 there too.
    EXPECT_EQ(rowOf(112), (std::pair<int, int>{625, -44}));
    EXPECT_EQ(TextsNamed(e, "СПЕЦИФИКАЦИЯ ЭЛЕМЕНТОВ").size(), 2u);
    EXPECT_EQ(TextsNamed(e, "Поз.").size(), 4u);
}
