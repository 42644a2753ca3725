#pragma once

#include "graphics/PrintServices.h"

namespace dunmalet { class Progress; }
namespace dunmalet { class Project; }
namespace dunmalet { struct SchemeValues; }
namespace dunmalet { struct Section; }

namespace gfx {

// The two-sheet printout of one section: the reinforcement list and the calculation scheme drawn
// from the scheme values given (the section's own: SchemeFor). Shows the print dialog first. Each
// sheet printed is reported against the sheets of the chosen range; a stop gives the job up as the
// table printout does.
void PrintSectionCalculation(const dunmalet::Project& project, const dunmalet::Section& section,
                             const dunmalet::SchemeValues& scheme, PrintDialog& dialog, MessageSink& messages,
                             dunmalet::Progress* progress = nullptr);

}  // namespace gfx
