#pragma once

#include <string_view>

namespace dunmalet {

class DrawingSink;

// An A2 landscape sheet (594 × 420) with its top-left corner at (x, y): border, frame, the title
// block in the bottom-right corner with the designation "<order>-АС" and the stage letter, and the
// approval columns on the left margin. The same entities for every sheet.
void DrawDxfSheetFrame(DrawingSink& w, int x, int y, std::string_view orderNumber);

}  // namespace dunmalet
