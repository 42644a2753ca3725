/*
 * Runs a print job on one QPainter that stays active from StartDocument to EndDocument or
 * AbortDocument, with StartPage and EndPage in between. Drawing goes through a QtSurface on that
 * painter, which holds texts back, so they are flushed at the page borders and the surface is
 * destroyed before the painter ends.
 */
#include "platform/QtPrintDevice.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "graphics/RecordingSurface.h"
#include "platform/QtSurface.h"

// device_ reads printer_, not the moved-from argument; this works because printer_ is declared
// before it in the class.
QtPrintDevice::QtPrintDevice(std::unique_ptr<QPrinter> printer)
    : printer_(std::move(printer)), device_(printer_.get())
{
}

QtPrintDevice::QtPrintDevice(std::unique_ptr<QPdfWriter> writer)
    : writer_(std::move(writer)), device_(writer_.get())
{
}

QtPrintDevice::~QtPrintDevice()
{
    surface_.reset();
    if (painter_ && painter_->isActive()) painter_->end();
}

int QtPrintDevice::Metric(gfx::DeviceMetric m)
{
    // One resolution serves both axes. At 600 dpi a left margin of 10 mm gives an offset of about
    // 236 units.
    const int dpi = device_->logicalDpiX();
    // Qt's painter starts at the printable area, as a printer device context does.
    const QRect paint = device_->pageLayout().paintRectPixels(dpi);
    switch (m) {
    case gfx::DeviceMetric::HorzRes: return paint.width();
    case gfx::DeviceMetric::VertRes: return paint.height();
    case gfx::DeviceMetric::PhysicalOffsetX: return paint.left();
    case gfx::DeviceMetric::PhysicalOffsetY: return paint.top();
    case gfx::DeviceMetric::LogPixelsX: return dpi;
    }
    return 0;
}

bool QtPrintDevice::StartDocument(std::string_view name)
{
    const QString title = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    if (printer_) printer_->setDocName(title);
    if (writer_) writer_->setTitle(title);
    painter_ = std::make_unique<QPainter>();
    // On failure there is no surface: StartPage answers false and Page hands out the discarding
    // one.
    if (!painter_->begin(device_)) return false;
    surface_ = std::make_unique<QtSurface>(*painter_);
    return true;
}

bool QtPrintDevice::StartPage()
{
    // The painter opens the first page itself; every later one follows the end of the previous.
    if (!painter_ || !painter_->isActive()) return false;
    if (surface_) surface_->FlushTexts();
    // Three pages call newPage twice; a repeated StartPage without EndPage stays on the open page.
    if (pagesEnded_ > 0 && !pageOpen_ && !device_->newPage()) return false;
    pageOpen_ = true;
    return true;
}

bool QtPrintDevice::EndPage()
{
    if (surface_) surface_->FlushTexts();
    pageOpen_ = false;
    ++pagesEnded_;
    if (!painter_ || !painter_->isActive()) return false;
    return !(printer_ && printer_->printerState() == QPrinter::Error);
}

bool QtPrintDevice::EndDocument()
{
    surface_.reset();
    if (!painter_ || !painter_->isActive()) return false;
    const bool ended = painter_->end();
    return ended && !(printer_ && printer_->printerState() == QPrinter::Error);
}

void QtPrintDevice::AbortDocument()
{
    surface_.reset();
    if (printer_) printer_->abort();
    if (painter_ && painter_->isActive()) painter_->end();
}

gfx::Surface& QtPrintDevice::Page()
{
    if (surface_) return *surface_;
    // No document could be started: the drawing goes nowhere, as on a failed device context.
    if (!discard_) discard_ = std::make_unique<gfx::RecordingSurface>();
    // Cleared on each call, so that drawing with no document does not pile up.
    discard_->Clear();
    return *discard_;
}
