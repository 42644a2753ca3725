// Printing to a PDF file from the print dialog: the same sheets as Qt's own PDF printer would
// make, but a failed write keeps the old file and is reported.
#include <gtest/gtest.h>

#include <QPrinter>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "graphics/PrintSheet.h"
#include "platform/QtPdfFileDevice.h"
#include "platform/QtPrintDevice.h"

namespace fs = std::filesystem;

namespace {

// Reads the file as raw bytes. A file that cannot be opened gives an empty string rather than an
// error, so a missing target shows up as a failed comparison.
std::string Read(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each call builds a fresh printer because the device made from it takes it over. The four margins
// all differ, so an offset taken from the wrong side would show in the metrics.
std::unique_ptr<QPrinter> PdfPrinter(const fs::path& path, QPageLayout::Orientation orientation)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(path.string()));
    printer->setPageOrientation(orientation);
    printer->setPageMargins(QMarginsF(7, 9, 5, 11), QPageLayout::Millimeter);
    return printer;
}

// Two framed sheets, as a printout issues them.
void PrintTwoSheets(gfx::PrintDevice& device)
{
    // An ASSERT in this helper leaves only the helper; the calling test goes on to its own checks.
    ASSERT_TRUE(device.StartDocument("Заказ N 1"));
    for (int page = 0; page < 2; ++page) {
        ASSERT_TRUE(device.StartPage());
        device.Page().Rectangle(gfx::Rect{100, 100, 2000, 3000});
        device.Page().TextOut(200, 200, "Лист");
        ASSERT_TRUE(device.EndPage());
    }
    // True is expected here even though the failing-write test passes paths that cannot be
    // written: that failure arrives through the callback, not through this result.
    EXPECT_TRUE(device.EndDocument());
}

class PrintToFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("print-to-file-" + std::to_string(getpid()));
        fs::create_directories(dir);
        target = dir / "sheets.pdf";
    }
    // This also removes a target left read-only, since deleting a file depends on its folder's
    // permissions and not on its own mode.
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir, target;
    int failures = 0;
};

TEST_F(PrintToFile, SheetsMeasureAsOnQtsOwnPdfPrinter)
{
    for (auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        QtPrintDevice direct(PdfPrinter(target, orientation));
        auto viaMemory = PrintDeviceFor(PdfPrinter(target, orientation), [&] { ++failures; });
        // Without this check the metrics could agree merely because both devices were of the
        // direct kind.
        ASSERT_EQ(dynamic_cast<QtPdfFileDevice*>(viaMemory.get()) != nullptr, true);
        for (auto m : {gfx::DeviceMetric::HorzRes, gfx::DeviceMetric::VertRes, gfx::DeviceMetric::PhysicalOffsetX,
                       gfx::DeviceMetric::PhysicalOffsetY, gfx::DeviceMetric::LogPixelsX})
            EXPECT_EQ(viaMemory->Metric(m), direct.Metric(m)) << static_cast<int>(m);
    }
    // A real printer is printed to directly.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFileName(QString());
    // Where the printer does not report the native format, this half of the test checks nothing.
    if (printer->outputFormat() == QPrinter::NativeFormat) {
        auto device = PrintDeviceFor(std::move(printer), [&] { ++failures; });
        EXPECT_EQ(dynamic_cast<QtPdfFileDevice*>(device.get()), nullptr);
    }
}

TEST_F(PrintToFile, TheFileIsWrittenWholeOnlyAtTheEnd)
{
    std::ofstream(target, std::ios::binary) << "old pdf";
    auto device = PrintDeviceFor(PdfPrinter(target, QPageLayout::Portrait), [&] { ++failures; });
    ASSERT_TRUE(device->StartDocument("Заказ N 1"));
    ASSERT_TRUE(device->StartPage());
    EXPECT_EQ(Read(target), "old pdf") << "nothing touches the file before the document ends";
    ASSERT_TRUE(device->EndPage());
    ASSERT_TRUE(device->StartPage());
    ASSERT_TRUE(device->EndPage());
    EXPECT_TRUE(device->EndDocument());
    const std::string pdf = Read(target);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The next check wants the end marker within the last 16 bytes, which a file cut short
    // would lack.
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_NE(pdf.find("%%EOF", pdf.size() - 16), std::string::npos);
    EXPECT_EQ(failures, 0);
}

TEST_F(PrintToFile, AFailedWriteKeepsTheOldFileAndIsReported)
{
    // Read-only by its mode (refused also for root), and a folder that does not exist.
    std::ofstream(target, std::ios::binary) << "old pdf";
    ASSERT_EQ(chmod(target.c_str(), 0444), 0);
    // The report can name the system's reason.
    for (const auto& [path, reason] : {std::pair{target, EACCES}, std::pair{dir / "missing" / "x.pdf", ENOENT}}) {
        failures = 0;
        int seen = 0;
        auto device = PrintDeviceFor(PdfPrinter(path, QPageLayout::Portrait), [&] {
            ++failures;
            // The error number is copied inside the callback because later system calls may
            // overwrite it.
            seen = errno;
        });
        PrintTwoSheets(*device);
        // Two sheets are printed, yet the failure must be reported once for the document, not once
        // a page.
        EXPECT_EQ(failures, 1) << path;
        EXPECT_EQ(seen, reason) << path;
    }
    EXPECT_EQ(Read(target), "old pdf");
    // The old file is the sole entry left, so a failed write leaves no temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

}  // namespace
