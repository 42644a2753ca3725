/*
 * Lays out the specification of elements as rows of 8 units in columns 190 apart, three to a
 * sheet, with sheets 600 apart. One running index walks the project's sections through columns and
 * sheets. ElementSheetCount repeats the same capacities arithmetically, so a change to the rows or
 * columns must reach both.
 */
#include "dxf/ElementSheets.h"

#include "dxf/DrawingSink.h"
#include "dxf/SheetFrame.h"
#include "dxf/Specification.h"
#include "model/Project.h"

namespace dunmalet {

namespace {

constexpr double kText = 3;
// Rows that fit in a column above the title block: 38 from the top, 35 below the materials.
constexpr int kRowsPerColumn = 38;
// Both capacities end on the same line: the first column's last row is at -54 - 8 - 8 * 34 = -334,
// a full column's at -30 - 8 - 8 * 37 = -334.
constexpr int kRowsBelowMaterials = 35;
constexpr int kColumnsPerSheet = 3;

}  // namespace

void DrawElementRow(DrawingSink& w, int c, int y, const Section& s)
{
    DrawSpecRowLines(w, c, y, true);
    w.AddText(c + 1, y - 6, kText, w.Compose().Str("КП-").Int(s.spatialCageMark));
    w.AddText(c + 30, y - 6, kText, "-АС лист");
    w.AddText(c + 105, y - 6, kText, w.Compose().Str("КП-").Int(s.spatialCageMark));
    w.AddText(c + 141, y - 6, kText, w.Compose().Int(s.spatialCageCount, 2));
    w.AddTextFit(c + 151, y - 6, 13, kText, w.Compose().Fixed(s.cageWeight, 6, 2));
}

void DrawElementSheets(DrawingSink& w, int X, const Project& project)
{
    const auto& sections = project.Sections();
    size_t next = 0;
    for (int x0 = X; next < sections.size(); x0 += 600) {
        DrawDxfSheetFrame(w, x0, 0, project.settings.orderNumber);
        w.AddText(x0 + 80, -12, kText, "СПЕЦИФИКАЦИЯ ЭЛЕМЕНТОВ");
        static_assert(kColumnsPerSheet == 3);
        for (int c : {x0 + 24, x0 + 214, x0 + 404}) {
            if (next >= sections.size()) break;
            // True only for the very first column, since next has moved on by the second.
            const bool belowMaterials = next == 0;
            const int t = belowMaterials ? -54 : -30;
            DrawSpecHeader(w, c, -15);
            DrawSpecRowLines(w, c, t, false);
            w.AddText(c + 50, t - 6, kText, "%%uКаркасы пространственные");
            const int rows = belowMaterials ? kRowsBelowMaterials : kRowsPerColumn;
            for (int r = 0; r < rows && next < sections.size(); ++r, ++next)
                DrawElementRow(w, c, t - 8 - 8 * r, *sections[next]);
        }
    }
}

int ElementSheetCount(size_t sections)
{
    if (sections == 0) return 0;
    // The first column holds 35 and later ones 38, so 111 sections fill three columns on one
    // sheet, while 112 need a fourth column and a second sheet.
    const size_t later = sections > kRowsBelowMaterials ? sections - kRowsBelowMaterials : 0;
    const size_t columns = 1 + (later + kRowsPerColumn - 1) / kRowsPerColumn;
    return static_cast<int>((columns + kColumnsPerSheet - 1) / kColumnsPerSheet);
}

}  // namespace dunmalet
