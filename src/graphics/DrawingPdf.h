#pragma once

#include <cstddef>
#include <vector>

#include "graphics/Drawing.h"
#include "graphics/TrueTypeFont.h"

class ByteOutput;

namespace gfx {

// The sheets of the drawing as a PDF document, one A2 landscape page (594 × 420 mm) per sheet at
// 1:1, its texts set in the given font (the sheet font, Liberation Sans) as selectable text.
// Written to out page by page; false when a write failed.
bool WriteDrawingPdf(const Drawing& drawing, const std::vector<size_t>& sheets, const TrueTypeFont& font,
                     ByteOutput& out);

}  // namespace gfx
