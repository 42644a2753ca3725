/*
 * Shows Qt's print dialog and turns an accepted answer into a page range and a print device. A
 * fresh QPrinter carries the remembered choices into the dialog and the user's choices out of it,
 * and is then handed over to make the device.
 */
#include "platform/QtPrintDialog.h"

#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <utility>

#include "platform/QtDialogState.h"
#include "platform/QtPdfFileDevice.h"

std::optional<gfx::PrintChoice> QtPrintDialog::Run(int pageCount)
{
    // Its file choice opens Qt's file dialog.
    CheckQtDialogState();
    // The preferences are for this run only.
    const QSizeF preferred = std::exchange(preferred_, QSizeF());
    const QString suggested = std::exchange(suggested_, QString());
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    memory_.Apply(*printer, preferred, suggested);
    printer->setFromTo(1, pageCount);
    QPrintDialog dialog(printer.get(), parent_());
    dialog.setMinMax(1, pageCount);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // A cancelled dialog has returned by now, so its choices are not kept.
    memory_.Keep(*printer, preferred);

    gfx::PrintChoice choice;
    choice.from = 1;
    choice.to = pageCount;
    if (printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
        // Of 10 pages, 8 to 20 becomes 8 to 10, and 8 to 3 becomes 8 to 8.
        choice.from = std::clamp(printer->fromPage(), 1, pageCount);
        choice.to = std::clamp(printer->toPage(), choice.from, pageCount);
    }
    // The pages are chosen here; Qt must not drop any of those the printout issues.
    printer->setPrintRange(QPrinter::AllPages);
    // Read before the printer is moved away. The callback holds a pointer to this object, which
    // must therefore outlive the device.
    const QString file = printer->outputFileName();
    choice.device = PrintDeviceFor(std::move(printer), [this, file] { onWriteFailure_(file); });
    return choice;
}
