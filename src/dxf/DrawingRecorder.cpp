/*
 * Keeps what the layout emits as plain records in a gfx::Drawing, one push_back per call into the
 * list for its kind. Integer and real overloads end as the same doubles. BuildDrawingModel runs
 * LayOutDrawing over a local recorder, moves the result out and indexes it only when the layout
 * completed.
 */
#include "dxf/DrawingRecorder.h"

#include <string>

#include "dxf/ExportDrawing.h"

namespace dunmalet {

void DrawingRecorder::OnSheet(int x, int y) { drawing.sheets.push_back({x, y}); }

void DrawingRecorder::AddLine(int x1, int y1, int x2, int y2) { drawing.lines.push_back({double(x1), double(y1), double(x2), double(y2)}); }
void DrawingRecorder::AddLine(double x1, double y1, double x2, double y2) { drawing.lines.push_back({x1, y1, x2, y2}); }

void DrawingRecorder::AddText(int x, int y, double height, std::string_view utf8)
{
    // The last two numbers are the fit width and the angle in degrees: 0 and 0 for plain text, 0
    // and 90 when vertical, the given width and 0 when fitted.
    drawing.texts.push_back({double(x), double(y), height, 0, 0, std::string(utf8)});
}

void DrawingRecorder::AddTextVertical(int x, int y, double height, std::string_view utf8)
{
    drawing.texts.push_back({double(x), double(y), height, 0, 90, std::string(utf8)});
}

void DrawingRecorder::AddTextFit(int x, int y, int width, double height, std::string_view utf8)
{
    drawing.texts.push_back({double(x), double(y), height, double(width), 0, std::string(utf8)});
}

void DrawingRecorder::AddWideSegment(int x1, int y1, int x2, int y2, double width)
{
    drawing.segments.push_back({double(x1), double(y1), double(x2), double(y2), width});
}

void DrawingRecorder::AddWideSegment(double x1, double y1, double x2, double y2, double width)
{
    drawing.segments.push_back({x1, y1, x2, y2, width});
}

void DrawingRecorder::AddRing(int x, int y, double width, double diameter)
{
    drawing.rings.push_back({double(x), double(y), width, diameter});
}

void DrawingRecorder::AddRing(double x, double y, double width, double diameter)
{
    drawing.rings.push_back({x, y, width, diameter});
}

bool BuildDrawingModel(Project& project, gfx::Drawing& drawing, Progress* progress)
{
    DrawingRecorder recorder;
    const bool complete = LayOutDrawing(project, recorder, progress);
    // Moved out even after a stop, so the caller's previous model is replaced either way.
    drawing = std::move(recorder.drawing);
    if (complete) drawing.Index();
    return complete;
}

}  // namespace dunmalet
