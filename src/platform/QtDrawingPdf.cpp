/*
 * Writes chosen sheets of a drawing as a PDF, to an open device or to a file path. When the sheet
 * font's file is found and parses, gfx::WriteDrawingPdf makes the document and its bytes reach the
 * device through a small adapter; otherwise Qt's PDF writer paints the sheets through a QtSurface.
 * Saving to a path wraps the same writing in an atomic file, which is committed after the document
 * has succeeded.
 */
#include "platform/QtDrawingPdf.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <QFile>
#include <QStandardPaths>

#include <optional>

#include "graphics/DrawingPdf.h"
#include "graphics/PrintDrawing.h"
#include "io/ByteOutput.h"
#include "platform/AtomicFileDevice.h"
#include "platform/QtSurface.h"
#include "platform/ShippedFiles.h"

using dunmalet::ByteOutput;

namespace {

// A hundredth of a millimetre per device unit.
constexpr int kResolution = 2540;

}  // namespace

const gfx::TrueTypeFont* SheetFont()
{
    // Filled on the first call and kept, a failed search included: a font installed later is not
    // seen until the program restarts. The returned pointer stays valid because the static owns
    // the font.
    static const std::optional<gfx::TrueTypeFont> font = []() -> std::optional<gfx::TrueTypeFont> {
        // The copy a Windows program brings along; where the distributions put Liberation Sans;
        // then the fonts folders Qt knows of.
        QStringList candidates;
        if (const QString shipped = ShippedFontFile(QStringLiteral("LiberationSans-Regular.ttf"));
            !shipped.isEmpty())
            candidates << shipped;
        candidates += {
            QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"),
            QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"),
            QStringLiteral("/usr/share/fonts/liberation-sans/LiberationSans-Regular.ttf"),
            QStringLiteral("/usr/share/fonts/liberation/LiberationSans-Regular.ttf"),
        };
        candidates += QStandardPaths::locateAll(QStandardPaths::FontsLocation,
                                                QStringLiteral("LiberationSans-Regular.ttf"));
        // A file that does not open or does not parse is passed over, so a damaged copy early in
        // the list does not hide a good one further on.
        for (const QString& path : candidates) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QByteArray bytes = file.readAll();
            if (auto parsed = gfx::TrueTypeFont::Parse(bytes.toStdString())) return parsed;
        }
        return std::nullopt;
    }();
    return font ? &*font : nullptr;
}

std::vector<size_t> AllSheets(const gfx::Drawing& drawing)
{
    std::vector<size_t> all(drawing.sheets.size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = i;
    return all;
}

namespace {

// What Qt's own PDF writer makes of the drawing, for a system without the sheet font's file: it
// embeds what fontconfig offers for the face.
bool WriteWithQt(const gfx::Drawing& drawing, const std::vector<size_t>& sheets, QIODevice& out)
{
    QPdfWriter pdf(&out);
    pdf.setResolution(kResolution);
    pdf.setCreator(QStringLiteral("Дунмалет"));
    pdf.setTitle(QStringLiteral("Чертеж"));
    const QPageSize a2(QSizeF(gfx::DrawingSheet::kWidth, gfx::DrawingSheet::kHeight), QPageSize::Millimeter,
                       QStringLiteral("A2"), QPageSize::ExactMatch);
    // The size is already wider than high, so Portrait keeps it as given; Landscape would swap the
    // sides.
    if (!pdf.setPageLayout(QPageLayout(a2, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)))) return false;
    QPainter painter;
    if (!painter.begin(&pdf)) return false;
    const QRect page = pdf.pageLayout().paintRectPixels(kResolution);
    {
        // The surface must be gone before painter.end(): its destructor draws the held texts and
        // restores the painter.
        QtSurface surface(painter);
        for (size_t i = 0; i < sheets.size(); ++i) {
            // QtSurface holds texts back; without this flush the last ones of a sheet would land
            // on the next page.
            surface.FlushTexts();
            if (i > 0 && !pdf.newPage()) return false;
            gfx::PaintSheet(surface, drawing, sheets[i], gfx::Rect{0, 0, page.width(), page.height()});
        }
    }
    return painter.end();
}

// A short write counts as a failure. The device is borrowed and must outlive the adapter.
class DeviceOutput : public ByteOutput {
public:
    explicit DeviceOutput(QIODevice& device) : device_(device) {}
    bool Write(std::string_view bytes) override
    {
        return device_.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
    }

private:
    QIODevice& device_;
};

}  // namespace

bool WriteDrawingPdf(const gfx::Drawing& drawing, const std::vector<size_t>& sheets, QIODevice& out)
{
    if (sheets.empty()) return false;
    if (const gfx::TrueTypeFont* font = SheetFont()) {
        DeviceOutput device(out);
        return gfx::WriteDrawingPdf(drawing, sheets, *font, device);
    }
    return WriteWithQt(drawing, sheets, out);
}

bool SaveDrawingPdf(const gfx::Drawing& drawing, const std::vector<size_t>& sheets, const std::string& path)
{
    AtomicFileDevice file(path);
    if (!file.isOpen()) return false;
    return WriteDrawingPdf(drawing, sheets, file) && file.Commit();
}
