/*
 * Runs the section calculation over a list, either in place or on new sections. Each run may also
 * change project-wide values, which CalculationState copies beforehand so that a caller can put
 * them back.
 */
#include "calc/CalculateSections.h"

#include "calc/SectionCalculator.h"
#include "model/Progress.h"
#include "model/Project.h"

namespace dunmalet {

bool CalculateSections(Project& project, const std::vector<std::unique_ptr<Section>>& sections, Progress* progress)
{
    const std::size_t total = sections.size();
    for (std::size_t i = 0; i < total; ++i) {
        SectionCalculator::Calculate(project, *sections[i]);
        // Asked after the section is finished, so a stop at i = 2 leaves three sections with new
        // results.
        if (!AdvanceNowAndThen(progress, i + 1, total)) return false;
    }
    return true;
}

std::vector<std::unique_ptr<Section>> CalculatedAside(Project& project, const std::vector<Section>& inputs)
{
    std::vector<std::unique_ptr<Section>> sections;
    sections.reserve(inputs.size());
    for (const Section& in : inputs) {
        auto s = std::make_unique<Section>();
        s->CopyInputsFrom(in);
        // Works on a section outside the project's list, though the project's shared values still
        // change.
        SectionCalculator::Calculate(project, *s);
        sections.push_back(std::move(s));
    }
    return sections;
}

CalculationState CalculationState::Of(const Project& project)
{
    return CalculationState{project.settings, project.tables, project.scheme};
}

void CalculationState::RestoreInto(Project& project) const
{
    // Copies rather than moves, so one saved state can be restored repeatedly.
    project.settings = settings;
    project.tables = tables;
    project.scheme = scheme;
}

}  // namespace dunmalet
