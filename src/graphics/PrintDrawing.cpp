/*
 * Prints the chosen sheets one to a page, fitting each into the printable area but capping it at
 * true size. The reduction is worked out from the first sheet before the pages are painted, and
 * returned in the form PrintScaleText takes.
 */
#include "graphics/PrintDrawing.h"

#include <algorithm>
#include <cmath>

#include "graphics/PrintSheet.h"
#include "model/NumberFormat.h"

namespace gfx {

namespace {

constexpr double kMillimetresPerInch = 25.4;

// The transform shrunk about the centre of the device rectangle by `factor`.
DrawingTransform ShrunkAbout(const DrawingTransform& t, const Rect& device, double factor)
{
    const double cx = (device.left + device.right) / 2.0, cy = (device.top + device.bottom) / 2.0;
    DrawingTransform s = t;
    s.a *= factor;
    s.b *= factor;
    s.d *= factor;
    s.e *= factor;
    // The offset shrinks towards the centre, which keeps its place: with the centre at 500 and a
    // factor of 0.5, an offset of 100 becomes 300.
    s.c = cx + factor * (t.c - cx);
    s.f = cy + factor * (t.f - cy);
    return s;
}

}  // namespace

void PaintSheet(Surface& g, const Drawing& drawing, size_t sheet, const Rect& device, const DrawingStyle& style,
                double mostScale)
{
    if (sheet >= drawing.sheets.size()) return;
    const bool portrait = device.Height() > device.Width();
    auto t = DrawingTransform::Fit(drawing.sheets[sheet].Bounds(), device, portrait);
    if (mostScale > 0 && t.Scale() > mostScale) t = ShrunkAbout(t, device, mostScale / t.Scale());
    PaintDrawing(g, drawing, t, device, style);
}

std::optional<double> PrintDrawing(const Drawing& drawing, PrintDialog& dialog, MessageSink& messages,
                                   std::string_view documentName)
{
    if (drawing.sheets.empty()) return std::nullopt;
    dialog.PreferPaper(DrawingSheet::kWidth, DrawingSheet::kHeight);
    std::optional<PrintSheet> job =
        StartPrintJob(dialog, messages, documentName, static_cast<int>(drawing.sheets.size()));
    if (!job) return std::nullopt;
    const Rect printable{0, 0, job->device->Metric(DeviceMetric::HorzRes), job->device->Metric(DeviceMetric::VertRes)};
    // Device units per millimetre at true size: about 23.6 at 600 per inch.
    const double trueSize = job->device->Metric(DeviceMetric::LogPixelsX) / kMillimetresPerInch;
    // Must match the choice in PaintSheet, or the scale returned would not be the one printed.
    const bool portrait = printable.Height() > printable.Width();
    const double fitted = DrawingTransform::Fit(drawing.sheets.front().Bounds(), printable, portrait).Scale();
    for (int page = job->from; page <= job->to; ++page) {
        job->device->StartPage();
        // Pages count from 1, sheets from 0.
        PaintSheet(job->Page(), drawing, static_cast<size_t>(page - 1), printable, {}, trueSize);
        FinishPrintPage(*job);
    }
    FinishPrintJob(*job);
    // The test for 0 also guards the division. A fitted scale of 11.8 against 23.6 returns 2.
    return fitted >= trueSize || fitted <= 0 ? 1.0 : trueSize / fitted;
}

std::string PrintScaleText(double reduction)
{
    std::string text = "Масштаб печати 1:";
    std::string number;
    dunmalet::numberformat::AppendFixed(number, reduction, 1);
    // Whole numbers lose their decimal: "2.0" becomes "2", while "2.8" goes on to become "2,8".
    if (number.size() > 2 && number.compare(number.size() - 2, 2, ".0") == 0) number.resize(number.size() - 2);
    std::replace(number.begin(), number.end(), '.', ',');
    return text + number;
}

}  // namespace gfx
