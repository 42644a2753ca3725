// Speed of the section calculation and of opening a large project.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include "calc/ReinforcementCheck.h"
#include "calc/SectionCalculator.h"
#include "io/AtomicFile.h"
#include "io/ProjectFile.h"
#include "model/Project.h"

using dunmalet::OpenOutcome;
using dunmalet::OpenProjectFromPath;
using dunmalet::Project;
using dunmalet::Section;
using dunmalet::SectionCalculator;
using dunmalet::SerializeProject;
using dunmalet::WriteFileAtomically;

namespace {

// Only the inputs that differ between the benchmarks are parameters; the rest are fixed: number 1,
// cages 5950 long, free ends of 25 both ways and one spatial cage. The results are left as a new
// section has them, so a caller that needs them must run Calculate first.
Section Make(int singleSpan, int width, int height, int masonry, double spacing, int cages, double q, double n,
             double ek, double opening, int staggered, int rows)
{
    Section s;
    s.number = 1;
    s.singleSpan = singleSpan;
    s.width = width;
    s.height = height;
    s.masonryThickness = masonry;
    s.pileSpacing = spacing;
    s.flatCageCount = cages;
    s.cageLength = 5950;
    s.freeEndX = s.freeEndY = 25;
    s.spatialCageCount = 1;
    s.wallLoad = q;
    s.pileLoad = n;
    s.masonryModulus = ek;
    s.openingDistance = opening;
    s.staggeredPiles = staggered;
    s.pileRows = rows;
    return s;
}

// The section is calculated in place, so every pass after the first starts from one that already
// holds the results of the pass before.
void TypicalSection(benchmark::State& state)
{
    Project p;
    Section s = Make(0, 200, 80, 38, 150, 9, 250, 400, 2500, 0, 1, 4);
    for (auto _ : state) {
        SectionCalculator::Calculate(p, s);
        // Reading one result keeps the compiler from dropping the calculation as unused work.
        benchmark::DoNotOptimize(s.cageWeight);
    }
    // Tested after the loop, so it costs no measured time. A section that ends up not done would
    // have timed some other path than the full calculation.
    if (!s.IsDone()) state.SkipWithError("the typical section should be done");
}
BENCHMARK(TypicalSection);

// The check of the bars against the code's rules, beside the calculation of the same section above:
// with its texts, as the check's dialog shows them, and without, as the section table asks for every
// row it fills.
void Check(benchmark::State& state, dunmalet::RuleTexts texts)
{
    Project p;
    Section s = Make(0, 200, 80, 38, 150, 9, 250, 400, 2500, 0, 1, 4);
    // Calculated once, outside the measured loop: the check works on the finished section, and
    // only its own time should count.
    SectionCalculator::Calculate(p, s);
    for (auto _ : state) {
        const dunmalet::ReinforcementCheck c = dunmalet::CheckReinforcement(p, s, texts);
        benchmark::DoNotOptimize(c.findings.data());
    }
    if (!s.IsDone()) state.SkipWithError("the typical section should be done");
}
void CheckOfATypicalSection(benchmark::State& state) { Check(state, dunmalet::RuleTexts::Written); }
void RemarksOfATypicalSection(benchmark::State& state) { Check(state, dunmalet::RuleTexts::Skipped); }
BENCHMARK(CheckOfATypicalSection);
BENCHMARK(RemarksOfATypicalSection);

// The vertical-bar search tries every diameter up to 18 mm at every spacing from 280 mm down to 10 mm.
void ExhaustedVerticalSearch(benchmark::State& state)
{
    Project p;
    p.settings.verticalMinSpacing = 0;
    Section s = Make(0, 415, 66, 78, 271, 14, 3948, 100, 9735, 0, 1, 3);
    for (auto _ : state) {
        SectionCalculator::Calculate(p, s);
        benchmark::DoNotOptimize(s.longitudinalOk);
    }
    // Both conditions together show that the whole range was tried: no bars were found to suffice,
    // and the spacing stopped at its last value, 10. A search that succeeded earlier would make
    // the time meaningless.
    if (s.longitudinalOk != 0 || s.verticalBarSpacing != 10) state.SkipWithError("the search should be exhausted");
}
BENCHMARK(ExhaustedVerticalSearch)->Unit(benchmark::kMicrosecond);

void OpenTenThousandSections(benchmark::State& state)
{
    Project p;
    // Four different sections, so that the file is not one record repeated. They are dealt out by
    // i % 4: section 6 has i = 5 and takes kinds[1], the single-span one.
    const Section kinds[] = {Make(0, 200, 80, 38, 150, 9, 250, 400, 2500, 0, 1, 4),
                             Make(1, 60, 50, 51, 400, 3, 90, 200, 2500, 0, 0, 1),
                             Make(0, 110, 60, 64, 180, 5, 150, 300, 2200, 0, 1, 2),
                             Make(0, 60, 50, 38, 150, 3, 80, 200, 2000, 20, 0, 1)};
    for (int i = 0; i < 10000; ++i) {
        Section& s = p.AppendSection();
        // The assignment overwrites the whole section, including the number 1 that Make gave it,
        // so the real number has to be set after it.
        s = kinds[i % 4];
        s.number = i + 1;
    }
    p.Recount();
    // The process id in the name keeps two runs at the same time from writing over each other's
    // file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("bench-" + std::to_string(getpid()) + ".dml")).string();
    if (!WriteFileAtomically(path, SerializeProject(p))) {
        state.SkipWithError("cannot write the project");
        return;
    }
    for (auto _ : state) {
        // A new project for each pass, so that each opening starts from an empty one; making and
        // destroying it is part of the measured time.
        Project opened;
        if (OpenProjectFromPath(opened, path) != OpenOutcome::Read) state.SkipWithError("cannot read");
        benchmark::DoNotOptimize(opened.sectionCount);
    }
    std::remove(path.c_str());
}
BENCHMARK(OpenTenThousandSections)->Unit(benchmark::kMillisecond);

}  // namespace
