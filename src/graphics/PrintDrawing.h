#pragma once

#include <cstddef>
#include <string_view>

#include "graphics/Drawing.h"
#include "graphics/PaintDrawing.h"
#include "graphics/PrintServices.h"

namespace gfx {

// One sheet of the drawing as large as it fits into the device rectangle, centred; on a rectangle
// higher than wide the sheet is turned a quarter so that it fills the paper.
void PaintSheet(Surface& g, const Drawing& drawing, size_t sheet, const Rect& device, const DrawingStyle& style = {});

// Prints the drawing one sheet per page, each scaled to the printable area of the paper, the
// pages chosen in the print dialog. The job's failures go to messages as every printout's do.
void PrintDrawing(const Drawing& drawing, PrintDialog& dialog, MessageSink& messages, std::string_view documentName);

}  // namespace gfx
