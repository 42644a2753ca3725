#pragma once

#include "graphics/PrintServices.h"

namespace dunmalet { class Progress; }
namespace dunmalet { class Project; }

namespace gfx {

inline constexpr int kSectionsPerSheet = 15;

// Sheets of the table printout: the section count divided by 15, rounded up.
int SectionTablePageCount(const dunmalet::Project& project);

// The input data and results of all sections, 15 to a sheet, pages From to To of the dialog.
// The caller has made sure that no section has errors. Reports each sheet to the progress; when it
// asks to stop, the job is given up and nothing is printed.
void PrintSectionTable(const dunmalet::Project& project, PrintDialog& dialog, MessageSink& messages,
                       dunmalet::Progress* progress = nullptr);

}  // namespace gfx
