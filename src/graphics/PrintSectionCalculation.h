#pragma once

#include "graphics/PrintServices.h"

class Project;
struct SchemeValues;
struct Section;

namespace gfx {

// The two-sheet printout of one section: the reinforcement list and the calculation scheme drawn
// from the scheme values given (the section's own: SchemeFor). Shows the print dialog first.
void PrintSectionCalculation(const Project& project, const Section& section, const SchemeValues& scheme,
                             PrintDialog& dialog, MessageSink& messages);

}  // namespace gfx
