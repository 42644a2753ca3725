#pragma once

#include <memory>

#include "graphics/PrintDevice.h"

class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;
class QtSurface;
namespace gfx { class RecordingSurface; }

// gfx::PrintDevice on a Qt paged device (a printer or a PDF writer). The painter's origin is the
// top-left corner of the printable area, so the physical offsets are the page margins in device
// units and HORZRES/VERTRES the printable size.
class QtPrintDevice : public gfx::PrintDevice {
public:
    explicit QtPrintDevice(std::unique_ptr<QPrinter> printer);
    explicit QtPrintDevice(std::unique_ptr<QPdfWriter> writer);
    ~QtPrintDevice() override;

    int Metric(gfx::DeviceMetric m) override;
    bool StartDocument(std::string_view name) override;
    bool StartPage() override;
    bool EndPage() override;
    bool EndDocument() override;
    void AbortDocument() override;
    gfx::Surface& Page() override;

    QPagedPaintDevice& Device() const { return *device_; }

private:
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPdfWriter> writer_;
    QPagedPaintDevice* device_ = nullptr;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QtSurface> surface_;
    std::unique_ptr<gfx::RecordingSurface> discard_;
    bool pageOpen_ = false;    // a page was started and not yet ended
    int pagesEnded_ = 0;
};
