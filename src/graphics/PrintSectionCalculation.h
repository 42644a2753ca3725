#pragma once

#include "graphics/PrintServices.h"

class Project;
struct Section;

namespace gfx {

// The two-sheet printout of one section: the reinforcement list and the calculation scheme.
// Calculates the section first (longitudinal and transverse), then shows the print dialog.
void PrintSectionCalculation(Project& project, Section& section, PrintDialog& dialog,
                             MessageSink& messages);

}  // namespace gfx
