#pragma once

#include <memory>
#include <vector>

#include "model/DesignTables.h"
#include "model/ProjectSettings.h"
#include "model/SchemeValues.h"

namespace dunmalet {

class Progress;
class Project;
struct Section;

// Calculates the sections in order with the project's settings, as opening a file and a change of
// the settings do, reporting how many are done. False when the progress asked to stop; the
// sections calculated until then keep their new results, the others are untouched.
bool CalculateSections(Project& project, const std::vector<std::unique_ptr<Section>>& sections,
                       Progress* progress);

// New sections with these inputs, calculated with the project's settings as a paste or an import
// calculates them, and not yet in its list: a failure on the way leaves the list as it was.
std::vector<std::unique_ptr<Section>> CalculatedAside(Project& project, const std::vector<Section>& inputs);

// The project-wide state that calculating sections changes besides the sections: the settings, the
// derived material values and the scheme values of the section calculated last. Kept before a
// calculation that may be stopped, and put back when it is.
struct CalculationState {
    ProjectSettings settings;
    DesignTables tables;
    SchemeValues scheme;

    static CalculationState Of(const Project& project);
    void RestoreInto(Project& project) const;
};

}  // namespace dunmalet
