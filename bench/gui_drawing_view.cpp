// The drawing view of a 1,000-section drawing: a full repaint zoomed to fit the window, and one
// zoomed into a single sheet.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <memory>

#include "LargeProject.h"
#include "WidgetApp.h"
#include "dxf/DrawingRecorder.h"
#include "ui/DrawingCanvas.h"

using dunmalet::BuildDrawingModel;

namespace {

const gfx::Drawing& SharedDrawing()
{
    static const std::unique_ptr<gfx::Drawing> drawing = [] {
        auto d = std::make_unique<gfx::Drawing>();
        BuildDrawingModel(SharedThousandSections(), *d);
        return d;
    }();
    return *drawing;
}

// The canvas at the size it has in a window on a 1400 × 900 screen, painting into an image as
// the window's backing store does.
void Repaint(benchmark::State& state, bool oneSheet)
{
    EnsureWidgetApp(false);
    DrawingCanvas canvas(SharedDrawing());
    canvas.resize(1384, 820);
    if (oneSheet) canvas.ShowSheet(40);
    else canvas.ShowAll();
    QImage image(canvas.size(), QImage::Format_RGB32);
    for (auto _ : state) canvas.render(&image);
    state.counters["entities"] = static_cast<double>(SharedDrawing().lines.size() + SharedDrawing().segments.size() +
                                                     SharedDrawing().rings.size() + SharedDrawing().texts.size());
}

void BM_ViewFitToWindow(benchmark::State& state) { Repaint(state, false); }
BENCHMARK(BM_ViewFitToWindow)->Unit(benchmark::kMillisecond);

void BM_ViewOneSheet(benchmark::State& state) { Repaint(state, true); }
BENCHMARK(BM_ViewOneSheet)->Unit(benchmark::kMillisecond);

}  // namespace
