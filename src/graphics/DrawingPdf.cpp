#include "graphics/DrawingPdf.h"

#include "graphics/PdfDocument.h"
#include "graphics/PrintDrawing.h"

namespace gfx {

namespace {

// A hundredth of a millimetre per device unit.
constexpr int kUnitsPerInch = 2540;

}  // namespace

bool WriteDrawingPdf(const Drawing& drawing, const std::vector<size_t>& sheets, const TrueTypeFont& font,
                     ByteOutput& out)
{
    PdfDocument pdf(out, font, DrawingSheet::kWidth, DrawingSheet::kHeight, kUnitsPerInch, "Чертеж");
    for (size_t sheet : sheets) {
        pdf.BeginPage();
        PaintSheet(pdf, drawing, sheet, pdf.PageRect());
        pdf.EndPage();
    }
    return pdf.Finish();
}

}  // namespace gfx
