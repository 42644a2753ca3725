/*
 * Draws the reinforcement drawing of a project as a PDF, or one sheet of it as an SVG or PNG
 * picture. RunDrawing settles the arguments, output format and sheet choice first, then loads the
 * project and takes one of three paths. With a sheet font, StreamPdf writes the PDF while the
 * layout runs; without one, the whole drawing model is built and Qt writes the PDF. A picture
 * keeps a copy of the one sheet shown and paints it after the layout is done.
 */
#include "cli/CliCommon.h"
#include "cli/Commands.h"

#include <QBuffer>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>

#include "cli/DrawingOutput.h"
#include "cli/StandardOutput.h"
#include "cli/TerminalProgress.h"
#include "dxf/DrawingRecorder.h"
#include "dxf/ExportDrawing.h"
#include "dxf/SheetStream.h"
#include "graphics/DrawingPdf.h"
#include "graphics/PrintDrawing.h"
#include "io/AtomicFile.h"
#include "io/AtomicFileOutput.h"
#include "io/ByteOutput.h"
#include "model/NumberFormat.h"
#include "model/Project.h"
#include "platform/OffscreenApplication.h"
#include "platform/QtDrawingPdf.h"
#include "platform/QtImageDevices.h"

using dunmalet::AtomicFileOutput;
using dunmalet::AtomicFileWriter;
using dunmalet::BuildDrawingModel;
using dunmalet::ByteOutput;
using dunmalet::DrawingSheetCount;
using dunmalet::LayOutSheetBySheet;
using dunmalet::Progress;
using dunmalet::Project;

namespace {

constexpr const char* kUsage =
    "Использование: dunmalet-cli drawing FILE.dml -o OUT.pdf|OUT.svg|OUT.png [--sheet N] [--progress]";
// Pictures of one sheet: a PNG at 150 dots per inch, an SVG in CSS pixels (96 per inch).
constexpr double kPngPerMm = 150 / 25.4;
constexpr double kSvgPerMm = 96 / 25.4;

// The document sheet by sheet as the layout finishes them, to its file or standard output as it is made.
int StreamPdf(Project& project, const gfx::TrueTypeFont& font, const std::function<bool(size_t)>& wanted,
              const std::string& out, Progress* progress)
{
    // Shared by both destinations below. The layout calls add for each sheet it finishes, and the
    // result of pdf.Finish decides whether the document counts as written.
    auto draw = [&](ByteOutput& bytes) {
        gfx::DrawingPdfWriter pdf(font, bytes);
        // The layout hands over a drawing whose sheet is taken at index 0, while k is the sheet's
        // place in the whole document. Sheets that are not wanted are still laid out, just not
        // added.
        auto add = [&](const gfx::Drawing& sheet, size_t k) {
            if (wanted(k)) pdf.AddSheet(sheet, 0);
        };
        LayOutSheetBySheet(project, add, progress);
        return pdf.Finish();
    };
    if (out == kStdoutName) {
        StandardOutputBytes bytes;
        // bytes.Finish runs only after the drawing succeeded. An error code of 0 afterwards means
        // the output stream reported no system error, so the general message is printed instead.
        if (draw(bytes) && bytes.Finish()) return kExitOk;
        if (bytes.Error() != 0) PrintStandardOutputError(bytes.Error());
        else PrintError("Не удалось создать файл :(");
        return kExitFailure;
    }
    AtomicFileWriter file(out);
    AtomicFileOutput bytes(file);
    // The order matters: Commit is reached only when the file opened and the whole document was
    // written, so a half-made PDF is never committed.
    if (!file.Ok() || !draw(bytes) || !file.Commit()) {
        PrintError(CannotCreateMessage(out, file.Error()));
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace

int RunDrawing(int argc, char** argv, int first)
{
    auto args = ParseArgs(argc, argv, first, {"-o", "--sheet"});
    const auto out = args ? args->Option("-o") : std::nullopt;
    const bool progressFlag = args && args->Flag("--progress");
    // The flag count must be 1 with --progress and 0 without it, so an unknown flag is refused
    // either way: alone it gives 1 against 0, beside --progress 2 against 1.
    if (!args || args->positional.size() != 1 || args->flags.size() != (progressFlag ? 1u : 0u) || !out ||
        out->empty()) {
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

    // The count needs the loaded project, so a bad sheet number is reported only after the file
    // has been read and accepted.
    const size_t sheetCount = static_cast<size_t>(DrawingSheetCount(project));
    // The sheets to draw: all, or the one named.
    size_t only = SIZE_MAX;
    if (const auto sheetText = args->Option("--sheet")) {
        int n = 0;
        const auto r = std::from_chars(sheetText->data(), sheetText->data() + sheetText->size(), n);
        // The whole text has to be a number, so "3x" is refused because parsing stops before its
        // end. The lower bound also matters for 0, which would otherwise become SIZE_MAX below and
        // mean all sheets.
        if (r.ec != std::errc() || r.ptr != sheetText->data() + sheetText->size() || n < 1 ||
            static_cast<size_t>(n) > sheetCount) {
            PrintError("Нет листа " + *sheetText + " (листов в чертеже: " + std::to_string(sheetCount) + ")");
            return kExitUsage;
        }
        // The user counts from 1 and the layout from 0, so --sheet 3 gives 2.
        only = static_cast<size_t>(n - 1);
    }
    auto wanted = [only](size_t k) { return only == SIZE_MAX || k == only; };

    // Created before any Qt drawing and kept alive to the end of the function; refused input has
    // already returned by now.
    OffscreenApplication app(argc, argv);
    // Reported sheet by sheet as the layout begins them, as the export does.
    const auto progress = TerminalProgress::IfWanted(progressFlag, "Сохранение чертежа");
    if (*format == PictureFormat::Pdf) {
        if (const gfx::TrueTypeFont* font = SheetFont()) return StreamPdf(project, *font, wanted, *out, progress.get());
        // Without the sheet font's file, Qt draws the document from the whole drawing model.
        gfx::Drawing drawing;
        BuildDrawingModel(project, drawing, progress.get());
        std::vector<size_t> sheets;
        // Collects the zero-based indices to print: all of them, or just 2 for --sheet 3.
        for (size_t k = 0; k < drawing.sheets.size(); ++k)
            if (wanted(k)) sheets.push_back(k);
        if (*out == kStdoutName) {
            // The document is gathered in memory first, so nothing reaches standard output if the
            // drawing fails.
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            if (!WriteDrawingPdf(drawing, sheets, buffer)) {
                PrintError("Не удалось создать файл :(");
                return kExitFailure;
            }
            const QByteArray& bytes = buffer.data();
            return WriteOutput(*out, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
        }
        // Cleared so that the message below cannot show an error left by an earlier call.
        errno = 0;
        if (!SaveDrawingPdf(drawing, sheets, *out)) {
            PrintError(CannotCreateMessage(*out, errno));
            return kExitFailure;
        }
        return kExitOk;
    }
    // A picture shows one sheet, the first unless another is named.
    const size_t shown = only == SIZE_MAX ? 0 : only;
    gfx::Drawing sheet;
    // The sheet is copied because the painting happens after the layout has returned. The other
    // sheets are laid out and dropped.
    auto keepShown = [&](const gfx::Drawing& one, size_t k) {
        if (k == shown) sheet = one;
    };
    LayOutSheetBySheet(project, keepShown, progress.get());
    const double perMm = *format == PictureFormat::Png ? kPngPerMm : kSvgPerMm;
    // The sheet's size in millimetres is scaled and rounded to whole pixels: 100 mm would give 591
    // in a PNG (590.55) and 378 in an SVG (377.95).
    const gfx::Rect size{0, 0, static_cast<int>(std::lround(gfx::DrawingSheet::kWidth * perMm)),
                         static_cast<int>(std::lround(gfx::DrawingSheet::kHeight * perMm))};
    return WritePicture(*format, size.Width(), size.Height(), *out,
                        [&](gfx::Surface& g) { gfx::PaintSheet(g, sheet, 0, size); });
}
