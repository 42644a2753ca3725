/*
 * Sums the bar masses of all sections by steel class and size, then draws them as a table at fixed
 * heights whose width depends on the sizes used. The column functions advance a shared x position,
 * so their call order is the column order: A-I sizes and total, A-III sizes and total, grand
 * total.
 */
#include "dxf/SteelSchedule.h"

#include "dxf/BarPositions.h"
#include "dxf/DrawingSink.h"
#include "model/Project.h"

namespace dunmalet {

namespace {

constexpr double kText = 3;
// A size whose mass does not exceed this gets no column.
constexpr double kUsed = 0.0001;
constexpr int kLevels[] = {-360, -368, -376, -384, -392, -400, -410};

void Add(SteelTotals& t, const BarPosition& p, int cages)
{
    const double mass = p.cageMass * cages;
    // The limits match the lengths of classI and classIII. A mass with an index outside them still
    // counts in the class total, though it gets no column.
    const bool inRange = p.index >= 0 && p.index < (p.steel == Steel::AI ? 7 : 14);
    if (p.steel == Steel::AI) {
        if (inRange) t.classI[static_cast<size_t>(p.index)] += mass;
        t.totalI += mass;
    } else {
        if (inRange) t.classIII[static_cast<size_t>(p.index)] += mass;
        t.totalIII += mass;
    }
}

// A column of one bar size, 15 wide; p moves past it.
void DiameterColumn(DrawingSink& w, int& p, int diameter, double mass)
{
    for (int y : kLevels) w.AddLine(p, y, p + 15, y);
    // The side line starts at -392, leaving the class headings above undivided across the columns.
    w.AddLine(p + 15, -392, p + 15, -410);
    w.AddText(p + 3, -398, kText, w.Compose().Str("%%c").Int(diameter));
    w.AddTextFit(p + 1, -407, 13, kText, w.Compose().Fixed(mass, 7, 2));
    p += 15;
}

// The total of a class, 20 wide, closed on the right from rightTop down; p moves past it.
void TotalColumn(DrawingSink& w, int& p, int rightTop, double total)
{
    for (int y : kLevels) w.AddLine(p, y, p + 20, y);
    w.AddLine(p + 20, rightTop, p + 20, -410);
    w.AddText(p + 3, -398, kText, "Итого");
    w.AddTextFit(p + 1, -407, 18, kText, w.Compose().Fixed(total, 8, 2));
    p += 20;
}

}  // namespace

SteelTotals ComputeSteelTotals(const Project& project)
{
    SteelTotals t;
    for (const auto& s : project.Sections()) {
        // Floating-point sums depend on the order of adding, so another order could change the
        // last digits.
        const auto positions = BarPositions(*s, project.tables);
        // Positions 1 and 3 are the flat cages' longitudinal bars and come first.
        for (int k : {0, 2, 1, 3, 4}) Add(t, positions[static_cast<size_t>(k)], s->spatialCageCount);
    }
    return t;
}

void DrawSteelSchedule(DrawingSink& w, int X, const Project& project)
{
    const SteelTotals t = ComputeSteelTotals(project);
    const auto& diameters = project.tables.barDiameters;

    w.AddText(X + 54, -358, kText, "ВЕДОМОСТЬ РАСХОДА СТАЛИ НА ЭЛЕМЕНТ");
    w.AddText(X + 100, -366, kText, "Арматурные изделия");
    w.AddText(X + 100, -374, kText, "Арматура класса");
    w.AddText(X + 80, -382, kText, "A-I(A240)");
    w.AddText(X + 70, -390, kText, "ГОСТ 5781-82*");

    w.AddLine(X + 24, -360, X + 24, -410);
    w.AddLine(X + 64, -360, X + 64, -410);
    w.AddLine(X + 24, -360, X + 64, -360);
    w.AddLine(X + 24, -400, X + 64, -400);
    w.AddLine(X + 24, -410, X + 64, -410);
    w.AddText(X + 37, -375, kText, "Марка");
    w.AddText(X + 32, -385, kText, "элемента");
    w.AddText(X + 28, -404, kText, "Монолитный");
    w.AddText(X + 30, -408, kText, "ростверк");

    int p = X + 64;
    // The same index picks the mass and its diameter. An unused size takes no width: with two
    // sizes used, p goes from X + 64 to X + 94.
    for (size_t i = 0; i < t.classI.size(); ++i)
        if (t.classI[i] > kUsed) DiameterColumn(w, p, diameters[i], t.classI[i]);
    // Closing from -376 leaves the "Арматура класса" row open across both classes; A-III closes
    // from -368, below the top heading row.
    TotalColumn(w, p, -376, t.totalI);

    // These headings hang on p because the A-III part starts wherever the A-I total ended.
    w.AddText(p + 16, -382, kText, "A-III(A400)");
    w.AddText(p + 6, -390, kText, "ГОСТ 5781-82*");
    for (size_t i = 0; i < t.classIII.size(); ++i)
        if (t.classIII[i] > kUsed) DiameterColumn(w, p, diameters[i], t.classIII[i]);
    TotalColumn(w, p, -368, t.totalIII);

    // No lines between -368 and -400, so "Всего" stands in one tall cell.
    for (int y : {-360, -368, -400, -410}) w.AddLine(p, y, p + 20, y);
    w.AddLine(p + 20, -360, p + 20, -410);
    w.AddText(p + 3, -380, kText, "Всего");
    w.AddTextFit(p + 1, -407, 18, kText, w.Compose().Fixed(t.totalIII + t.totalI, 8, 2));
}

}  // namespace dunmalet
