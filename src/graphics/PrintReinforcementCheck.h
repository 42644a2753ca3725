#pragma once

#include <string>
#include <vector>

#include "graphics/PrintServices.h"

namespace dunmalet { class Project; }
namespace dunmalet { struct ReinforcementCheckReport; }

namespace gfx {

inline constexpr int kCheckRowsPerSheet = 30;

// The printed rows of the check below its heading and norm: a section whose two faces fail takes a
// second, indented row; the conclusion follows an empty row.
std::vector<std::string> ReinforcementCheckRows(const dunmalet::ReinforcementCheckReport& report);

// Sheets of the check's printout: its rows divided by 30, rounded up, and at least one.
int ReinforcementCheckPageCount(const dunmalet::ReinforcementCheckReport& report);

// The findings of the reinforcement check on framed sheets, pages From to To of the dialog.
void PrintReinforcementCheck(const dunmalet::Project& project, const dunmalet::ReinforcementCheckReport& report,
                             PrintDialog& dialog, MessageSink& messages);

}  // namespace gfx
