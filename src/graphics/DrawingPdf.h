#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "graphics/Drawing.h"
#include "graphics/TrueTypeFont.h"

namespace dunmalet { class ByteOutput; }

namespace gfx {

class PdfDocument;

// The sheets of the drawing as a PDF document, one A2 landscape page (594 × 420 mm) per sheet at
// 1:1, its texts set in the given font (the sheet font, Liberation Sans) as selectable text.
// Written to out page by page; false when a write failed.
bool WriteDrawingPdf(const Drawing& drawing, const std::vector<size_t>& sheets, const TrueTypeFont& font,
                     dunmalet::ByteOutput& out);

// The same document page by page, for sheets that come one at a time.
class DrawingPdfWriter {
public:
    DrawingPdfWriter(const TrueTypeFont& font, dunmalet::ByteOutput& out);
    ~DrawingPdfWriter();
    // One page: the sheet of the drawing at `sheet`.
    void AddSheet(const Drawing& drawing, size_t sheet);
    // False when a write failed.
    bool Finish();

private:
    std::unique_ptr<PdfDocument> pdf_;
};

}  // namespace gfx
