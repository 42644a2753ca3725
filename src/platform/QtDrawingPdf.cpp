#include "platform/QtDrawingPdf.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "graphics/PrintDrawing.h"
#include "platform/AtomicFileDevice.h"
#include "platform/QtSurface.h"

namespace {

// A hundredth of a millimetre per device unit.
constexpr int kResolution = 2540;

}  // namespace

std::vector<size_t> AllSheets(const gfx::Drawing& drawing)
{
    std::vector<size_t> all(drawing.sheets.size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = i;
    return all;
}

bool WriteDrawingPdf(const gfx::Drawing& drawing, const std::vector<size_t>& sheets, QIODevice& out)
{
    if (sheets.empty()) return false;
    QPdfWriter pdf(&out);
    pdf.setResolution(kResolution);
    pdf.setCreator(QStringLiteral("Дунмалет"));
    pdf.setTitle(QStringLiteral("Чертеж"));
    const QPageSize a2(QSizeF(gfx::DrawingSheet::kWidth, gfx::DrawingSheet::kHeight), QPageSize::Millimeter,
                       QStringLiteral("A2"), QPageSize::ExactMatch);
    if (!pdf.setPageLayout(QPageLayout(a2, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)))) return false;
    QPainter painter;
    if (!painter.begin(&pdf)) return false;
    const QRect page = pdf.pageLayout().paintRectPixels(kResolution);
    {
        QtSurface surface(painter);
        for (size_t i = 0; i < sheets.size(); ++i) {
            if (i > 0 && !pdf.newPage()) return false;
            gfx::PaintSheet(surface, drawing, sheets[i], gfx::Rect{0, 0, page.width(), page.height()});
        }
    }
    return painter.end();
}

bool SaveDrawingPdf(const gfx::Drawing& drawing, const std::vector<size_t>& sheets, const std::string& path)
{
    AtomicFileDevice file(path);
    if (!file.isOpen()) return false;
    return WriteDrawingPdf(drawing, sheets, file) && file.Commit();
}
