#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "graphics/Drawing.h"

class QIODevice;

// The sheets of the drawing as a PDF document, one A2 landscape page (594 × 420 mm) per sheet at
// 1:1, texts in Liberation Sans as selectable text. Written to out as it is made; false when the
// document could not be made or written.
bool WriteDrawingPdf(const gfx::Drawing& drawing, const std::vector<size_t>& sheets, QIODevice& out);

// The sheet font's file (Liberation Sans), read once; none when it is not installed.
namespace gfx { class TrueTypeFont; }
const gfx::TrueTypeFont* SheetFont();

// The same document to a file, which is replaced only once the document is complete.
bool SaveDrawingPdf(const gfx::Drawing& drawing, const std::vector<size_t>& sheets, const std::string& path);

// Every sheet of the drawing, in order.
std::vector<size_t> AllSheets(const gfx::Drawing& drawing);
