#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "calc/SectionCalculator.h"
#include "io/ProjectFile.h"
#include "model/Project.h"

// The done sections of the example, copied (each copy with the next number and mark) up to
// `sections`, so that every section also has a cross-section drawing of its own.
inline std::unique_ptr<dunmalet::Project> LargeProject(int sections)
{
    auto p = std::make_unique<dunmalet::Project>();
    const std::string example = std::string(DUNMALET_SOURCE_DIR) + "/examples/with-errors.dml";
    if (dunmalet::OpenProjectFromPath(*p, example) != dunmalet::OpenOutcome::Read) std::abort();
    for (int i = p->sectionCount - 1; i >= 0; --i)
        if (!p->SectionAt(i)->IsDone()) p->RemoveSection(i);
    const int base = p->sectionCount;
    while (p->sectionCount < sections) {
        dunmalet::Section& s = p->AppendCopy(*p->SectionAt(p->sectionCount % base));
        p->Recount();
        dunmalet::SectionCalculator::Calculate(*p, s);
    }
    if (p->ErrorCount() != 0 || p->settings.drawingScale == 0) std::abort();
    return p;
}

// One project of 1,000 sections for all benchmarks of a program.
inline dunmalet::Project& SharedThousandSections()
{
    static std::unique_ptr<dunmalet::Project> project = LargeProject(1000);
    return *project;
}
