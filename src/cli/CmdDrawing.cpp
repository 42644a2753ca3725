#include "cli/CliCommon.h"
#include "cli/Commands.h"

#include <QBuffer>

#include <cerrno>
#include <charconv>
#include <cmath>

#include "cli/DrawingOutput.h"
#include "dxf/DrawingRecorder.h"
#include "graphics/PrintDrawing.h"
#include "model/NumberFormat.h"
#include "model/Project.h"
#include "platform/OffscreenApplication.h"
#include "platform/QtDrawingPdf.h"
#include "platform/QtImageDevices.h"

namespace {

constexpr const char* kUsage = "Использование: dunmalet-cli drawing FILE.dml -o OUT.pdf|OUT.svg|OUT.png [--sheet N]";
// Pictures of one sheet: a PNG at 150 dots per inch, an SVG in CSS pixels (96 per inch).
constexpr double kPngPerMm = 150 / 25.4;
constexpr double kSvgPerMm = 96 / 25.4;

}  // namespace

int RunDrawing(int argc, char** argv, int first)
{
    auto args = ParseArgs(argc, argv, first, {"-o", "--sheet"});
    const auto out = args ? args->Option("-o") : std::nullopt;
    if (!args || args->positional.size() != 1 || !args->flags.empty() || !out || out->empty()) {
        PrintError(kUsage);
        return kExitUsage;
    }
    if (!OutputNameFits("drawing", *out, {".pdf", ".svg", ".png"})) return kExitUsage;
    // Standard output gets the PDF document.
    const auto format = *out == kStdoutName ? PictureFormat::Pdf : PictureFormatOfPath(*out);
    Project project;
    if (!LoadProject(project, args->positional[0])) return kExitFailure;
    // The refusals of the export, in its order.
    if (!HasSections(project) || !NoFailedSections(project)) return kExitFailure;

    gfx::Drawing drawing;
    BuildDrawingModel(project, drawing);
    std::vector<size_t> sheets = AllSheets(drawing);
    if (const auto sheetText = args->Option("--sheet")) {
        int n = 0;
        const auto r = std::from_chars(sheetText->data(), sheetText->data() + sheetText->size(), n);
        if (r.ec != std::errc() || r.ptr != sheetText->data() + sheetText->size() || n < 1 ||
            static_cast<size_t>(n) > sheets.size()) {
            PrintError("Нет листа " + *sheetText + " (листов в чертеже: " + std::to_string(sheets.size()) + ")");
            return kExitUsage;
        }
        sheets = {static_cast<size_t>(n - 1)};
    }

    OffscreenApplication app(argc, argv);
    if (*format == PictureFormat::Pdf && *out == kStdoutName) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (!WriteDrawingPdf(drawing, sheets, buffer)) {
            PrintError("Не удалось создать файл :(");
            return kExitFailure;
        }
        const QByteArray& bytes = buffer.data();
        return WriteOutput(*out, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    }
    if (*format == PictureFormat::Pdf) {
        errno = 0;
        if (!SaveDrawingPdf(drawing, sheets, *out)) {
            PrintError(CannotCreateMessage(*out, errno));
            return kExitFailure;
        }
        return kExitOk;
    }
    // A picture shows one sheet, the first unless another is named.
    const double perMm = *format == PictureFormat::Png ? kPngPerMm : kSvgPerMm;
    const gfx::Rect size{0, 0, static_cast<int>(std::lround(gfx::DrawingSheet::kWidth * perMm)),
                         static_cast<int>(std::lround(gfx::DrawingSheet::kHeight * perMm))};
    const QByteArray bytes = RenderPicture(*format, size.Width(), size.Height(), [&](gfx::Surface& g) {
        gfx::PaintSheet(g, drawing, sheets.front(), size);
    });
    return WriteOutput(*out, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}
