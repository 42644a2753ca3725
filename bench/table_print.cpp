// The table printout of a 1,000-section project to PDF (67 sheets), as the CLI prints it.
#include <benchmark/benchmark.h>

#include "OffscreenApp.h"
#include "calc/SectionCalculator.h"
#include "graphics/PrintSectionTable.h"
#include "model/Project.h"
#include "platform/QtImageDevices.h"

using dunmalet::Project;
using dunmalet::Section;
using dunmalet::SectionCalculator;

namespace {

// Drops the messages of the printout, which runs here with nobody to read them.
struct Silent : gfx::MessageSink {
    void ShowMessage(std::string_view) override {}
};

void TablePrint(benchmark::State& state)
{
    EnsureOffscreenApp();
    Project project;
    for (int i = 1; i <= state.range(0); ++i) {
        Section& s = project.AppendSection();
        s.number = i;
        s.width = 110;
        s.height = 60;
        s.masonryThickness = 64;
        s.pileSpacing = 180;
        s.flatCageCount = 5;
        s.cageLength = 5950;
        s.freeEndX = s.freeEndY = 30;
        // The mark follows the number, so no two rows share a cage mark although all their other
        // inputs are equal.
        s.spatialCageMark = i;
        s.spatialCageCount = 3;
        s.wallLoad = 150;
        s.pileLoad = 300;
        s.masonryModulus = 2200;
        s.staggeredPiles = 1;
        s.pileRows = 2;
    }
    project.Recount();
    // The printout shows results, so every section is calculated beforehand, outside the measured
    // loop.
    for (const auto& s : project.Sections()) SectionCalculator::Calculate(project, *s);
    Silent messages;
    qsizetype bytes = 0;
    for (auto _ : state) {
        // A target collects the bytes of one PDF, so each pass needs a new one.
        QtPdfPrintTarget target(1, 0);
        gfx::PrintSectionTable(project, target, messages);
        bytes = target.Bytes().size();
    }
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
}

}  // namespace

// The argument arrives as state.range(0), the number of sections to print.
BENCHMARK(TablePrint)->Arg(1000)->Unit(benchmark::kMillisecond);
