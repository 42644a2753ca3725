/*
 * Holds the geometry and the life of a print job for printouts that share one frame. StartPrintJob
 * runs the dialog, measures the printer and returns a PrintSheet that owns the device. Callers
 * then start each page, draw the frame and their content, end the page, and at last finish or
 * abort the job. Positions are layout millimetres scaled by one factor taken from the sheet width.
 * A failed start or end shows a message and does not stop the job.
 */
#include "graphics/PrintSheet.h"

#include <algorithm>
#include <cmath>

namespace gfx {

int PrintSheet::X(double k) const { return ToDevice(k * mm); }
int PrintSheet::Top(double k) const { return ToDevice(frameTop + k * mm); }
// Bottom and Right count inwards from the far edges: with mm = 20 and W = 4200, Right(5) is 4200 -
// 100 = 4100.
int PrintSheet::Bottom(double k) const { return ToDevice(sheetBottom - k * mm); }
int PrintSheet::Right(double k) const { return ToDevice(sheetWidth - k * mm); }

Font PrintSheet::FontOfHeight(double millimetres) const
{
    Font f = sheetFont;
    f.height = ToDevice(millimetres * mm);
    return f;
}

PrintSheet MeasureSheet(PrintDevice& device)
{
    PrintSheet sheet;
    const int horzRes = device.Metric(DeviceMetric::HorzRes);
    const int vertRes = device.Metric(DeviceMetric::VertRes);
    const int offsetX = device.Metric(DeviceMetric::PhysicalOffsetX);
    const int offsetY = device.Metric(DeviceMetric::PhysicalOffsetY);
    const int logPixelsX = device.Metric(DeviceMetric::LogPixelsX);

    // The resolution covers the printable area alone, so the offset is added to measure from the
    // paper's edge. 4100 + 100 = 4200 units give mm = 20 below.
    sheet.sheetWidth = horzRes + offsetX;
    sheet.sheetBottom = vertRes + offsetY;
    sheet.vertRes = vertRes;
    // The pen alone follows the true resolution; everything else the 210-mm layout.
    sheet.pen = Pen{kBlack, ToDevice(0.5 * logPixelsX / 25.4)};
    // One factor serves both axes, so paper of another width scales the whole layout. The minimum
    // frame top and the sheet font are derived from it and have to come later.
    sheet.mm = sheet.sheetWidth / 210.0;
    sheet.frameTop = offsetY;
    const int minimumTop = ToDevice(5 * sheet.mm);
    if (sheet.frameTop < minimumTop) sheet.frameTop = minimumTop;
    sheet.sheetFont = Font{"Arial", ToDevice(3.5 * sheet.mm), 400};
    return sheet;
}

std::optional<PrintSheet> StartPrintJob(PrintDialog& dialog, MessageSink& messages,
                                        std::string_view documentName, int pageCount)
{
    std::optional<PrintChoice> choice = dialog.Run(pageCount);
    // A choice without a device ends like a cancel, before a document is started.
    if (!choice || !choice->device) return std::nullopt;

    // Measuring comes first because the move below takes the device out of the choice. Page() in
    // turn works only after that move.
    PrintSheet sheet = MeasureSheet(*choice->device);
    sheet.from = choice->from;
    sheet.to = choice->to;
    sheet.device = std::move(choice->device);
    sheet.messages = &messages;
    // A failed start is reported, and the pages are issued all the same: their own ends report.
    if (!sheet.device->StartDocument(documentName)) messages.ShowMessage("Error StartDoc");
    sheet.Page().SelectPen(sheet.pen);
    return sheet;
}

void DrawSheetFrame(PrintSheet& sheet, std::string_view sheetNumber, std::string_view sheetCount,
                    std::string_view designation)
{
    Surface& g = sheet.Page();
    const int left = sheet.X(20);
    const int right = sheet.Right(5);
    g.Rectangle(Rect{left, sheet.frameTop, right, sheet.Bottom(5)});

    // Horizontal lines: y = B − k, from x to x; "right" edges are measured from W.
    struct HLine { double k; double from; bool fromRight; double to; bool toRight; };
    // The lines at 45 and 30 cross the whole frame. The others belong to the left block, ending at
    // 85, or to the right block, starting 55 from the right edge.
    static constexpr HLine kHorizontal[] = {
        {45, 20, false, 5, true}, {40, 20, false, 85, false}, {35, 20, false, 85, false},
        {30, 20, false, 5, true}, {25, 20, false, 85, false}, {25, 55, true, 5, true},
        {20, 20, false, 85, false}, {20, 55, true, 5, true}, {15, 20, false, 85, false},
        {10, 20, false, 85, false},
    };
    auto xAt = [&](double k, bool fromRight) { return fromRight ? sheet.Right(k) : sheet.X(k); };
    for (const HLine& l : kHorizontal) {
        const int y = sheet.Bottom(l.k);
        g.MoveTo(xAt(l.from, l.fromRight), y);
        g.LineTo(xAt(l.to, l.toRight), y);
    }

    struct VLine { double x; bool fromRight; double top; double bottom; };
    // Here top and bottom are also distances up from B, so top is the larger number.
    static constexpr VLine kVertical[] = {
        {30, false, 45, 30}, {40, false, 45, 5}, {50, false, 45, 30}, {60, false, 45, 5},
        {75, false, 45, 5},  {85, false, 45, 5}, {55, true, 30, 5},   {40, true, 30, 20},
        {25, true, 30, 20},
    };
    for (const VLine& l : kVertical) {
        const int x = xAt(l.x, l.fromRight);
        g.MoveTo(x, sheet.Bottom(l.top));
        g.LineTo(x, sheet.Bottom(l.bottom));
    }

    struct Text { std::string_view text; double x; bool fromRight; double k; };
    // Each text starts 1 mm below a ruled line: 34 under 35, 29 under 30, 24 under 25.
    const Text texts[] = {
        {"Изм.", 22, false, 34},    {"Кол.уч", 31, false, 34}, {"Лист", 42, false, 34},
        {"N док", 51, false, 34},   {"Подп.", 64, false, 34},  {"Дата", 76, false, 34},
        {"Стадия", 53, true, 29},   {"Лист", 38, true, 29},    {"Листов", 21, true, 29},
        {sheetNumber, 38, true, 24}, {sheetCount, 21, true, 24},
    };
    for (const Text& t : texts) g.TextOut(xAt(t.x, t.fromRight), sheet.Bottom(t.k), t.text);

    // The designation keeps its place; one wider than the rest of its cell is drawn narrower to
    // end inside the frame instead of running off the paper.
    const int x = sheet.Right(40);
    // With mm = 20, W = 4200 and a pen of 10, the room is 4100 - 10 - 3400 = 690. A designation
    // 920 wide then gets a stretch of 100 × 690 / 920 = 75.
    const int room = sheet.Right(5) - sheet.pen.width - x;
    // Measured in the font now selected, so the stretch fits only if the caller has selected the
    // sheet font.
    const int width = g.TextWidth(designation);
    if (width <= room || room <= 0) {
        g.TextOut(x, sheet.Bottom(40), designation);
        return;
    }
    Font narrow = sheet.sheetFont;
    narrow.stretch = std::max(1, static_cast<int>(100.0 * room / width));
    const Font previous = g.SelectFont(narrow);
    g.TextOut(x, sheet.Bottom(40), designation);
    g.SelectFont(previous);
}

void FinishPrintPage(PrintSheet& sheet)
{
    if (!sheet.device->EndPage()) sheet.messages->ShowMessage("Error EndPage");
}

// Afterwards the sheet has no device, so Page() and a second finish or abort must not be called on
// it.
void FinishPrintJob(PrintSheet& sheet)
{
    if (!sheet.device->EndDocument()) sheet.messages->ShowMessage("Error EndDoc");
    // The printer is released whatever the end reported.
    sheet.device.reset();
}

void AbortPrintJob(PrintSheet& sheet)
{
    sheet.device->AbortDocument();
    sheet.device.reset();
}

}  // namespace gfx
