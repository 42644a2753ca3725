/*
 * Drives the whole drawing through one layout routine, LayOutDrawing, whatever the sink. Cage
 * sheets come first, thirteen sections each and 600 apart; the schedule, materials and element
 * sheets start at the X after them. BuildDrawing collects the file in memory, while WriteDrawing
 * and ExportDrawing share Write, which streams it and tells a stop from a failed write.
 */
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
#include "io/ByteOutput.h"
#include "model/Progress.h"
#include "model/Project.h"

namespace dunmalet {

namespace {

constexpr int kSectionsPerSheet = 13;
constexpr int kSheetStep = 600;
// Specifications stand in two columns of up to seven; a sheet of more than six sections needs both.
constexpr int kOneColumn = 6;
constexpr int kColumnRows = 7;

// One cage sheet at x0 for the sections of group; remaining counts them from the group's start to
// the end of the list.
void DrawCageSheet(DrawingSink& w, int x0, SectionSpan group, size_t remaining, const Project& project)
{
    // With 27 sections the three sheets see 27, 14 and 1 remaining, so only the last uses one
    // column. One column means at most six sections, so the loop below then never reaches its
    // second-column branch.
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
        // The table has one row per section whichever specification column it fell in, so the row
        // uses k directly.
        DrawCageTableRow(w, x0 + 35, -103 - 8 * k, s);
    }
}

WriteOutcome Write(Project& project, ByteOutput& out, Progress* progress)
{
    DxfWriter w(DxfWriter::HeaderText(static_cast<int>(project.Sections().size())), out);
    // A stopped layout skips Flush, so the closing lines and the text still buffered never reach
    // out.
    if (!LayOutDrawing(project, w, progress)) return WriteOutcome::Stopped;
    return w.Flush() ? WriteOutcome::Written : WriteOutcome::WriteFailed;
}

// Rounds up: 13 sections take one sheet, 14 take two, none take none.
int CageSheetCount(size_t sections) { return static_cast<int>((sections + kSectionsPerSheet - 1) / kSectionsPerSheet); }

}  // namespace

int DrawingSheetCount(const Project& project)
{
    const size_t n = project.Sections().size();
    int sheets = CageSheetCount(n) + ElementSheetCount(n);
    if (project.settings.drawingScale != 0) sheets += SectionSheetCount(project);
    return sheets;
}

bool LayOutDrawing(Project& project, DrawingSink& w, Progress* progress)
{
    // Runs before any drawing, because it changes the project that the sheets are then drawn from.
    NumberCrossSections(project);
    const auto& sections = project.Sections();
    const size_t sheets = progress ? static_cast<size_t>(DrawingSheetCount(project)) : 0;
    w.Watch(progress, sheets);
    try {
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
    } catch (const DrawingSink::Stopped&) {
        // The sink belongs to the caller and may outlive progress, so the pointer is dropped on
        // both ways out.
        w.Watch(nullptr, 0);
        return false;
    }
    w.Watch(nullptr, 0);
    // The last report says all sheets are done; a refusal here still counts as a stop, although
    // everything has been laid out.
    return !progress || progress->Advance(sheets, sheets);
}

std::string BuildDrawing(Project& project)
{
    DxfWriter w(DxfWriter::HeaderText(static_cast<int>(project.Sections().size())));
    LayOutDrawing(project, w);
    return w.Finish();
}

bool WriteDrawing(Project& project, ByteOutput& out, Progress* progress)
{
    return Write(project, out, progress) == WriteOutcome::Written;
}

int ExportDrawing(Project& project, const std::string& path, Progress* progress, int* error)
{
    // Returns before ExportAtomically is called, so an empty project leaves path untouched.
    if (project.Sections().empty()) return kExportNoSections;
    return ExportAtomically(path, [&](ByteOutput& out) { return Write(project, out, progress); }, error);
}

}  // namespace dunmalet
