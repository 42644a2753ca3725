// The drawing of 1,000 sections as PDF against its DXF export, side by side, all to a file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "LargeProject.h"
#include "OffscreenApp.h"
#include "dxf/DrawingRecorder.h"
#include "dxf/ExportDrawing.h"
#include "dxf/SheetStream.h"
#include "graphics/DrawingPdf.h"
#include "io/AtomicFile.h"
#include "io/AtomicFileOutput.h"
#include "platform/QtDrawingPdf.h"

using dunmalet::AtomicFileOutput;
using dunmalet::AtomicFileWriter;
using dunmalet::BuildDrawingModel;
using dunmalet::ExportDrawing;
using dunmalet::LayOutSheetBySheet;
using dunmalet::Project;
using dunmalet::kExportDone;

namespace fs = std::filesystem;

namespace {

std::string PathOf(const char* name)
{
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / "dunmalet-bench-drawing";
        fs::create_directories(d);
        return d;
    }();
    return (dir / name).string();
}

void BM_DxfExport(benchmark::State& state)
{
    Project& p = SharedThousandSections();
    for (auto _ : state)
        if (ExportDrawing(p, PathOf("drawing.dxf")) != kExportDone) state.SkipWithError("export failed");
    state.counters["MB"] = static_cast<double>(fs::file_size(PathOf("drawing.dxf"))) / 1e6;
}
BENCHMARK(BM_DxfExport)->Unit(benchmark::kMillisecond);

// The layout into the drawing model and every sheet painted into the document.
void BM_DrawingPdf(benchmark::State& state)
{
    EnsureOffscreenApp();
    Project& p = SharedThousandSections();
    size_t sheets = 0;
    for (auto _ : state) {
        gfx::Drawing drawing;
        BuildDrawingModel(p, drawing);
        sheets = drawing.sheets.size();
        if (!SaveDrawingPdf(drawing, AllSheets(drawing), PathOf("drawing.pdf"))) state.SkipWithError("PDF failed");
    }
    state.counters["sheets"] = static_cast<double>(sheets);
    state.counters["MB"] = static_cast<double>(fs::file_size(PathOf("drawing.pdf"))) / 1e6;
}
BENCHMARK(BM_DrawingPdf)->Unit(benchmark::kMillisecond);

// As the drawing command makes it: each sheet painted into the document as the layout finishes it.
void BM_DrawingPdfSheetBySheet(benchmark::State& state)
{
    EnsureOffscreenApp();
    const gfx::TrueTypeFont* font = SheetFont();
    if (!font) {
        state.SkipWithError("Liberation Sans is not installed");
        return;
    }
    Project& p = SharedThousandSections();
    for (auto _ : state) {
        AtomicFileWriter file(PathOf("streamed.pdf"));
        AtomicFileOutput out(file);
        gfx::DrawingPdfWriter pdf(*font, out);
        LayOutSheetBySheet(p, [&](const gfx::Drawing& sheet, size_t) { pdf.AddSheet(sheet, 0); });
        if (!pdf.Finish() || !file.Commit()) state.SkipWithError("PDF failed");
    }
}
BENCHMARK(BM_DrawingPdfSheetBySheet)->Unit(benchmark::kMillisecond);

// The model alone, the part of the PDF's time that the layout takes.
void BM_DrawingModel(benchmark::State& state)
{
    Project& p = SharedThousandSections();
    for (auto _ : state) {
        gfx::Drawing drawing;
        BuildDrawingModel(p, drawing);
        benchmark::DoNotOptimize(drawing.lines.data());
    }
}
BENCHMARK(BM_DrawingModel)->Unit(benchmark::kMillisecond);

}  // namespace
