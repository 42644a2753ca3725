#pragma once

#include <string>
#include <vector>

#include "graphics/PrintServices.h"

class Project;
struct ReinforcementCheckReport;

namespace gfx {

inline constexpr int kCheckRowsPerSheet = 30;

// The printed rows of the check below its heading and norm: a section whose two faces fail takes a
// second, indented row; the conclusion follows an empty row.
std::vector<std::string> ReinforcementCheckRows(const ReinforcementCheckReport& report);

// Sheets of the check's printout: its rows divided by 30, rounded up, and at least one.
int ReinforcementCheckPageCount(const ReinforcementCheckReport& report);

// The findings of the reinforcement check on framed sheets, pages From to To of the dialog.
void PrintReinforcementCheck(const Project& project, const ReinforcementCheckReport& report,
                             PrintDialog& dialog, MessageSink& messages);

}  // namespace gfx
