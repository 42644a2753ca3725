#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "graphics/PrintDevice.h"
#include "graphics/PrintServices.h"
#include "graphics/Surface.h"

namespace gfx {

// The metrics and drawing tools of one print job. Layout positions: x = k is trunc(k × mm),
// y = T + k is trunc(T + k × mm), y = B − k is trunc(B − k × mm).
struct PrintSheet {
    double mm = 0;          // device units per layout millimetre: W / 210
    int sheetWidth = 0;     // W: HORZRES + PHYSICALOFFSETX
    int sheetBottom = 0;    // B: VERTRES + PHYSICALOFFSETY
    int frameTop = 0;       // T: PHYSICALOFFSETY, at least trunc(5 × mm)
    int vertRes = 0;        // VERTRES, for the scale of the printed scheme
    Pen pen;                // 0.5 mm of the device's true resolution
    Font sheetFont;         // "Arial", trunc(3.5 × mm)

    int from = 1;           // pages chosen in the print dialog
    int to = 1;

    std::unique_ptr<PrintDevice> device;
    MessageSink* messages = nullptr;

    Surface& Page() { return device->Page(); }
    int X(double k) const;                // trunc(k × mm)
    int Top(double k) const;              // trunc(T + k × mm)
    int Bottom(double k) const;           // trunc(B − k × mm)
    int Right(double k) const;            // trunc(W − k × mm)
    Font FontOfHeight(double millimetres) const;  // the sheet font at another height
};

// Fills the metrics of a sheet from a device, without starting anything.
PrintSheet MeasureSheet(PrintDevice& device);

// Shows the print dialog; on OK measures the printer, starts the document (a failure is reported
// as "Error StartDoc" and the job goes on) and selects the pen. Nothing when cancelled.
std::optional<PrintSheet> StartPrintJob(PrintDialog& dialog, MessageSink& messages,
                                        std::string_view documentName, int pageCount);

// The frame, the title-block lines and captions and the three texts, on a started page with the
// sheet font selected.
void DrawSheetFrame(PrintSheet& sheet, std::string_view sheetNumber, std::string_view sheetCount,
                    std::string_view designation);

// Ends the page; "Error EndPage" on failure.
void FinishPrintPage(PrintSheet& sheet);

// Ends the document ("Error EndDoc" on failure) and releases the printer.
void FinishPrintJob(PrintSheet& sheet);
// Ends the job without its document, when the user stopped it; no message.
void AbortPrintJob(PrintSheet& sheet);

}  // namespace gfx
