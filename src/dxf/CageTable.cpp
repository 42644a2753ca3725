/*
 * Draws the table of cage parameters from lines and texts, with y falling towards the bottom. The
 * header's grid ends at y - 23, so the first row joins it when called with that y, and each
 * further row goes 8 units lower. Header and row repeat the same column offsets, so a column moved
 * in one has to move in the other.
 */
#include "dxf/CageTable.h"

#include "dxf/DrawingSink.h"
#include "model/Section.h"

namespace dunmalet {

namespace {

constexpr double kText = 3;
// Both cage drawings dimension the two bar overhangs as 20 mm each.
constexpr double kOverhangs = 40;

}  // namespace

void DrawCageTableHeader(DrawingSink& w, int x, int y)
{
    w.AddLine(x, y - 8, x + 155, y - 8);
    w.AddLine(x, y - 23, x + 155, y - 23);
    w.AddLine(x + 40, y - 15, x + 155, y - 15);
    // The outer column lines run the full height; the ten letter columns begin at y - 15, below
    // the heading they share.
    for (int dx : {0, 25, 40, 155}) w.AddLine(x + dx, y - 8, x + dx, y - 23);
    for (int dx : {55, 70, 80, 90, 100, 110, 120, 135, 145}) w.AddLine(x + dx, y - 15, x + dx, y - 23);

    w.AddText(x + 10, y - 6, kText, "ТАБЛИЦА ЧИСЛОВЫХ ЗНАЧЕНИЙ ПАРАМЕТРОВ КАРКАСОВ");
    w.AddText(x + 2, y - 15, kText, "Марка");
    w.AddText(x + 2, y - 21, kText, "каркаса");
    w.AddTextFit(x + 26, y - 15, 13, kText, "Номер");
    w.AddTextFit(x + 26, y - 21, 13, kText, "сечения");
    w.AddText(x + 50, y - 13, kText, "Числовые значения параметров, мм");
    struct Letter { int dx; const char* text; };
    static constexpr Letter kLetters[] = {{46, "А"}, {61, "Б"}, {74, "В"}, {84, "Г"}, {94, "Д"},
                                          {104, "Е"}, {114, "К"}, {126, "Л"}, {139, "М"}, {149, "Н"}};
    for (const auto& l : kLetters) w.AddText(x + l.dx, y - 21, kText, l.text);
}

void DrawCageTableRow(DrawingSink& w, int x, int y, const Section& s)
{
    // A row draws no top line, as it relies on the bottom line of the header or of the row above.
    for (int dx : {0, 25, 40, 155, 55, 70, 80, 90, 100, 110, 120, 135, 145}) w.AddLine(x + dx, y, x + dx, y - 8);
    w.AddLine(x, y - 8, x + 155, y - 8);

    const int ty = y - 6;
    w.AddText(x + 2, ty, kText, w.Compose().Str("КП-").Int(s.spatialCageMark));
    w.AddText(x + 26, ty, kText, w.Compose().Int(s.crossSectionNo).Str("-").Int(s.crossSectionNo));
    w.AddText(x + 41, ty, kText, w.Compose().Int(s.cageLength));
    // Б is the cage length without its two free ends, so 2950 with ends of 25 and 25 gives 2900.
    // The cast makes the subtraction run in long long.
    w.AddText(x + 56, ty, kText,
              w.Compose().Int(static_cast<long long>(s.cageLength) - s.freeEndY - s.freeEndX));
    w.AddText(x + 71, ty, kText, w.Compose().Fixed(s.verticalBarSpacing, 3, 0));
    w.AddText(x + 81, ty, kText, w.Compose().Int(s.freeEndX));
    w.AddText(x + 91, ty, kText, w.Compose().Int(s.freeEndY));
    w.AddText(x + 101, ty, kText, w.Compose().Fixed(s.verticalBarLength, 0, 0));
    // К is the bar length Е less an overhang at each end.
    w.AddText(x + 111, ty, kText, w.Compose().Fixed(s.verticalBarLength - kOverhangs, 0, 0));
    w.AddText(x + 121, ty, kText, w.Compose().Fixed(s.bottomTransverseLength, 0, 0));
    // М is the distance between flat cages: n cages have n - 1 gaps, so 340 mm with 4 cages gives
    // 300 / 3 = 100. The formula needs at least 2 flat cages.
    const double spacing = (s.bottomTransverseLength - kOverhangs) / (s.flatCageCount - 1);
    w.AddText(x + 136, ty, kText, w.Compose().Fixed(spacing, 0, 0));
    w.AddText(x + 146, ty, kText, w.Compose().Fixed(s.bottomTransverseSpacing, 0, 0));
}

}  // namespace dunmalet
