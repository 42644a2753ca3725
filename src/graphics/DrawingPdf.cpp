/*
 * Writes chosen sheets of a drawing as PDF pages: AddSheet paints one sheet over one whole page,
 * and Finish, called after the last, reports whether the writing succeeded.
 */
#include "graphics/DrawingPdf.h"

#include "graphics/PdfDocument.h"
#include "graphics/PrintDrawing.h"

using dunmalet::ByteOutput;

namespace gfx {

namespace {

// A hundredth of a millimetre per device unit.
constexpr int kUnitsPerInch = 2540;

}  // namespace

DrawingPdfWriter::DrawingPdfWriter(const TrueTypeFont& font, ByteOutput& out)
    : pdf_(std::make_unique<PdfDocument>(out, font, DrawingSheet::kWidth, DrawingSheet::kHeight, kUnitsPerInch,
                                         "Чертеж"))
{
}

// Defined here because destroying the unique_ptr needs the complete PdfDocument, which the header
// merely declares.
DrawingPdfWriter::~DrawingPdfWriter() = default;

void DrawingPdfWriter::AddSheet(const Drawing& drawing, size_t sheet)
{
    pdf_->BeginPage();
    PaintSheet(*pdf_, drawing, sheet, pdf_->PageRect());
    pdf_->EndPage();
}

bool DrawingPdfWriter::Finish() { return pdf_->Finish(); }

// Pages follow the order of the list.
bool WriteDrawingPdf(const Drawing& drawing, const std::vector<size_t>& sheets, const TrueTypeFont& font,
                     ByteOutput& out)
{
    DrawingPdfWriter pdf(font, out);
    for (size_t sheet : sheets) pdf.AddSheet(drawing, sheet);
    return pdf.Finish();
}

}  // namespace gfx
