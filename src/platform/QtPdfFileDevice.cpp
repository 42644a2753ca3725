/*
 * Renders a print job as a PDF in memory and puts it on disk when the document ends. An inner
 * QtPrintDevice does the page work on a writer over the buffer; the chosen path is not touched
 * before EndDocument.
 */
#include "platform/QtPdfFileDevice.h"

#include <cerrno>

#include <QPdfWriter>
#include <QPrinter>

#include "io/AtomicFile.h"
#include "platform/QtPrintDevice.h"

using dunmalet::WriteFileAtomically;

QtPdfFileDevice::QtPdfFileDevice(const QPrinter& printer, std::function<void()> onWriteFailure)
    : path_(printer.outputFileName()), onWriteFailure_(std::move(onWriteFailure))
{
    buffer_.setBuffer(&bytes_);
    buffer_.open(QIODevice::WriteOnly);
    auto writer = std::make_unique<QPdfWriter>(&buffer_);
    writer->setResolution(printer.resolution());
    writer->setPageLayout(printer.pageLayout());
    writer->setCreator(QStringLiteral("Дунмалет"));
    pdf_ = std::make_unique<QtPrintDevice>(std::move(writer));
}

// Defined here because the header only declares QtPrintDevice, and unique_ptr needs the full type
// to delete it.
QtPdfFileDevice::~QtPdfFileDevice() = default;

int QtPdfFileDevice::Metric(gfx::DeviceMetric m) { return pdf_->Metric(m); }
bool QtPdfFileDevice::StartDocument(std::string_view name) { return pdf_->StartDocument(name); }
bool QtPdfFileDevice::StartPage() { return pdf_->StartPage(); }
bool QtPdfFileDevice::EndPage() { return pdf_->EndPage(); }
gfx::Surface& QtPdfFileDevice::Page() { return pdf_->Page(); }

bool QtPdfFileDevice::EndDocument()
{
    // Ending the painter writes the PDF's closing part, so the bytes are complete only after this
    // call.
    const bool ended = pdf_->EndDocument();
    if (!ended) return false;
    buffer_.close();
    const std::string path = path_.toStdString();
    int error = 0;
    if (bytes_.isEmpty() ||
        !WriteFileAtomically(path, std::string_view(bytes_.constData(), static_cast<size_t>(bytes_.size())), &error)) {
        // The report names the system's reason from errno.
        errno = error;
        if (onWriteFailure_) onWriteFailure_();
    }
    // True means the document was rendered; a failed write is told through the callback.
    return true;
}

std::unique_ptr<gfx::PrintDevice> PrintDeviceFor(std::unique_ptr<QPrinter> printer,
                                                 std::function<void()> onWriteFailure)
{
    // The file device copies what it needs in its constructor, as the printer is destroyed on
    // return.
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty())
        return std::make_unique<QtPdfFileDevice>(*printer, std::move(onWriteFailure));
    return std::make_unique<QtPrintDevice>(std::move(printer));
}
