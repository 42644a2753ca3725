#include "graphics/PrintDrawing.h"

#include "graphics/PrintSheet.h"

namespace gfx {

void PaintSheet(Surface& g, const Drawing& drawing, size_t sheet, const Rect& device, const DrawingStyle& style)
{
    if (sheet >= drawing.sheets.size()) return;
    const bool portrait = device.Height() > device.Width();
    const auto t = DrawingTransform::Fit(drawing.sheets[sheet].Bounds(), device, portrait);
    PaintDrawing(g, drawing, t, device, style);
}

void PrintDrawing(const Drawing& drawing, PrintDialog& dialog, MessageSink& messages, std::string_view documentName)
{
    if (drawing.sheets.empty()) return;
    std::optional<PrintSheet> job =
        StartPrintJob(dialog, messages, documentName, static_cast<int>(drawing.sheets.size()));
    if (!job) return;
    const Rect printable{0, 0, job->device->Metric(DeviceMetric::HorzRes), job->device->Metric(DeviceMetric::VertRes)};
    for (int page = job->from; page <= job->to; ++page) {
        job->device->StartPage();
        PaintSheet(job->Page(), drawing, static_cast<size_t>(page - 1), printable);
        FinishPrintPage(*job);
    }
    FinishPrintJob(*job);
}

}  // namespace gfx
