#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "graphics/PrintServices.h"

namespace dunmalet { class Project; }
namespace dunmalet { struct ReinforcementCheckReport; }

namespace gfx {

inline constexpr int kCheckRowsPerSheet = 32;
// Characters of sheet-font text that fit between the frame's sides.
inline constexpr size_t kCheckRowWidth = 100;

// The printed rows of the check below its heading: the norms, an empty row, each section's name
// with its findings on indented rows below it (a long text runs on to further rows), and the
// conclusion after another empty row.
std::vector<std::string> ReinforcementCheckRows(const dunmalet::ReinforcementCheckReport& report);

// Sheets of the check's printout: its rows divided by 32, rounded up, and at least one.
int ReinforcementCheckPageCount(const dunmalet::ReinforcementCheckReport& report);

// The findings of the reinforcement check on framed sheets, pages From to To of the dialog.
void PrintReinforcementCheck(const dunmalet::Project& project, const dunmalet::ReinforcementCheckReport& report,
                             PrintDialog& dialog, MessageSink& messages);

}  // namespace gfx
