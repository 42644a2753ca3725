/*
 * Draws the bar specification tables through the sink, with c as the left edge and y as the top,
 * so rows go down by subtracting from y. The header, the single-row lines and the cage table
 * repeat the same column offsets, which must change together for stacked tables to line up. The
 * cage table takes its rows from BarPositions.
 */
#include "dxf/Specification.h"

#include "dxf/BarPositions.h"
#include "dxf/DrawingSink.h"
#include "model/Section.h"

namespace dunmalet {

namespace {

constexpr double kText = 3;

const char* NameSuffix(const BarPosition& p)
{
    // Positions 2 and 4 take the default text; position 5 does so too unless its steel is A-III.
    switch (p.number) {
    case 1: return " A-III(A400) ГОСТ 5781-82* L=";
    case 3: return " A-III(A400) --//-- L=";
    case 5:
        if (p.steel == Steel::AIII) return " A-III(A400)--//-- L=";
        [[fallthrough]];
    default: return " A-I(A240) --//-- L=";
    }
}

}  // namespace

void DrawSpecRowLines(DrawingSink& w, int c, int y, bool nameColumn)
{
    for (int dx : {0, 15, 75, 140, 150, 165, 185}) {
        if (dx == 75 && !nameColumn) continue;
        w.AddLine(c + dx, y, c + dx, y - 8);
    }
    w.AddLine(c, y - 8, c + 185, y - 8);
}

void DrawSpecHeader(DrawingSink& w, int c, int y)
{
    w.AddLine(c, y, c + 185, y);
    w.AddLine(c, y - 15, c + 185, y - 15);
    for (int dx : {0, 15, 75, 140, 150, 165, 185}) w.AddLine(c + dx, y, c + dx, y - 15);
    w.AddText(c + 3, y - 9, kText, "Поз.");
    w.AddText(c + 27, y - 9, kText, "Обозначение");
    w.AddText(c + 90, y - 9, kText, "Наименование");
    w.AddTextFit(c + 141, y - 9, 8, kText, "Кол.");
    w.AddTextFit(c + 152, y - 7, 12, kText, "Масса");
    w.AddTextFit(c + 152, y - 11, 12, kText, "ед.,кг");
    w.AddText(c + 167, y - 7, kText, "Приме-");
    w.AddText(c + 167, y - 11, kText, "чание");
}

void DrawCageSpecification(DrawingSink& w, int c, int y, const Section& s, const DesignTables& tables)
{
    for (int dy = 8; dy <= 48; dy += 8) w.AddLine(c, y - dy, c + 185, y - dy);
    for (int dx : {0, 15, 75, 140, 150, 165, 185}) w.AddLine(c + dx, y, c + dx, y - 48);
    // A row's text sits 6 below its top: row 1 runs from y - 8 to y - 16 and is written at y - 14.
    for (int p = 1; p <= 5; ++p) w.AddText(c + 7, y - 6 - 8 * p, kText, w.Compose().Int(p));

    w.AddText(c + 30, y - 6, kText, "-АС лист");
    w.AddText(c + 100, y - 6, kText, w.Compose().Str("КП-").Int(s.spatialCageMark));
    w.AddText(c + 151, y - 6, kText, w.Compose().Fixed(s.cageWeight, 5, 2));

    for (const BarPosition& p : BarPositions(s, tables)) {
        // The row follows from the position's number, not from its place in the list, so it meets
        // the number written above.
        const int yp = y - 6 - 8 * p.number;
        // Squeezed into 49 units, the name ends at c + 125, just before the length at c + 126.
        w.AddTextFit(c + 76, yp, 49, kText, w.Compose().Str("%%C").Int(p.diameter).Str(NameSuffix(p)));
        // The longitudinal bars are as long as the cage, an integer; the others have real lengths.
        if (p.number == 1 || p.number == 3)
            w.AddText(c + 126, yp, kText, w.Compose().Int(s.cageLength));
        else
            w.AddText(c + 126, yp, kText, w.Compose().Fixed(p.length, 4, 0));
        w.AddText(c + 141, yp, kText, w.Compose().Int(p.count));
        w.AddText(c + 151, yp, kText, w.Compose().Fixed(p.unitMass, 5, 2));
        w.AddTextFit(c + 166, yp, 18, kText, w.Compose().Fixed(p.cageMass, 6, 2).Str("кг"));
    }
}

}  // namespace dunmalet
