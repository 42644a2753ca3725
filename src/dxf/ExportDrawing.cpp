#include "dxf/ExportDrawing.h"

#include <algorithm>
#include <span>

#include "dxf/CageTable.h"
#include "dxf/CageViews.h"
#include "dxf/DxfWriter.h"
#include "dxf/ElementSheets.h"
#include "dxf/Materials.h"
#include "dxf/NumberCrossSections.h"
#include "dxf/SectionSheets.h"
#include "dxf/SheetFrame.h"
#include "dxf/Specification.h"
#include "dxf/SteelSchedule.h"
#include "io/AtomicFile.h"
#include "model/Project.h"

namespace {

constexpr int kSectionsPerSheet = 13;
constexpr int kSheetStep = 600;
// Specifications stand in two columns of up to seven; a sheet of more than six sections needs both.
constexpr int kOneColumn = 6;
constexpr int kColumnRows = 7;
// A rough size of the drawing per section (about half of it when each has a cross-section of its
// own), so that the text grows once or twice at most; capped, as the text grows by itself.
constexpr size_t kBytesPerSection = 12 * 1024;
constexpr size_t kMaxReserve = size_t{256} << 20;

// One cage sheet at x0 for the sections of group; remaining counts them from the group's start to
// the end of the list.
void DrawCageSheet(DxfWriter& w, int x0, SectionSpan group, size_t remaining, const Project& project)
{
    const bool twoColumns = remaining > kOneColumn;
    DrawDxfSheetFrame(w, x0, 0, project.settings.orderNumber);
    DrawCageViews(w, x0, group, project.settings.topTransverseSpacing);
    w.AddText(twoColumns ? x0 + 270 : x0 + 460, -12, 3, "СПЕЦИФИКАЦИЯ АРМАТУРЫ");
    DrawSpecHeader(w, x0 + 404, -15);
    if (twoColumns) DrawSpecHeader(w, x0 + 214, -15);
    DrawCageTableHeader(w, x0 + 35, -80);

    const int c = twoColumns ? x0 + 214 : x0 + 404;
    for (size_t j = 0; j < group.size(); ++j) {
        const Section& s = *group[j];
        const int k = static_cast<int>(j);
        if (k < kColumnRows)
            DrawCageSpecification(w, c, -30 - 48 * k, s, project.tables);
        else
            DrawCageSpecification(w, c + 190, -30 - 48 * (k - kColumnRows), s, project.tables);
        DrawCageTableRow(w, x0 + 35, -103 - 8 * k, s);
    }
}

}  // namespace

std::string BuildDrawing(Project& project)
{
    NumberCrossSections(project);
    const auto& sections = project.Sections();

    DxfWriter w(DxfWriter::HeaderText(static_cast<int>(sections.size())));
    w.Reserve(std::min(sections.size() * kBytesPerSection + 64 * 1024, kMaxReserve));
    int x0 = 0;
    for (size_t first = 0; first < sections.size(); first += kSectionsPerSheet) {
        const size_t count = std::min<size_t>(kSectionsPerSheet, sections.size() - first);
        DrawCageSheet(w, x0, SectionSpan(sections).subspan(first, count), sections.size() - first, project);
        x0 += kSheetStep;
    }
    const int X = x0;
    DrawSteelSchedule(w, X, project);
    DrawMaterials(w, X, project);
    DrawElementSheets(w, X, project);
    if (project.settings.drawingScale != 0) DrawSectionSheets(w, project);

    return w.Finish();
}

int ExportDrawing(Project& project, const std::string& path)
{
    if (project.Sections().empty()) return 1;
    return WriteFileAtomically(path, BuildDrawing(project)) ? 0 : -1;
}
