// The print dialog's remembered choices met as hostile files: a FIFO, a link to one, a folder or a
// huge file in place of the file reads as nothing kept, holds nothing up, and is left as it was
// where no regular file can take its place.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QPrinter>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "app/FakeServices.h"
#include "platform/PrinterMemory.h"
#include "support/FifoWatchdog.h"

namespace fs = std::filesystem;

namespace {

TEST(PrinterMemory, AFifoALinkToOneAFolderOrAHugeFileIsNothingKept)
{
    EnsureQtApp();
    QTemporaryDir tmp;
    const std::string file = tmp.filePath("print.conf").toStdString();
    // What reading the file would preset.
    const std::string kept = "[printer]\ntoFile=true\nfile=/kept/last.pdf\n";
    std::unique_ptr<FifoWatchdog> fifo;
    struct Case {
        const char* kind;
        std::function<void()> make;
        bool replaced;  // by the choices kept afterwards
    };
    const Case cases[] = {
        {"fifo", [&] { fifo = std::make_unique<FifoWatchdog>(file); }, false},
        {"link to a fifo",
         [&] {
             fifo = std::make_unique<FifoWatchdog>(file + ".fifo");
             fs::create_symlink(file + ".fifo", file);
         },
         false},
        {"folder", [&] { fs::create_directory(file); }, false},
        {"huge",
         [&] {
             std::ofstream(file) << kept;
             fs::resize_file(file, 2u << 20);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        fs::remove_all(file);
        fs::remove(file + ".fifo");
        c.make();
        const auto type = fs::symlink_status(file).type();
        {
            QPrinter printer(QPrinter::HighResolution);
            PrinterMemory(QString::fromStdString(file)).Apply(printer, {}, "/projects/example.pdf");
            EXPECT_NE(printer.outputFileName(), "/kept/last.pdf");
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QStringLiteral("/chosen/now.pdf"));
            PrinterMemory(QString::fromStdString(file)).Keep(printer, {});
        }
        EXPECT_TRUE(!fifo || (fifo->Made() && !fifo->HadToFree()));
        fifo.reset();
        if (c.replaced) {
            QPrinter printer(QPrinter::HighResolution);
            PrinterMemory(QString::fromStdString(file)).Apply(printer, {}, {});
            EXPECT_EQ(printer.outputFileName(), "/chosen/now.pdf");
        } else {
            EXPECT_EQ(fs::symlink_status(file).type(), type);
        }
    }
}

}  // namespace
