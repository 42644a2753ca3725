// Writes the two example projects: eight grillage sections of a small residential building, all done
// (the example a new user opens), and the same with an overloaded pile in section 8 that fails by
// design (the project the tests use).
#include <cstdio>
#include <string>
#include <vector>

#include "calc/SectionCalculator.h"
#include "io/ProjectFile.h"
#include "model/Project.h"

using dunmalet::Project;
using dunmalet::ProjectSettings;
using dunmalet::SaveOutcome;
using dunmalet::SaveProjectToPath;
using dunmalet::Section;
using dunmalet::SectionCalculator;

namespace {

struct Input {
    int singleSpan, width, height, masonry;
    double pileSpacing;
    int flatCages, cageLength, freeX, freeY, mark, count;
    double wallLoad, pileLoad, modulus, opening;
    int staggered, rows;
};

// The eight sections; the last one's pile load decides whether it fails by punching.
std::vector<Input> Inputs(double lastPileLoad)
{
    return {
        // single-span over the longest span the pile side allows, one pile row
        {1, 60, 50, 51, 300, 3, 4450, 25, 25, 1, 4, 90, 200, 2500, 0, 0, 1},
        // multi-span under an outer wall, one pile row
        {0, 60, 50, 51, 120, 3, 5950, 25, 25, 2, 6, 110, 250, 2500, 0, 0, 1},
        // multi-span, two rows of staggered piles
        {0, 110, 60, 64, 180, 5, 5950, 30, 30, 3, 3, 150, 300, 2200, 0, 1, 2},
        // multi-span, three rows, overlapping load triangles
        {0, 160, 70, 64, 300, 7, 11950, 50, 50, 4, 2, 180, 250, 4000, 0, 0, 3},
        // multi-span with a door opening near the pile
        {0, 60, 50, 38, 150, 3, 5950, 25, 25, 5, 2, 80, 200, 2000, 20, 0, 1},
        // uniform load on a short span over soft masonry, single-span
        {1, 60, 60, 51, 90, 3, 2950, 25, 25, 6, 2, 120, 250, 0, 0, 0, 1},
        // inner wall, four pile rows, staggered
        {0, 200, 80, 38, 150, 9, 5950, 40, 40, 7, 1, 250, 400, 2500, 0, 1, 4},
        // a low grillage under a heavy pile
        {0, 110, 40, 38, 180, 4, 5950, 25, 25, 8, 1, 120, lastPileLoad, 2500, 0, 0, 2},
    };
}

// The example a new user opens also meets the code rules the reinforcement check applies, where
// its sections' geometry lets it: 12 mm bars at the least, the top bars 6 cm in (40 mm of cover
// over the ends of the vertical bars), the bottom transverse bars 100 mm apart, free ends as long
// as the laps of the cage joints, and as many flat cages, and pile rows staggered, as the bars and
// the piles need.
void MeetTheCheck(ProjectSettings& settings, std::vector<Input>& inputs)
{
    settings.minBarIndex = 3;
    settings.topAxisDistance = 6;
    settings.bottomTransverseMaxSpacing = 100;
    const struct {
        int freeEnd, flatCages, staggered;
    } changes[] = {{1320, 3, 0}, {510, 3, 0}, {510, 6, 1}, {650, 10, 1}, {510, 3, 0}, {510, 3, 0}, {510, 14, 1}, {770, 4, 1}};
    for (size_t i = 0; i < inputs.size(); ++i) {
        inputs[i].freeX = inputs[i].freeY = changes[i].freeEnd;
        inputs[i].flatCages = changes[i].flatCages;
        inputs[i].staggered = changes[i].staggered;
    }
}

bool Write(const char* path, const std::string& orderNumber, const std::vector<Input>& inputs,
           const ProjectSettings& settings = {})
{
    Project p;
    p.settings = settings;
    p.ComputeMaterialValues();
    p.settings.orderNumber = orderNumber;
    int number = 0;
    for (const Input& in : inputs) {
        Section& s = p.AppendSection();
        s.number = ++number;
        s.singleSpan = in.singleSpan;
        s.width = in.width;
        s.height = in.height;
        s.masonryThickness = in.masonry;
        s.pileSpacing = in.pileSpacing;
        s.flatCageCount = in.flatCages;
        s.cageLength = in.cageLength;
        s.freeEndX = in.freeX;
        s.freeEndY = in.freeY;
        s.spatialCageMark = in.mark;
        s.spatialCageCount = in.count;
        s.wallLoad = in.wallLoad;
        s.pileLoad = in.pileLoad;
        s.masonryModulus = in.modulus;
        s.openingDistance = in.opening;
        s.staggeredPiles = in.staggered;
        s.pileRows = in.rows;
        SectionCalculator::Calculate(p, s);
        std::printf("%s %d: case %d, %s %s\n", path, s.number, p.scheme.loadCase, s.IsDone() ? "done" : "failed",
                    (s.longitudinalMessage + s.transverseMessage).c_str());
        p.Recount();
    }
    if (SaveProjectToPath(p, path) == SaveOutcome::Written) return true;
    std::fprintf(stderr, "cannot write %s\n", path);
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-example WITH-ERRORS.dml EXAMPLE.dml\n");
        return 2;
    }
    ProjectSettings checked;
    std::vector<Input> done = Inputs(400);
    MeetTheCheck(checked, done);
    const bool ok = Write(argv[1], "24-117 Жилой дом по ул. Садовой", Inputs(600)) &&
                    Write(argv[2], "24-117", done, checked);
    return ok ? 0 : 1;
}
