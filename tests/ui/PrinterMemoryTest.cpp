// The print dialog's presets: the paper a printout is laid out for, and the last choices, which
// outlive the program.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTimer>

#include "app/FakeServices.h"
#include "platform/PrinterMemory.h"
#include "platform/QtUiServices.h"

namespace {

const QSizeF kSheet(594, 420);

TEST(PrinterMemory, TheDrawingStartsOnItsOwnPaperAndEveryPrintoutOnTheLastChosen)
{
    EnsureQtApp();
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed";
    QTemporaryDir tmp;
    const QString file = tmp.filePath("print.conf");
    {
        QPrinter printer(QPrinter::HighResolution);
        PrinterMemory(file).Apply(printer, kSheet, "/projects/example.pdf");
        const QPageLayout layout = printer.pageLayout();
        EXPECT_EQ(layout.pageSize().id(), QPageSize::A2);
        EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
        EXPECT_EQ(layout.margins(QPageLayout::Millimeter), QMarginsF());
        // Made absolute as the system makes it (on Windows with the current drive).
        EXPECT_EQ(QFileInfo(printer.outputFileName()).absoluteFilePath(),
                  QFileInfo(QStringLiteral("/projects/example.pdf")).absoluteFilePath());
    }
    {
        // The user prints the drawing on A3 portrait into another folder.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(tmp.filePath("prints/first.pdf"));
        printer.setPageSize(QPageSize(QPageSize::A3));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setPageMargins(QMarginsF(5, 6, 7, 8), QPageLayout::Millimeter);
        PrinterMemory(file).Keep(printer, kSheet);
    }
    struct Case {
        const char* what;
        QSizeF preferred;
        QString suggested;
        QPageSize::PageSizeId paper;   // of another printout: the printer's own
        QString file;
    };
    const Case cases[] = {
        {"the drawing of another project", kSheet, "/elsewhere/other.pdf", QPageSize::A3, tmp.filePath("prints/other.pdf")},
        {"the drawing, no name", kSheet, {}, QPageSize::A3, tmp.filePath("prints/first.pdf")},
        {"another printout", {}, "/elsewhere/other.pdf", QPrinter().pageLayout().pageSize().id(),
         tmp.filePath("prints/other.pdf")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QPrinter printer(QPrinter::HighResolution);
        PrinterMemory(file).Apply(printer, c.preferred, c.suggested);
        EXPECT_EQ(printer.pageLayout().pageSize().id(), c.paper);
        EXPECT_EQ(printer.outputFileName(), c.file);
        if (c.paper == QPageSize::A3) {
            EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
            EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(5, 6, 7, 8));
        }
    }
}

// A box opened from a window run modally stands over that window, not over the main window.
TEST(DialogParent, IsTheWindowRunModallyWhileItIsOpen)
{
    EnsureQtApp();
    QWidget main;
    QtUiServices services("Дунмалет");
    services.SetParentWindow(&main);
    EXPECT_EQ(services.DialogParent(), &main);
    QDialog view(&main);
    QWidget* during = nullptr;
    QTimer::singleShot(0, &view, [&] {
        during = services.DialogParent();
        view.reject();
    });
    services.RunModal(view);
    EXPECT_EQ(during, &view);
    EXPECT_EQ(services.DialogParent(), &main);
}

}  // namespace
