// The section table as spreadsheet text at 10,000 rows: writing it, and reading it back into a
// project with every section calculated, as a paste or an import does.
#include <benchmark/benchmark.h>

#include "io/ProjectFile.h"
#include "io/SectionTableText.h"
#include "model/Project.h"

using dunmalet::OpenProjectFromPath;
using dunmalet::Project;
using dunmalet::Section;
namespace tabletext = dunmalet::tabletext;

namespace {

// The example's sections over and over, with the example's settings.
void FillFromExample(Project& project, int rows)
{
    Project example;
    OpenProjectFromPath(example, DUNMALET_SOURCE_DIR "/examples/with-errors.dml");
    project.settings = example.settings;
    project.ComputeMaterialValues();
    std::vector<Section> sections;
    for (int i = 0; i < rows; ++i) {
        Section s;
        s.CopyInputsFrom(*example.Sections()[static_cast<size_t>(i) % example.Sections().size()]);
        s.number = i + 1;
        sections.push_back(s);
    }
    tabletext::AppendCalculated(project, sections);
}

void FormatCsv(benchmark::State& state)
{
    Project project;
    FillFromExample(project, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(tabletext::FormatProject(project, tabletext::kCsv));
}
BENCHMARK(FormatCsv)->Arg(10000)->Unit(benchmark::kMillisecond);

void ParseAndAppend(benchmark::State& state)
{
    Project source;
    FillFromExample(source, static_cast<int>(state.range(0)));
    const std::string text = tabletext::FormatProject(source, tabletext::kClipboard);
    for (auto _ : state) {
        Project target;
        target.settings = source.settings;
        target.ComputeMaterialValues();
        const tabletext::Parsed parsed = tabletext::Parse(text, target.settings);
        tabletext::AppendCalculated(target, parsed.sections);
        benchmark::DoNotOptimize(target.sectionCount);
    }
}
BENCHMARK(ParseAndAppend)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
