/*
 * Carries print choices from one printer object to the next through a settings file. Keep writes
 * the target and the page layout; Apply reads them back, settling the target first because the
 * paper check depends on whether output goes to a PDF or a printer. Both derive the paper's group
 * from the preferred size, so they must be given the same size to meet.
 */
#include "platform/PrinterMemory.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>

#include "platform/SettingsCopy.h"

namespace {

const QString kPrinter = QStringLiteral("printer/name");
const QString kToFile = QStringLiteral("printer/toFile");
const QString kFile = QStringLiteral("printer/file");

// The settings group of a kind of printout.
QString PaperGroup(QSizeF preferredMm)
{
    // Sizes are rounded to whole millimetres, so 420 by 297 gives "paper-420x297"; swapped sides
    // form another group.
    if (preferredMm.isEmpty()) return QStringLiteral("paper");
    return QStringLiteral("paper-%1x%2").arg(qRound(preferredMm.width())).arg(qRound(preferredMm.height()));
}

bool Offers(const QPrinter& printer, const QPageSize& size)
{
    // A PDF page can have any size, so only real printers are asked for their list.
    if (printer.outputFormat() == QPrinter::PdfFormat) return true;
    for (const QPageSize& s : QPrinterInfo(printer).supportedPageSizes())
        if (s.isEquivalentTo(size)) return true;
    return false;
}

}  // namespace

void PrinterMemory::Apply(QPrinter& printer, QSizeF preferredMm, const QString& suggestedFile) const
{
    SettingsCopy copy(file_);
    const QSettings& settings = copy.Settings();
    const QString lastFile = settings.value(kFile).toString();
    const QString lastPrinter = settings.value(kPrinter).toString();
    const bool remembered = settings.contains(kToFile);
    // With nothing remembered yet, a system without printers prints to a file.
    const bool toFile = remembered ? settings.value(kToFile).toBool() : QPrinterInfo::availablePrinterNames().isEmpty();
    if (toFile) {
        QString file = lastFile;
        if (!QFileInfo(suggestedFile).fileName().isEmpty()) {
            const QFileInfo suggested(suggestedFile);
            // With "/out/a.pdf" printed last and "/work/plan.pdf" suggested, the result is
            // "/out/plan.pdf".
            const QString folder = lastFile.isEmpty() ? suggested.absolutePath() : QFileInfo(lastFile).absolutePath();
            file = folder + "/" + suggested.fileName();
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        // An empty name would switch QPrinter back to native output.
        if (!file.isEmpty()) printer.setOutputFileName(file);
    } else if (!lastPrinter.isEmpty() && QPrinterInfo::availablePrinterNames().contains(lastPrinter)) {
        printer.setPrinterName(lastPrinter);
    }

    const QString group = PaperGroup(preferredMm);
    const QSizeF keptSize = settings.value(group + "/size").toSizeF();
    if (!keptSize.isEmpty()) {
        const QPageSize size(keptSize, QPageSize::Millimeter);
        // Kept paper that this printer lacks leaves its own default in place; the preferred size
        // is not tried.
        if (!Offers(printer, size)) return;
        const auto orientation = static_cast<QPageLayout::Orientation>(settings.value(group + "/orientation").toInt());
        // The rectangle only carries four numbers: its width and height are the right and bottom
        // margins, as Keep stored them.
        const QRectF m = settings.value(group + "/margins").toRectF();
        printer.setPageLayout(QPageLayout(size, orientation, QMarginsF(m.left(), m.top(), m.width(), m.height()),
                                          QPageLayout::Millimeter));
        return;
    }
    if (preferredMm.isEmpty()) return;
    const bool landscape = preferredMm.width() > preferredMm.height();
    // The size is given upright and turned by the orientation: 420 by 297 becomes 297 by 420,
    // landscape.
    const QPageSize size(landscape ? preferredMm.transposed() : preferredMm, QPageSize::Millimeter);
    if (!Offers(printer, size)) return;
    printer.setPageSize(size);
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // A file has no unprintable edge: the sheet takes the whole page at its true size.
    if (printer.outputFormat() == QPrinter::PdfFormat) printer.setPageMargins(QMarginsF(), QPageLayout::Millimeter);
}

void PrinterMemory::Keep(const QPrinter& printer, QSizeF preferredMm) const
{
    SettingsCopy copy(file_);
    QSettings& settings = copy.Settings();
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    settings.setValue(kToFile, toFile);
    // Only the target in use is overwritten, so printing to a file does not forget the last
    // printer.
    if (toFile) settings.setValue(kFile, printer.outputFileName());
    else settings.setValue(kPrinter, printer.printerName());
    const QString group = PaperGroup(preferredMm);
    const QPageLayout layout = printer.pageLayout();
    settings.setValue(group + "/size", layout.pageSize().size(QPageSize::Millimeter));
    settings.setValue(group + "/orientation", static_cast<int>(layout.orientation()));
    const QMarginsF m = layout.margins(QPageLayout::Millimeter);
    // Four numbers in one value: left, top, right, bottom.
    settings.setValue(group + "/margins", QRectF(m.left(), m.top(), m.right(), m.bottom()));
    copy.Save();
}
