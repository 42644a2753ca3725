#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <string_view>

#include "graphics/PrintDevice.h"

class QPrinter;
class QtPrintDevice;

// Printing to a PDF file named in the print dialog: Qt's printer would write straight into the
// file and report no write error, so the document is rendered into memory, with the printer's
// page layout and resolution, and written atomically when it ends. A failed write leaves the old
// file as it was and is reported through `onWriteFailure`.
class QtPdfFileDevice : public gfx::PrintDevice {
public:
    QtPdfFileDevice(const QPrinter& printer, std::function<void()> onWriteFailure);
    ~QtPdfFileDevice() override;

    int Metric(gfx::DeviceMetric m) override;
    bool StartDocument(std::string_view name) override;
    bool StartPage() override;
    bool EndPage() override;
    bool EndDocument() override;
    gfx::Surface& Page() override;

private:
    QString path_;
    QByteArray bytes_;
    QBuffer buffer_;
    std::unique_ptr<QtPrintDevice> pdf_;
    std::function<void()> onWriteFailure_;
};

// The device for what the user chose in the print dialog: a PDF file goes through memory and the
// atomic write, a printer is printed to directly.
std::unique_ptr<gfx::PrintDevice> PrintDeviceFor(std::unique_ptr<QPrinter> printer,
                                                 std::function<void()> onWriteFailure);
