#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "graphics/Drawing.h"
#include "graphics/PaintDrawing.h"
#include "graphics/PrintServices.h"

namespace gfx {

// One sheet of the drawing as large as it fits into the device rectangle, centred, but no larger
// than `mostScale` device units per millimetre when that is above 0; on a rectangle higher than
// wide the sheet is turned a quarter so that it fills the paper.
void PaintSheet(Surface& g, const Drawing& drawing, size_t sheet, const Rect& device, const DrawingStyle& style = {},
                double mostScale = 0);

// Prints the drawing one sheet per page, the pages chosen in the print dialog, which is asked for
// paper of the sheet's size first. Each sheet is printed at its true size where the printable area
// holds it, else as large as it fits. Returns how many times the sheet is larger than its print
// (1 at true size), or nothing when nothing was printed. The job's failures go to messages as
// every printout's do.
std::optional<double> PrintDrawing(const Drawing& drawing, PrintDialog& dialog, MessageSink& messages,
                                   std::string_view documentName);

// "Масштаб печати 1:2,8" for a reduction of 2.83, "Масштаб печати 1:2" for 2, "Масштаб печати 1:1"
// at true size.
std::string PrintScaleText(double reduction);

}  // namespace gfx
