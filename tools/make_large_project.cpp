// Writes a project of N done sections for the benchmarks: the done sections of a source project,
// copied in turn (each copy with the next number and mark). N 0 writes the header alone.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "io/AtomicFile.h"
#include "io/ProjectFile.h"
#include "model/Project.h"

using dunmalet::OpenOutcome;
using dunmalet::OpenProjectFromPath;
using dunmalet::Project;
using dunmalet::SerializeProject;
using dunmalet::WriteFileAtomically;

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: make-large-project SOURCE.dml N OUT.dml\n");
        return 2;
    }
    const long count = std::strtol(argv[2], nullptr, 10);
    Project p;
    if (count < 0 || count > 10'000'000 || OpenProjectFromPath(p, argv[1]) != OpenOutcome::Read) {
        std::fprintf(stderr, "make-large-project: cannot use %s for %s sections\n", argv[1], argv[2]);
        return 1;
    }
    for (int i = p.sectionCount - 1; i >= 0; --i)
        if (!p.SectionAt(i)->IsDone()) p.RemoveSection(i);
    const int base = p.sectionCount;
    if (base == 0 && count > 0) {
        std::fprintf(stderr, "make-large-project: %s has no done section\n", argv[1]);
        return 1;
    }
    while (p.sectionCount > count) {
        p.RemoveSection(p.sectionCount - 1);
        p.Recount();
    }
    // Results are not stored, so the copies need no calculation here.
    while (p.sectionCount < count) {
        p.AppendCopy(*p.SectionAt(p.sectionCount % base));
        p.Recount();
    }
    if (!WriteFileAtomically(argv[3], SerializeProject(p))) {
        std::fprintf(stderr, "make-large-project: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
